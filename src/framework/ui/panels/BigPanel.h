#pragma once

#include "framework/ui/buttons/SimpleButton.h"
#include "framework/ui/panels/Panel.h"

/// A whole screen that fades in and out. Putting it away once it has closed is its manager's job.
class BigPanel : public Panel {
    Q_OBJECT
    QML_ELEMENT

public:
    bool IsDeleteOnClose() const override { return _deleteOnClose; }

protected:
    void Start() override;
    void OnShowStart() override;
    void OnShowFinish() override;
    void OnCloseStart() override;

private:
    TEMPLATE_PART(QQuickItem, cGroup)
    TEMPLATE_OPTION(SimpleButton, closeButton)
    TEMPLATE_VALUE(bool, deleteOnClose, false)
};
