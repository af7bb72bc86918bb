/*
 * Sets a picture's sprite one frame later, in a routine that the picture itself runs.
 */
#include "framework/ui/base/SpriteLoading.h"

#include "engine/assets/Resources.h"

Routine LoadSprite(Handle<Picture> image, std::string address)
{
    co_await NextFrame{};
    const Sprite sprite(std::move(address));
    // The picture may have gone during the wait.
    if (image && Resources::Exists(sprite.File()))
        image->SetSprite(sprite);
}

void LoadSpriteAsync(Picture& image, std::string address)
{
    image.StartRoutine(LoadSprite(&image, std::move(address)));
}
