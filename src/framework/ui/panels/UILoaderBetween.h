#pragma once

#include "framework/ui/base/Widget.h"

#include <functional>

/// A curtain over the whole screen, for changing something unseen. Without one, callbacks are called at once.
class UILoaderBetween : public Widget {
    Q_OBJECT
    QML_ELEMENT

public:
    using Callback = std::function<void()>;

    static void Show(Callback callback) { Fade(true, std::move(callback)); }
    static void Hide(Callback callback) { Fade(false, std::move(callback)); }
    static void ShowHide(Callback actionBetween);

private:
    static constexpr float DEFAULT_SECONDS = 0.5F;

    TEMPLATE_VALUE(float, timeToShowHide, DEFAULT_SECONDS)

    void Awake() override;
    static void Fade(bool isShown, Callback callback);
};
