/*
 * Tells whether the device is online, in one of two ways. Without an address in the settings it
 * judges by the network adapters and answers before Check returns. With one it sends a HEAD
 * request and answers later, from the event loop, so a caller has to cope with both.
 */
#include "platform/services/NetworkConnectivity.h"

#include "engine/assets/Assets.h"

#include <QNetworkAccessManager>
#include <QNetworkInterface>
#include <QNetworkReply>

namespace {

struct ConnectivitySettings {
    std::string Address;
};
BOOST_DESCRIBE_STRUCT(ConnectivitySettings, (), (Address))

const Tuning<ConnectivitySettings> SETTINGS("services/Connectivity");

bool HasRunningAdapter()
{
    return std::ranges::any_of(QNetworkInterface::allInterfaces(), [](const QNetworkInterface& adapter) {
        return adapter.flags().testFlag(QNetworkInterface::IsRunning) &&
               !adapter.flags().testFlag(QNetworkInterface::IsLoopBack);
    });
}

} // namespace

// Defined here because destroying the unique_ptr needs the complete QNetworkAccessManager, which
// the header only declares.
NetworkConnectivity::NetworkConnectivity() = default;
NetworkConnectivity::~NetworkConnectivity() = default;

void NetworkConnectivity::Check(std::function<void(bool isOnline)> onAnswer)
{
    if (SETTINGS->Address.empty()) {
        onAnswer(HasRunningAdapter());
        return;
    }
    if (!_network) {
        _network = std::make_unique<QNetworkAccessManager>();
        _network->setAutoDeleteReplies(true);
        _network->setTransferTimeout();
    }
    const QNetworkReply* reply = _network->head(QNetworkRequest(QUrl(QString::fromStdString(SETTINGS->Address))));
    // The manager is the context object, so no answer comes once it is destroyed. HTTP errors such
    // as 404 count as offline too, as does a request that runs into the transfer timeout.
    QObject::connect(reply, &QNetworkReply::finished, _network.get(), [reply, onAnswer = std::move(onAnswer)] {
        Faults::Contain([&] { onAnswer(reply->error() == QNetworkReply::NoError); });
    });
}
