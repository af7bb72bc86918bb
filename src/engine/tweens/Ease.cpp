/*
 * Looks up the curve for an ease and evaluates it.
 */
#include "engine/tweens/Ease.h"

#include <QEasingCurve>

#include <array>

float Eased(Ease ease, float progress)
{
    // In the order of the enum, whose value is the index: OutQuad is 5 in both.
    static const std::array<QEasingCurve, 11> CURVES{
        QEasingCurve::Linear,  QEasingCurve::InSine,  QEasingCurve::OutSine,   QEasingCurve::InOutSine,
        QEasingCurve::InQuad,  QEasingCurve::OutQuad, QEasingCurve::InOutQuad, QEasingCurve::OutCubic,
        QEasingCurve::OutCirc, QEasingCurve::InBack,  QEasingCurve::OutBack};
    return progress >= 1 ? 1 : static_cast<float>(CURVES.at(static_cast<size_t>(ease)).valueForProgress(progress));
}
