#pragma once

#include "app/GameInstance.h"
#include "framework/ui/buttons/SimpleButton.h"
#include "framework/ui/text/Label.h"
#include "scenario/Scenario.h"
#include "session/setup/SessionInstall.h"
#include "session/tutorial/TutorialSettings.h"
#include "support/InterfaceTest.h"
#include "world/camera/CameraContolller.h"

/// A test of the gameplay screen, on a drawn map.
class GameplayTest : public InterfaceTest, public Scenario {
protected:
    /// Long enough for any panel to open or close.
    static constexpr float MOMENT = 0.4F;

    GameOptions Options{.Engine{.Seed = 1}, .Language = "en"};

    /// Continues the drawn game from the menu, and returns once the human may act.
    void Start(std::string_view drawing, const DrawnGame& game = {})
    {
        Launch(Options).FrameSeconds = 1.0F / 30;
        Settings().TutorialSettings->SkipTutorial = true;
        SaveDrawnGame(drawing, game);
        WaitUntil([this] { return Shows("continue"); });
        Driver().Press("continue");
        WaitUntil([] { return SessionInstall::SessionIsInitialized() && !GameInstance::IsLoading(); });
        Driver().Wait(MOMENT);
    }

    void WaitUntil(const std::function<bool()>& condition)
    {
        if (!Driver().WaitUntil(condition))
            throw std::runtime_error("The game is stuck");
    }

    void Press(const QString& name)
    {
        Driver().Press(name);
        Driver().Wait(MOMENT);
    }

    /// Scrolls the row of cards until the card is clear, and presses it.
    void PressCard(const QString& name)
    {
        while (Driver().WidgetAt(Widget::CentreOf(Button(name))) != &Button(name))
            Press("scrollRight");
        Press(name);
    }

    /// Brings the hex into the middle of the screen and taps it, or the unit on it.
    void Tap(const std::string& mark)
    {
        Get<CameraContolller>().SetPosition(Hex(mark).Position());
        Driver().Wait(1.5F);
        Driver().TapWorld(Hex(mark).Position());
        Driver().Wait(MOMENT);
    }

    /// Ends the human's step and waits for the next.
    void PlayRound()
    {
        const int turn = Turns().CurrentTurn();
        Turns().Move();
        WaitUntil([turn] { return Turns().CurrentTurn() > turn && Turns().IsHumanStepOpen(); });
        Driver().Wait(MOMENT);
    }

    bool Shows(const QString& name) { return Driver().Find(name) != nullptr; }
    SimpleButton& Button(const QString& name) { return Visible<SimpleButton>(name); }
    std::string TextOf(const QString& name) { return Visible<Label>(name).Text(); }

    static float Gold() { return Human().GetCurrencyCount(CurrencyType::Gold); }
    static void SetGold(float gold) { Human().AddCurrency(nullptr, CurrencyType::Gold, gold - Gold()); }

private:
    template <class T>
    T& Visible(const QString& name)
    {
        if (T* widget = qobject_cast<T*>(Driver().Find(name)))
            return *widget;
        throw std::runtime_error("The screen does not show " + name.toStdString());
    }
};
