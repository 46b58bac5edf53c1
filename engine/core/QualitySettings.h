#pragma once

#include <algorithm>
#include <array>
#include <string_view>

namespace engine {

// The graphics quality levels a player can choose, lowest first, and the one in force. A level says
// how the window draws the 3D scene: at what share of the window's pixels, and with how many
// samples a pixel for smooth edges (0: none).
class QualitySettings {
public:
    struct Rendering {
        std::string_view name;
        float renderScale;
        int samples;
    };
    static constexpr std::array<Rendering, 3> levels{{{"Low", 0.5f, 0}, {"Medium", 1.0f, 0}, {"High", 1.0f, 4}}};
    static constexpr int Count() { return static_cast<int>(levels.size()); }

    static int Level() { return level_; }
    static const Rendering& Current() { return levels[static_cast<std::size_t>(level_)]; }
    // Clamped to the levels there are.
    static void SetQualityLevel(int level) { level_ = std::clamp(level, 0, Count() - 1); }

private:
    static inline int level_ = 1; // Medium, until the game applies the player's own level
};

} // namespace engine
