/*
 * Watches the tree's focus each frame and reacts only when it enters another epoch's span. The
 * label then moves away, changes its text out of place and returns, while the background swipes.
 * OnShown does the same without animation.
 */
#include "interface/technology/EpochLabel.h"

#include "engine/assets/Assets.h"
#include "framework/text/LocaleKey.h"
#include "framework/utilities/MinMaxValue.h"

struct EpochSpan {
    MinMaxFloatValue Range; ///< Of the view's focus.
    LocaleKey Name;
    Sprite Background;
};
BOOST_DESCRIBE_STRUCT(EpochSpan, (), (Range, Name, Background))

namespace {

constexpr float MOVE_SECONDS = 0.25F;

struct EpochLabelSettings {
    std::vector<EpochSpan> Epochs;
};
BOOST_DESCRIBE_STRUCT(EpochLabelSettings, (), (Epochs))

const Tuning<EpochLabelSettings> SETTINGS("scene/EpochLabel");

} // namespace

void EpochLabel::OnShown()
{
    _movement.Stop();
    _label->setY(0);
    _current = Select();
    WriteName();
    if (_current)
        _techBackSwiper->SetAtOnce(_current->Background);
}

void EpochLabel::Update()
{
    const EpochSpan* inView = Select();
    // Stores the new epoch and compares the old one in a single step. Comparing pointers works
    // because they point into the loaded settings.
    if (std::exchange(_current, inView) == inView)
        return;

    _movement.Stop();
    // Negative y is up. The name is written between the two moves of 0.25 seconds each.
    _movement = MoveLabel(-static_cast<float>(_bias)).OnComplete([this] {
        WriteName();
        _movement = MoveLabel(0);
    });
    // Between spans there is no epoch: the name goes blank and the last background stays.
    if (_current)
        _techBackSwiper->Swipe(_current->Background);
}

const EpochSpan* EpochLabel::Select() const
{
    const float x = _target->Focus().x;
    // Where spans overlap, the first one listed wins.
    for (const EpochSpan& epoch : SETTINGS->Epochs) {
        if (epoch.Range.InRange(x))
            return &epoch;
    }
    return nullptr;
}

void EpochLabel::WriteName()
{
    _label->SetText(_current ? _current->Name.Text() : "");
}

Tween EpochLabel::MoveLabel(float y)
{
    return TweenPosition(*_label, {0, y}, MOVE_SECONDS);
}
