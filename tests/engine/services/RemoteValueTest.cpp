// The typed conversions of remote configuration values.

#include "engine/services/RemoteValue.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

namespace {

using engine::RemoteValue;

struct Row {
    RemoteValue stored;
    bool asBool;
    std::int64_t asLong;
    double asDouble;
    std::string asString;
};

std::string Show(const RemoteValue& value) {
    return std::string(engine::RemoteValueKindName(value)) + " " + engine::RemoteValueAsString(value);
}

TEST(RemoteValue, ConversionsTable) {
    const Row rows[] = {
        // bool
        {true, true, 1, 1.0, "true"},
        {false, false, 0, 0.0, "false"},
        // long
        {std::int64_t{0}, false, 0, 0.0, "0"},
        {std::int64_t{12}, true, 12, 12.0, "12"},
        {std::int64_t{-3}, true, -3, -3.0, "-3"},
        {std::int64_t{5'000'000'000}, true, 5'000'000'000, 5e9, "5000000000"},
        // double
        {0.0, false, 0, 0.0, "0"},
        {1.5, true, 1, 1.5, "1.5"},
        {-2.7, true, -2, -2.7, "-2.7"},
        {12.0, true, 12, 12.0, "12"},
        {0.1, true, 0, 0.1, "0.1"},
        {1e20, true, 0, 1e20, "1e+20"},
        // text
        {std::string("12"), false, 12, 12.0, "12"},
        {std::string(" -7 "), false, -7, -7.0, " -7 "},
        {std::string("+5"), false, 5, 5.0, "+5"},
        {std::string("12.5"), false, 0, 12.5, "12.5"},
        {std::string("1e3"), false, 0, 1000.0, "1e3"},
        {std::string("abc"), false, 0, 0.0, "abc"},
        {std::string(""), false, 0, 0.0, ""},
        {std::string("12abc"), false, 0, 0.0, "12abc"},
        {std::string("1,5"), false, 0, 0.0, "1,5"},
        {std::string("nan"), false, 0, 0.0, "nan"},
        {std::string("inf"), false, 0, 0.0, "inf"},
        {std::string("1e400"), false, 0, 0.0, "1e400"},
        {std::string("0x10"), false, 0, 0.0, "0x10"},
        {std::string("99999999999999999999"), false, 0, 1e20, "99999999999999999999"},
        {std::string("true"), true, 0, 0.0, "true"},
        {std::string("TRUE"), true, 0, 0.0, "TRUE"},
        {std::string(" True "), true, 0, 0.0, " True "},
        {std::string("1"), true, 1, 1.0, "1"},
        {std::string("0"), false, 0, 0.0, "0"},
        {std::string("false"), false, 0, 0.0, "false"},
        {std::string("yes"), false, 0, 0.0, "yes"},
        {std::string("{\"mapOrder\":[1,2]}"), false, 0, 0.0, "{\"mapOrder\":[1,2]}"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(Show(row.stored));
        EXPECT_EQ(engine::RemoteValueAsBool(row.stored), row.asBool);
        EXPECT_EQ(engine::RemoteValueAsLong(row.stored), row.asLong);
        EXPECT_DOUBLE_EQ(engine::RemoteValueAsDouble(row.stored), row.asDouble);
        EXPECT_EQ(engine::RemoteValueAsString(row.stored), row.asString);
    }
}

TEST(RemoteValue, DoublesOutsideTheLongRangeReadAsZero) {
    EXPECT_EQ(engine::RemoteValueAsLong(9.3e18), 0);
    EXPECT_EQ(engine::RemoteValueAsLong(-9.3e18), 0);
    EXPECT_EQ(engine::RemoteValueAsLong(std::numeric_limits<double>::infinity()), 0);
    EXPECT_EQ(engine::RemoteValueAsLong(std::numeric_limits<double>::quiet_NaN()), 0);
    EXPECT_FALSE(engine::RemoteValueAsBool(std::numeric_limits<double>::quiet_NaN()));
    EXPECT_EQ(engine::RemoteValueAsLong(-9223372036854775808.0), std::numeric_limits<std::int64_t>::min());
}

TEST(RemoteValue, TextOfDoublesRoundTrips) {
    for (double d : {0.1, 1.0 / 3.0, 123456.789, -1e-7, 2.5e300}) {
        EXPECT_EQ(engine::RemoteValueAsDouble(engine::RemoteValueAsString(d)), d) << d;
    }
}

TEST(RemoteValue, KindNames) {
    EXPECT_STREQ(engine::RemoteValueKindName(true), "bool");
    EXPECT_STREQ(engine::RemoteValueKindName(std::int64_t{1}), "long");
    EXPECT_STREQ(engine::RemoteValueKindName(1.0), "double");
    EXPECT_STREQ(engine::RemoteValueKindName(std::string("x")), "text");
}

} // namespace
