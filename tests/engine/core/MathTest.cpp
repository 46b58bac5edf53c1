#include "engine/core/Math.h"

#include <gtest/gtest.h>

namespace {

using engine::Vector3;

TEST(Math, RemapClampsToTheTargetRange) {
    struct Case { float x0, x1, y0, y1, v, expected; const char* what; };
    for (const Case& c : {Case{0.5f, 1, 4, 0, 0.75f, 2, "inside"},
                          Case{0.5f, 1, 4, 0, 0.2f, 4, "below the range: clamped to the start"},
                          Case{0.5f, 1, 4, 0, 1.5f, 0, "above the range: clamped to the end"},
                          Case{-6, 6, -2, 2, 3, 1, "a range across zero"},
                          Case{1, 1, 4, 0, 9, 4, "an empty range gives the start"},
                          Case{1, 1, 7, 9, 3, 7, "an empty range gives the start"}})
        EXPECT_FLOAT_EQ(engine::Remap(c.x0, c.x1, c.y0, c.y1, c.v), c.expected) << c.what;
}

TEST(Math, MoveTowardsStepsByAtMostTheDistanceAndNeverOvershoots) {
    const Vector3 hoop{1, 3.3f, 0};
    EXPECT_EQ(Vector3::MoveTowards({2, 3.3f, 0}, hoop, 15), hoop) << "a step past the target stops on it";
    EXPECT_EQ(Vector3::MoveTowards(hoop, hoop, 3), hoop) << "already there";
    const Vector3 step = Vector3::MoveTowards({0, 0, 0}, {0, 0, 10}, 4);
    EXPECT_FLOAT_EQ(step.z, 4);
    EXPECT_FLOAT_EQ(step.x, 0);
}

} // namespace
