#pragma once

#include "engine/records/SerializableDictionary.h"
#include "framework/ui/buttons/SimpleButton.h"
#include "ports/SideNoticesPort.h"

#include <optional>

/// One lasting notice: an icon over a progress bar. A tap opens its tip.
class SideNotification : public Widget {
    Q_OBJECT
    QML_NAMED_ELEMENT(SideNotificationBase)

public:
    void Print(const SideNotificationInfo& info);
    int Order() const { return _info->Order; }
    void OnClick();

private:
    TEMPLATE_PART(SimpleButton, button)
    TEMPLATE_VALUE(bool, hasProgressBar, false)
    TEMPLATE_VALUE(qreal, progress, 0)
    TEMPLATE_VALUE(qreal, progressBarFillSpeed, 5)

    void Awake() override;

    std::optional<SideNotificationInfo> _info;
};

/// The column of lasting notices, sorted by their order and then by their age.
class SideNotificationsManager : public Widget, public SideNoticesPort {
    Q_OBJECT
    QML_ELEMENT

public:
    void Send(const SideNotificationInfo& info) override;
    void Remove(const SideNotificationInfo& info) override;
    void UpdateState();

private:
    TEMPLATE_PART(QQuickItem, notifiactionsParent)

    void Awake() override;

    SerializableDictionary<std::string, SideNotification*> _notifications;
};
