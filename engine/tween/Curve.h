#pragma once

#include <vector>

namespace engine::tween {

// One authored point of a curve: the value at a time with the slopes arriving and leaving.
struct Keyframe {
    float time = 0;
    float value = 0;
    float inTangent = 0;
    float outTangent = 0;
};

// An authored easing curve: cubic Hermite segments between keyframes sorted by time; before the
// first and after the last key it holds their values.
class Curve {
public:
    Curve() = default;
    explicit Curve(std::vector<Keyframe> keys);

    // A straight line from (0, 0) to (1, 1).
    static Curve Linear();

    float Evaluate(float time) const;
    const std::vector<Keyframe>& keys() const { return keys_; }

private:
    std::vector<Keyframe> keys_;
};

} // namespace engine::tween
