#include "engine/store/JsonWriter.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <functional>
#include <limits>
#include <stdexcept>
#include <string>

namespace {

using engine::JsonWriter;

// The text once the writer is gone.
std::string Written(const std::function<void(JsonWriter&)>& write) {
    std::string text;
    {
        JsonWriter writer(text);
        write(writer);
    }
    return text;
}

TEST(JsonWriter, WritesNestedMembersAndElementsWithTheirCommas) {
    const std::string text = Written([](JsonWriter& w) {
        w.BeginObject();
        w.Key("1");
        w.Int(-7);
        w.Key("list");
        w.BeginArray();
        w.BeginObject();
        w.EndObject();
        w.BeginArray();
        w.EndArray();
        w.Null();
        w.Bool(false);
        w.EndArray();
        w.Key("kept");
        w.Written(R"({"x":[1]})");
        w.Key("inner");
        w.BeginObject();
        w.Key("a");
        w.Bool(true);
        w.Key("b");
        w.String("x");
        w.EndObject();
        w.EndObject();
    });
    EXPECT_EQ(text, R"({"1":-7,"list":[{},[],null,false],"kept":{"x":[1]},"inner":{"a":true,"b":"x"}})");
}

// Every number reads back as the same value and kind it was written as.
TEST(JsonWriter, NumbersReadBackExactly) {
    struct Case {
        double value;
        const char* text;
    };
    const Case doubles[] = {
        {5, "5.0"}, {-0.1, "-0.1"}, {1e300, "1e+300"}, {123456789012.5, "123456789012.5"}, {3e-7, "3e-07"},
    };
    for (const Case& c : doubles) {
        const std::string text = Written([&](JsonWriter& w) { w.Double(c.value); });
        EXPECT_EQ(text, c.text);
        const nlohmann::json read = nlohmann::json::parse(text);
        EXPECT_TRUE(read.is_number_float()) << text;
        EXPECT_EQ(read.get<double>(), c.value) << text;
    }
    EXPECT_EQ(Written([](JsonWriter& w) { w.Float(0.7f); }), "0.7") << "a float in its own shortest form";
    EXPECT_EQ(Written([](JsonWriter& w) { w.Float(100); }), "100.0");
    EXPECT_EQ(static_cast<float>(nlohmann::json::parse(Written([](JsonWriter& w) { w.Float(1.1f); })).get<double>()), 1.1f);
    EXPECT_EQ(Written([](JsonWriter& w) { w.Int(std::numeric_limits<std::int64_t>::min()); }), "-9223372036854775808");
}

// JSON has no infinity: the largest number of its sign reads back as the nearest to it. NaN
// stands for no number at all, so it is refused rather than written as something else.
TEST(JsonWriter, InfinitiesAreTheLargestNumbersAndNaNIsRefused) {
    constexpr double inf = std::numeric_limits<double>::infinity();
    EXPECT_EQ(nlohmann::json::parse(Written([&](JsonWriter& w) { w.Double(-inf); })).get<double>(),
              -std::numeric_limits<double>::max());
    EXPECT_EQ(static_cast<float>(nlohmann::json::parse(Written([&](JsonWriter& w) { w.Float(static_cast<float>(inf)); })).get<double>()),
              std::numeric_limits<float>::max());
    EXPECT_THROW(Written([](JsonWriter& w) { w.Double(std::nan("")); }), JsonWriter::NotANumber);
    EXPECT_THROW(Written([](JsonWriter& w) { w.Float(std::nanf("")); }), JsonWriter::NotANumber);
}

TEST(JsonWriter, TextsAreEscapedAndMustBeUtf8) {
    const std::string text = "quote \" slash \\ tab \t line \n bell \x07 é € 😀";
    const std::string written = Written([&](JsonWriter& w) { w.String(text); });
    EXPECT_EQ(written, "\"quote \\\" slash \\\\ tab \\t line \\n bell \\u0007 é € 😀\"");
    EXPECT_EQ(nlohmann::json::parse(written).get<std::string>(), text);

    for (const char* broken : {"\xff", "\xc3", "\xe2\x82", "\xc0\xaf", "\xed\xa0\x80", "\xf4\x90\x80\x80"})
        EXPECT_THROW(Written([&](JsonWriter& w) { w.String(broken); }), std::invalid_argument) << broken;
    EXPECT_THROW(Written([](JsonWriter& w) { w.Key("\x80"); }), std::invalid_argument);
}

TEST(JsonWriter, DepthIsBoundedAndClosingMustMatchOpening) {
    EXPECT_THROW(Written([](JsonWriter& w) {
        for (int i = 0; i <= JsonWriter::kMaxDepth; ++i) w.BeginArray();
    }),
                 std::length_error);
    EXPECT_THROW(Written([](JsonWriter& w) { w.EndObject(); }), std::logic_error);
}

// A record written again into the cleared string of the last one takes no new room; text the
// string held before the writer came stays in front.
TEST(JsonWriter, AReusedStringKeepsItsRoom) {
    std::string text;
    auto record = [&text](int n) {
        text.clear();
        JsonWriter w(text);
        w.BeginObject();
        for (int i = 0; i < 50; ++i) {
            w.Key("member");
            w.Int(n + i);
        }
        w.EndObject();
    };
    record(1000);
    const char* room = text.data();
    record(2000);
    EXPECT_EQ(text.data(), room);
    EXPECT_EQ(nlohmann::json::parse(text).size(), 1u);

    std::string prefixed = "[";
    {
        JsonWriter w(prefixed);
        w.Int(1);
    }
    EXPECT_EQ(prefixed, "[1");
}

} // namespace
