/*
 * Finds the curtain in the container, fades it, and calls back when the fade time is over.
 * ShowHide chains a fade in, the action and a fade out.
 */
#include "framework/ui/panels/UILoaderBetween.h"

#include "engine/core/Log.h"

void UILoaderBetween::ShowHide(Callback actionBetween)
{
    Show([action = std::move(actionBetween)] {
        if (action)
            action();
        // The action may have removed the curtain, or there was none; Hide would then only log an
        // error.
        if (Container::Find<UILoaderBetween>())
            Hide({});
    });
}

void UILoaderBetween::Awake()
{
    Container::Bind<UILoaderBetween>(*this);
    BringToFront();
    if (_timeToShowHide <= 0)
        _timeToShowHide = DEFAULT_SECONDS;
}

void UILoaderBetween::Fade(bool isShown, Callback callback)
{
    auto* curtain = Container::Find<UILoaderBetween>();
    if (!curtain) {
        Log::Error("Unable to find UILoaderBetween object on the scene!");
        if (callback)
            callback();
        return;
    }
    curtain->setVisible(true);
    curtain->TweenOpacity(*curtain, isShown ? 1 : 0, curtain->_timeToShowHide);
    curtain->Invoke(curtain->_timeToShowHide, [curtain, isShown, callback = std::move(callback)] {
        // Set before the callback, so after a fade out the curtain is already invisible when it
        // runs.
        curtain->setVisible(isShown);
        if (callback)
            callback();
    });
}
