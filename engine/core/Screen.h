#pragma once

namespace engine {

struct Rect {
    float x = 0, y = 0, width = 0, height = 0;
    friend bool operator==(const Rect&, const Rect&) = default;
};

// The screen the game draws on, in pixels; the safe area leaves out notches and rounded corners.
class Screen {
public:
    static int width() { return width_; }
    static int height() { return height_; }
    static Rect safeArea() { return safeArea_; }
    static void SetSize(int width, int height) {
        width_ = width;
        height_ = height;
        safeArea_ = Rect{0, 0, static_cast<float>(width), static_cast<float>(height)};
    }
    static void SetSafeArea(Rect area) { safeArea_ = area; }

private:
    static inline int width_ = 540;
    static inline int height_ = 960;
    static inline Rect safeArea_{0, 0, 540, 960};
};

} // namespace engine
