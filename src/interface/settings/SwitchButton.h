#pragma once

#include "framework/ui/buttons/SimpleButton.h"

class SoundManager;

/// A button that flips one of the player's switches and shows its state.
class SwitchButton : public Widget {
    Q_OBJECT
    QML_ANONYMOUS

public:
    /// Shows the switch as it stands, without the animation.
    virtual void Initialize();
    void Click();

protected:
    virtual bool IsOn() const = 0;
    virtual void Switch(bool isOn) = 0;

    Inject<SoundManager> _soundManager;

private:
    TEMPLATE_PART(SimpleButton, button)
    TEMPLATE_VALUE(bool, isOn, false)
    TEMPLATE_VALUE(qreal, pulse, 0)

    void Awake() override;
};

class HapticButton : public SwitchButton {
    Q_OBJECT
    QML_ELEMENT

    bool IsOn() const override;
    void Switch(bool isOn) override;
};

class SoundButton : public SwitchButton {
    Q_OBJECT
    QML_ELEMENT

public:
    void Initialize() override;

private:
    bool IsOn() const override;
    void Switch(bool isOn) override;
};

class MusicButton : public SwitchButton {
    Q_OBJECT
    QML_ELEMENT

public:
    void Initialize() override;

private:
    TEMPLATE_VALUE(bool, inMenu, false)

    bool IsOn() const override;
    void Switch(bool isOn) override;
};
