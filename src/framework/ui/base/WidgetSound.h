#pragma once

#include "engine/core/Container.h"
#include "engine/records/Enums.h"
#include "framework/audio/SoundType.h"

#include <QString>

/// Plays the SoundType that a template names. An empty name is silence; an unknown one throws.
inline void PlayWidgetSound(const QString& name)
{
    if (!name.isEmpty())
        Container::Resolve<SoundPlayer>().Play(ParseEnum<SoundType>(name.toStdString()).value());
}
