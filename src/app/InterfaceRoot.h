#pragma once

#include <string>

/// What the app asks of the open scene's interface. Each scene binds its own.
class InterfaceRoot {
public:
    virtual ~InterfaceRoot() = default;

    /// One line that goes away by itself.
    virtual void ShowPopupMessage(const std::string& sidText) = 0;
};
