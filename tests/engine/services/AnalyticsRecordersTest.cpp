// The analytics stand-ins: what each call leaves in its JSON-lines file.

#include "engine/services/AnalyticsRecorders.h"

#include "tests/engine/services/ServicesTestSupport.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <string>
#include <vector>

namespace {

using engine::AnalyticsRecorders;
using engine::AttributionRecorder;
using Parameter = engine::ProductAnalyticsRecorder::Parameter;
using Json = nlohmann::json;
using qvtest::services::ScratchDir;

// Every line of the file, parsed, without its time (checked to be there).
std::vector<Json> Calls(const std::filesystem::path& file) {
    std::vector<Json> calls;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) {
        Json call = Json::parse(line);
        EXPECT_TRUE(call["time"].is_number_integer()) << line;
        call.erase("time");
        calls.push_back(std::move(call));
    }
    return calls;
}

TEST(AnalyticsRecorders, GameAnalyticsRecordsDesignEventsAndDimensions) {
    ScratchDir dir;
    AnalyticsRecorders recorders(dir.Path());
    recorders.game.Initialise();
    recorders.game.DesignEvent("FirstLaunch");
    recorders.game.DesignEvent("Tutorial:StepsStart:Intro_2", 34.0f);
    recorders.game.SetCustomDimension(1, "TutorialComplete");
    recorders.game.SetCustomDimension(4, "no such slot");
    recorders.Flush();
    const auto calls = Calls(dir.Path() / AnalyticsRecorders::kGameAnalyticsFile);
    ASSERT_EQ(calls.size(), 4u);
    EXPECT_EQ(calls[0], Json::parse(R"({"call":"initialise"})"));
    EXPECT_EQ(calls[1], Json::parse(R"({"call":"design_event","event":"FirstLaunch"})"));
    EXPECT_EQ(calls[2], Json::parse(R"({"call":"design_event","event":"Tutorial:StepsStart:Intro_2","value":34.0})"));
    EXPECT_TRUE(calls[2]["value"].is_number_float());
    EXPECT_EQ(calls[3], Json::parse(R"({"call":"custom_dimension","slot":1,"value":"TutorialComplete"})"));
}

TEST(AnalyticsRecorders, ProductAnalyticsKeepsParameterKindsAndCollectsOnlyWhenOn) {
    ScratchDir dir;
    AnalyticsRecorders recorders(dir.Path());
    recorders.product.LogEvent("Early");
    recorders.product.SetUserProperty("Early", "x");
    recorders.product.SetCrashKey("button", "Store");
    recorders.product.SetCollectionEnabled(true);
    const Parameter parameters[] = {Parameter::OfText("StepID", "Intro_2"), Parameter::OfDouble("seconds", 34),
                                    Parameter::OfInteger("level", 3)};
    recorders.product.LogEvent("TutorialStepStart", parameters);
    recorders.product.LogEvent("FirstLaunch");
    recorders.product.SetUserProperty("Tutorial", "Complete");
    recorders.product.SetCollectionEnabled(false);
    recorders.product.LogEvent("Late");
    recorders.product.SetCrashKey("view", "store");
    recorders.Flush();
    const auto calls = Calls(dir.Path() / AnalyticsRecorders::kProductAnalyticsFile);
    const std::vector<Json> expected = {
        Json::parse(R"({"call":"crash_key","key":"button","value":"Store"})"),
        Json::parse(R"({"call":"collection","enabled":true})"),
        Json::parse(R"({"call":"event","event":"TutorialStepStart","params":{"StepID":"Intro_2","seconds":34.0,"level":3}})"),
        Json::parse(R"({"call":"event","event":"FirstLaunch"})"),
        Json::parse(R"({"call":"user_property","name":"Tutorial","value":"Complete"})"),
        Json::parse(R"({"call":"collection","enabled":false})"),
        Json::parse(R"({"call":"crash_key","key":"view","value":"store"})"),
    };
    EXPECT_EQ(calls, expected);
    ASSERT_GE(calls.size(), 3u);
    EXPECT_TRUE(calls[2]["params"]["seconds"].is_number_float()) << "a double stays a double";
    EXPECT_TRUE(calls[2]["params"]["level"].is_number_integer());
}

TEST(AnalyticsRecorders, AttributionRecordsTokensWithTheirParametersRevenueAndTransaction) {
    ScratchDir dir;
    AnalyticsRecorders recorders(dir.Path());
    recorders.attribution.Track(AttributionRecorder::Event("fl0001"));
    AttributionRecorder::Event step("ts0001");
    step.AddCallbackParameter("step", "3");
    recorders.attribution.Track(step);
    AttributionRecorder::Event purchase("pr0001");
    purchase.SetRevenue(1.99, "EUR");
    purchase.SetTransactionId("T-\"1\"");
    recorders.attribution.Track(purchase);
    recorders.Flush();
    const auto calls = Calls(dir.Path() / AnalyticsRecorders::kAttributionFile);
    const std::vector<Json> expected = {
        Json::parse(R"({"call":"track","token":"fl0001"})"),
        Json::parse(R"({"call":"track","token":"ts0001","callback":{"step":"3"}})"),
        Json::parse(R"({"call":"track","token":"pr0001","revenue":{"amount":1.99,"currency":"EUR"},"transaction":"T-\"1\""})"),
    };
    EXPECT_EQ(calls, expected);
}

} // namespace
