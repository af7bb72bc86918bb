#pragma once

#include <functional>

/// Finds out whether the device is online.
class ConnectivityService {
public:
    virtual ~ConnectivityService() = default;
    virtual void Check(std::function<void(bool isOnline)> onAnswer) = 0;
};
