#include "engine/platform/Random.h"

#include <gtest/gtest.h>

#include <array>
#include <algorithm>
#include <climits>
#include <limits>
#include <stdexcept>
#include <vector>

using engine::IRandomSource;
using engine::ScriptedRandom;
using engine::SystemRandom;

TEST(Random, IntegerRangesExcludeTheUpperEnd) {
    SystemRandom random(7);
    std::array<int, 5> counts{};
    for (int i = 0; i < 50'000; ++i) {
        const int r = random.Range(10, 15);
        ASSERT_GE(r, 10);
        ASSERT_LT(r, 15);
        ++counts[static_cast<std::size_t>(r - 10)];
    }
    for (int count : counts) EXPECT_NEAR(count, 10'000, 500); // every value drawn, evenly
    EXPECT_EQ(random.Range(3, 4), 3);
    EXPECT_EQ(random.Range(-2, -1), -2);
}

TEST(Random, EmptyIntegerRangesGiveTheMinimum) {
    SystemRandom random(7);
    EXPECT_EQ(random.Range(5, 5), 5);
    EXPECT_EQ(random.Range(5, 2), 5);
    ScriptedRandom scripted{0.5};
    EXPECT_EQ(scripted.Range(0, 0), 0);
    EXPECT_EQ(scripted.Remaining(), 1u); // no value used
}

TEST(Random, TheWidestIntegerRangeWorks) {
    SystemRandom random(11);
    bool sawNegative = false, sawPositive = false;
    for (int i = 0; i < 1000; ++i) {
        const int r = random.Range(INT_MIN, INT_MAX);
        ASSERT_LT(r, INT_MAX);
        sawNegative |= r < 0;
        sawPositive |= r > 0;
    }
    EXPECT_TRUE(sawNegative && sawPositive);
    ScriptedRandom edges{0.0, 1.0};
    EXPECT_EQ(edges.Range(INT_MIN, INT_MAX), INT_MIN);
    EXPECT_EQ(edges.Range(INT_MIN, INT_MAX), INT_MAX - 1);
}

TEST(Random, FloatRangesStayInsideBothEnds) {
    SystemRandom random(3);
    float low = 1, high = 0;
    for (int i = 0; i < 100'000; ++i) {
        const float v = random.Value();
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
        low = std::min(low, v);
        high = std::max(high, v);
        const float r = random.Range(0.3f, 0.5f);
        ASSERT_GE(r, 0.3f);
        ASSERT_LE(r, 0.5f);
        const float reversed = random.Range(5.0f, 1.0f);
        ASSERT_GE(reversed, 1.0f);
        ASSERT_LE(reversed, 5.0f);
    }
    EXPECT_LT(low, 0.001f);
    EXPECT_GT(high, 0.999f);
    EXPECT_EQ(random.Range(2.5f, 2.5f), 2.5f);
}

TEST(Random, ScriptedEdgesShowBothFloatEndsAreIncluded) {
    ScriptedRandom scripted{0.0, 1.0, 0.0, 1.0, 0.5, 0.375};
    IRandomSource& random = scripted;
    EXPECT_EQ(random.Range(0.3f, 0.5f), 0.3f);
    EXPECT_EQ(random.Range(0.3f, 0.5f), 0.5f);
    EXPECT_EQ(random.Value(), 0.0f);
    EXPECT_EQ(random.Value(), 1.0f);
    EXPECT_EQ(random.Range(-1.0f, 1.0f), 0.0f);
    EXPECT_EQ(random.Range(0.0f, 100.0f), 37.5f);
    EXPECT_EQ(scripted.Remaining(), 0u);
}

TEST(Random, ScriptedIntegerRangesExcludeTheUpperEnd) {
    ScriptedRandom scripted{0.0, 1.0, 0.5, 0.999, 0.2, 0.19999};
    EXPECT_EQ(scripted.Range(0, 5), 0);
    EXPECT_EQ(scripted.Range(0, 5), 4); // 1 maps to the last value, never to 5
    EXPECT_EQ(scripted.Range(0, 5), 2);
    EXPECT_EQ(scripted.Range(0, 5), 4);
    EXPECT_EQ(scripted.Range(0, 5), 1);
    EXPECT_EQ(scripted.Range(0, 5), 0);
}

TEST(Random, ScriptedRejectsValuesOutsideTheUnitAndRunningDry) {
    ScriptedRandom scripted;
    EXPECT_THROW(scripted.Push(-0.1), std::invalid_argument);
    EXPECT_THROW(scripted.Push(1.5), std::invalid_argument);
    EXPECT_THROW(scripted.Push(std::numeric_limits<double>::quiet_NaN()), std::invalid_argument);
    EXPECT_THROW(scripted.Value(), std::logic_error);
    scripted.Push(0.25);
    EXPECT_EQ(scripted.Value(), 0.25f);
    EXPECT_THROW(scripted.Range(0, 10), std::logic_error);
}

TEST(Random, ASeedGivesTheSameSequence) {
    SystemRandom a(20261226), b(20261226), c(20261227);
    std::vector<int> fromA, fromB, fromC;
    for (int i = 0; i < 64; ++i) {
        fromA.push_back(a.Range(0, 1000));
        fromB.push_back(b.Range(0, 1000));
        fromC.push_back(c.Range(0, 1000));
        EXPECT_EQ(a.Value(), b.Value());
        EXPECT_EQ(a.Range(-3.0f, 3.0f), b.Range(-3.0f, 3.0f));
    }
    EXPECT_EQ(fromA, fromB);
    EXPECT_NE(fromA, fromC);
    a.Seed(5);
    b.Seed(5);
    EXPECT_EQ(a.NextBits(), b.NextBits());
}

TEST(Random, TheSequenceOfASeedIsFixed) {
    // xoshiro128** over a splitmix64 seeding, checked against an independent model of the two. Pinned so
    // that a change of generator is noticed: a recorded seed would replay differently.
    SystemRandom random(1);
    EXPECT_EQ(random.NextBits(), 1'695'105'466u);
    EXPECT_EQ(random.NextBits(), 1'423'115'009u);
    EXPECT_EQ(random.NextBits(), 634'581'793u);
}

TEST(Random, TheStaticSourceCanBeReplacedForTests) {
    ScriptedRandom scripted{0.0, 1.0, 0.5};
    IRandomSource* previous = engine::Random::SetSource(&scripted);
    EXPECT_EQ(engine::Random::Range(2.0f, 4.0f), 2.0f);
    EXPECT_EQ(engine::Random::Range(0, 3), 2);
    EXPECT_EQ(engine::Random::Value(), 0.5f);
    engine::Random::SetSource(previous);
    EXPECT_NE(&engine::Random::Source(), &scripted);
    const int r = engine::Random::Range(0, 10);
    EXPECT_GE(r, 0);
    EXPECT_LT(r, 10);
}
