#pragma once

#include "engine/core/Handle.h"

#include <string>

namespace engine {
class Image;
}

// Lets one sprite setter drive whatever shows its sprite.
class SpriteSetterAdapter {
public:
    virtual ~SpriteSetterAdapter() = default;
    virtual std::string sprite() const = 0;
    virtual void SetSprite(const std::string& sprite) = 0;
    virtual void SetIsGrayScale(bool grayScale) = 0;
};

// A UI image; grey scale through the UI's grey-scale material, else the default one.
class ImageAdapter final : public SpriteSetterAdapter {
public:
    explicit ImageAdapter(engine::Image* image) : image_(image) {}

    std::string sprite() const override;
    void SetSprite(const std::string& sprite) override;
    void SetIsGrayScale(bool grayScale) override;

private:
    engine::Handle<engine::Image> image_;
};
