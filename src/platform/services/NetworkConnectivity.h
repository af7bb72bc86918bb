#pragma once

#include "engine/scene/Component.h"
#include "services/ads/ConnectivityService.h"

#include <memory>

class QNetworkAccessManager;

/// Asks for the page that the content names. Without one it sends nothing, and looks for a running network adapter.
class NetworkConnectivity final : public Component, public ConnectivityService {
public:
    NetworkConnectivity();
    ~NetworkConnectivity() override;

    void Check(std::function<void(bool isOnline)> onAnswer) override;

private:
    void Awake() override { Container::Bind<ConnectivityService>(*this); }

    std::unique_ptr<QNetworkAccessManager> _network;
};
