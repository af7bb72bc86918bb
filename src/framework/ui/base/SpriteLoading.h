#pragma once

#include "framework/ui/base/Picture.h"

#include <string>

/// Puts the sprite at an address on the picture in the next frame. An unknown address leaves the picture as it was.
Routine LoadSprite(Handle<Picture> image, std::string address);

/// The same without waiting for it.
void LoadSpriteAsync(Picture& image, std::string address);
