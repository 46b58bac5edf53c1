#pragma once

#include <cstdint>

namespace engine::camera {

// A picture that a camera draws into instead of the screen, for UI images to show. Its pixels
// exist only while it is created: a window keeps a framebuffer for a created texture and frees it
// once the texture is released. Each creation is a new generation, so that a drawer can tell
// memory it kept from an earlier one.
class RenderTexture {
public:
    RenderTexture(int width, int height) : width_(width), height_(height) {}

    int width() const { return width_; }
    int height() const { return height_; }
    bool IsCreated() const { return created_; }
    std::uint64_t generation() const { return generation_; }

    // Does nothing while created.
    void Create() {
        if (created_) return;
        created_ = true;
        ++generation_;
    }
    void Release() { created_ = false; }

private:
    int width_, height_;
    bool created_ = false;
    std::uint64_t generation_ = 0;
};

} // namespace engine::camera
