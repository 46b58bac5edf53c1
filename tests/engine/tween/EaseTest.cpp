#include "engine/tween/Curve.h"
#include "engine/tween/Ease.h"

#include <gtest/gtest.h>

namespace {

using engine::tween::Ease;

struct EaseCase {
    Ease ease;
    float t;
    float expected;
};

// Reference values of the standard easing functions.
const EaseCase kEaseCases[] = {
    {Ease::Linear, 0.25f, 0.25f},       {Ease::InSine, 0.5f, 0.292893f},    {Ease::OutSine, 0.5f, 0.707107f},
    {Ease::InOutSine, 0.25f, 0.146447f}, {Ease::InQuad, 0.5f, 0.25f},       {Ease::OutQuad, 0.5f, 0.75f},
    {Ease::InOutQuad, 0.25f, 0.125f},    {Ease::InOutQuad, 0.75f, 0.875f},  {Ease::InCubic, 0.5f, 0.125f},
    {Ease::OutCubic, 0.5f, 0.875f},      {Ease::InOutCubic, 0.25f, 0.0625f}, {Ease::InQuart, 0.5f, 0.0625f},
    {Ease::OutQuart, 0.5f, 0.9375f},     {Ease::InOutQuart, 0.75f, 0.96875f}, {Ease::InQuint, 0.5f, 0.03125f},
    {Ease::OutQuint, 0.5f, 0.96875f},    {Ease::InOutQuint, 0.25f, 0.015625f}, {Ease::InExpo, 0.5f, 0.03125f},
    {Ease::OutExpo, 0.5f, 0.96875f},     {Ease::InOutExpo, 0.25f, 0.015625f}, {Ease::InCirc, 0.5f, 0.133975f},
    {Ease::OutCirc, 0.5f, 0.866025f},    {Ease::InOutCirc, 0.25f, 0.066987f}, {Ease::InBack, 0.5f, -0.0876975f},
    {Ease::OutBack, 0.5f, 1.0876975f},   {Ease::InOutBack, 0.25f, -0.0996818f}, {Ease::InElastic, 0.5f, -0.015625f},
    {Ease::OutElastic, 0.5f, 1.015625f}, {Ease::InOutElastic, 0.75f, 0.9880302f}, {Ease::InBounce, 0.5f, 0.234375f},
    {Ease::OutBounce, 0.5f, 0.765625f},  {Ease::OutBounce, 0.9f, 0.988125f}, {Ease::InOutBounce, 0.25f, 0.1171875f},
};

TEST(TweenEase, MatchesReferenceValues) {
    for (const EaseCase& c : kEaseCases)
        EXPECT_NEAR(engine::tween::Evaluate(c.ease, c.t), c.expected, 1e-4f)
            << "ease " << static_cast<int>(c.ease) << " at " << c.t;
}

TEST(TweenEase, EveryEaseStartsAtZeroAndEndsAtOne) {
    for (int e = 0; e <= static_cast<int>(Ease::InOutBounce); ++e) {
        EXPECT_FLOAT_EQ(engine::tween::Evaluate(static_cast<Ease>(e), 0), 0) << e;
        EXPECT_FLOAT_EQ(engine::tween::Evaluate(static_cast<Ease>(e), 1), 1) << e;
    }
}

TEST(TweenCurve, InterpolatesBetweenKeysAndHoldsOutside) {
    const engine::tween::Curve linear = engine::tween::Curve::Linear();
    EXPECT_FLOAT_EQ(linear.Evaluate(0.3f), 0.3f);

    // Flat tangents: a smooth step from 0 up to 2 and back down to 1.
    const engine::tween::Curve hill({{1, 2, 0, 0}, {0, 0, 0, 0}, {2, 1, 0, 0}});
    EXPECT_FLOAT_EQ(hill.Evaluate(-1), 0);
    EXPECT_FLOAT_EQ(hill.Evaluate(0.5f), 1);
    EXPECT_FLOAT_EQ(hill.Evaluate(1), 2);
    EXPECT_FLOAT_EQ(hill.Evaluate(1.5f), 1.5f);
    EXPECT_FLOAT_EQ(hill.Evaluate(9), 1);
}

} // namespace
