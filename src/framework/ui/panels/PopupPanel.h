#pragma once

#include "framework/ui/buttons/SimpleButton.h"
#include "framework/ui/panels/Panel.h"

/// A box that pops up over a darkening background, in real time. Its content takes no input while it moves.
class PopupPanel : public Panel {
    Q_OBJECT
    QML_ELEMENT

public:
    bool IsDeleteOnClose() const override { return _deleteOnClose; }

protected:
    void Awake() override;
    void OnShowStart() override;
    void OnShowFinish() override;
    void OnCloseStart() override;
    void OnCloseFinish() override;

    SimpleButton* CloseButton() const { return _closeButton; }

private:
    TEMPLATE_PART(QQuickItem, background)
    TEMPLATE_OPTION(QQuickItem, innerCGroup)
    TEMPLATE_OPTION(QQuickItem, scalableRect)
    TEMPLATE_OPTION(SimpleButton, closeButton)
    TEMPLATE_VALUE(bool, deleteOnClose, true)
    TEMPLATE_VALUE(float, backgroundAlpha, 0.82F)

    void SetTakesInput(bool takesInput);
};
