#pragma once

#include "engine/core/Log.h"
#include "framework/ui/buttons/SimpleButton.h"

/// Placed inside a button, it answers the button's clicks while it is shown. Heirs say how.
class UIButtonClick : public Widget {
    Q_OBJECT
    QML_ELEMENT

protected:
    virtual void OnAwakeRoutine() { MyButton = Enclosing<SimpleButton>(); }
    virtual void OnEnableRoutine()
    {
        if (MyButton)
            MyButton->Clicked.Subscribe(*this, &UIButtonClick::OnButtonClick);
    }
    virtual void OnDisableRoutine() { MyButton->Clicked.Unsubscribe(*this); }
    virtual void OnButtonClick() { Log::Warning("Implement method in inherited scripts..."); }

private:
    void Awake() final { OnAwakeRoutine(); }
    void OnEnable() final { OnEnableRoutine(); }
    void OnDisable() final
    {
        if (MyButton)
            OnDisableRoutine();
    }

    Handle<SimpleButton> MyButton;
};
