/*
 * Plays a tick whenever the view's focus has moved far enough sideways from where it was last
 * marked.
 */
#include "interface/technology/TechScrollSound.h"

#include "engine/assets/Assets.h"
#include "framework/utilities/MinMaxValue.h"
#include "services/sound/SoundManager.h"

namespace {

struct TechScrollSoundSettings {
    MinMaxFloatValue Range; ///< Of the view's focus. It is silent when pulled beyond.
    float MinDistance = 0;
};
BOOST_DESCRIBE_STRUCT(TechScrollSoundSettings, (), (Range, MinDistance))

const Tuning<TechScrollSoundSettings> SETTINGS("scene/TechScrollSound");

} // namespace

void TechScrollSound::Update()
{
    const float x = _target->Focus().x;
    if (!_pastX)
        _pastX = x;
    if (std::abs(x - *_pastX) < SETTINGS->MinDistance)
        return;

    // The mark moves even when out of range, where no tick is heard. With a MinDistance of 100 and
    // a mark at 0, x = 60 does nothing, and x = 110 ticks and becomes the mark.
    _pastX = x;
    if (SETTINGS->Range.InRange(x))
        SoundManager::PlaySound(SoundType::TechScroll);
}
