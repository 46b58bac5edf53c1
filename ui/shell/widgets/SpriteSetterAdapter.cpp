/*
 * Looks the image up through its handle on every call; when there is none, reading gives an empty
 * string and both setters do nothing.
 */
#include "ui/shell/widgets/SpriteSetterAdapter.h"

#include "core/data/GameContstansHolder_SO.h"
#include "engine/ui/Image.h"

std::string ImageAdapter::sprite() const {
    const engine::Image* image = image_.Get();
    return image ? image->sprite : std::string{};
}

void ImageAdapter::SetSprite(const std::string& sprite) {
    if (engine::Image* image = image_.Get()) image->sprite = sprite;
}

void ImageAdapter::SetIsGrayScale(bool grayScale) {
    if (engine::Image* image = image_.Get())
        image->material = grayScale ? GameContstansHolder_SO::Instance().UiGrayScaleMaterial() : std::string{};
}
