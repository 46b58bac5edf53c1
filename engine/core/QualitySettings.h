#pragma once

#include <algorithm>
#include <array>
#include <string_view>

namespace engine {

// The graphics quality levels a player can choose, lowest first, and the one in force.
class QualitySettings {
public:
    static constexpr std::array<std::string_view, 3> names{"Low", "Medium", "High"};
    static constexpr int Count() { return static_cast<int>(names.size()); }

    static int Level() { return level_; }
    // Clamped to the levels there are.
    static void SetQualityLevel(int level) { level_ = std::clamp(level, 0, Count() - 1); }

private:
    static inline int level_ = Count() - 1;
};

} // namespace engine
