#pragma once

#include "engine/scene/Component.h"

#include <functional>

/// The dialog that asks for a rating.
class RateUsPrompt {
public:
    using Callback = std::function<void()>;

    virtual ~RateUsPrompt() = default;

    /// Shows the dialog with these listeners, or removes the listeners and closes it.
    virtual void Toggle(bool bShow, Callback yesCallback, Callback noCallback, Callback closeCallback) = 0;
};

/// Decides when to ask for a rating: never again after a yes, not for a while after a no, and never while there is
/// no store to take it.
class RateUsController : public Component {
public:
    static constexpr const char* RateUsResultSaveKey = "RateUsResult";
    static constexpr const char* RateUsLastShow = "RateUsLastShow";

    static constexpr int NEVER_ANSWERED = 0;
    static constexpr int AGREED = 1;
    static constexpr int DECLINED = -1;

    /// Makes a new, hidden dialog in its place on the screen; nothing when it cannot.
    using PromptTemplate = std::function<Handle<RateUsPrompt>()>;

    explicit RateUsController(PromptTemplate promptTemplate) : UIInfoPanelRef(std::move(promptTemplate)) {}

    /// Asks if it is due. The arguments are for ShowRateUsCondition.
    void ShowRateUs(int intParam = 0, bool boolParam = false, float floatParam = 0);
    void ReRateUsRoutine();

    virtual int GetRateUsResult() const;
    virtual bool IsRateUsDelayElapsed() const;

protected:
    virtual void OnYesClick();
    virtual void OnNoClick() { Postpone(); }
    virtual void OnCloseClick() { Postpone(); }
    virtual bool ShowRateUsCondition(int, bool, float) const { return true; }
    virtual void ShowRateUsPanel() { StartRoutine(OpenPrompt()); }
    virtual void PlatformNativeRateUs() { StartRoutine(Review()); }

private:
    Routine OpenPrompt();
    static Routine Review();
    void Postpone();
    void ClosePrompt();

    PromptTemplate UIInfoPanelRef;
    Handle<RateUsPrompt> UIRateUsInstance;
};
