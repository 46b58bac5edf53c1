// The desktop stand-in of the remote configuration service.

#include "engine/services/LocalRemoteConfigService.h"

#include "engine/services/Settings.h"
#include "tests/engine/services/ServicesTestSupport.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using engine::FetchStatus;
using engine::LocalRemoteConfigService;
using engine::LogLevel;
using engine::RemoteValue;
using qvtest::services::FakeEnvironment;
using qvtest::services::Fixture;
using qvtest::services::LogCapture;
using qvtest::services::ScratchDir;

std::map<std::string, RemoteValue> GameDefaults() {
    return {
        {"Free_Rewarded_Limit", std::int64_t{2}},
        {"Interstitial_Cooldown", 30.0},
        {"Is_Event_On", false},
        {"Pack_Card_Count_Multiplier", std::string("1")},
        {"Map_Order_List", std::string("{\"mapOrder\":[1,2,3]}")},
        {"Only_Default", std::string("kept")},
    };
}

// Records the outcome of a fetch and in which Poll it came.
struct FetchProbe {
    std::optional<bool> success;
    int calls = 0;
    int atPoll = -1;
};

struct Frames {
    LocalRemoteConfigService& service;
    int polls = 0;
    void Poll(int n = 1) {
        for (int i = 0; i < n; ++i) {
            ++polls;
            service.Poll();
        }
    }
};

engine::RemoteConfigService::FetchCallback Probe(FetchProbe& probe, const Frames& frames) {
    return [&probe, &frames](bool success) {
        probe.success = success;
        ++probe.calls;
        probe.atPoll = frames.polls;
    };
}

TEST(LocalRemoteConfigService, DependencyCheckSucceedsInTheNextFrameNeverInsideTheCall) {
    LocalRemoteConfigService service;
    std::optional<std::pair<bool, std::string>> result;
    service.CheckDependencies([&](bool ok, std::string status) { result.emplace(ok, std::move(status)); });
    EXPECT_FALSE(result.has_value());
    service.Poll();
    ASSERT_TRUE(result.has_value());
    EXPECT_TRUE(result->first);
    EXPECT_EQ(result->second, "Available");
}

TEST(LocalRemoteConfigService, FailingDependencyCheck) {
    LocalRemoteConfigService service;
    service.FailDependencyCheck("UnavailableMissing");
    std::optional<std::pair<bool, std::string>> result;
    service.CheckDependencies([&](bool ok, std::string status) { result.emplace(ok, std::move(status)); });
    EXPECT_FALSE(result.has_value());
    service.Poll();
    ASSERT_TRUE(result.has_value());
    EXPECT_FALSE(result->first);
    EXPECT_EQ(result->second, "UnavailableMissing");

    service.PassDependencyCheck();
    result.reset();
    service.CheckDependencies([&](bool ok, std::string status) { result.emplace(ok, std::move(status)); });
    service.Poll();
    ASSERT_TRUE(result.has_value());
    EXPECT_TRUE(result->first);
}

TEST(LocalRemoteConfigService, DefaultsBeforeFetch) {
    LocalRemoteConfigService service(Fixture("remote_config.json"));
    EXPECT_EQ(service.LastFetchStatus(), FetchStatus::NoFetchYet);
    EXPECT_FALSE(service.HasKey("Free_Rewarded_Limit"));
    EXPECT_EQ(service.GetLong("Free_Rewarded_Limit"), 0);
    service.SetDefaults(GameDefaults());
    EXPECT_TRUE(service.HasKey("Free_Rewarded_Limit"));
    EXPECT_EQ(service.GetLong("Free_Rewarded_Limit"), 2);
    EXPECT_DOUBLE_EQ(service.GetDouble("Interstitial_Cooldown"), 30.0);
    EXPECT_FALSE(service.GetBool("Is_Event_On"));
    EXPECT_EQ(service.GetString("Map_Order_List"), "{\"mapOrder\":[1,2,3]}");
    // Unknown keys.
    EXPECT_FALSE(service.HasKey("Nope"));
    EXPECT_EQ(service.GetString("Nope"), "");
    EXPECT_FALSE(service.GetBool("Nope"));
    EXPECT_EQ(service.GetDouble("Nope"), 0.0);
}

TEST(LocalRemoteConfigService, FetchedValuesShowOnlyAfterActivate) {
    LocalRemoteConfigService service(Fixture("remote_config.json"));
    Frames frames{service};
    service.SetDefaults(GameDefaults());
    FetchProbe probe;
    {
        LogCapture log;
        service.Fetch(Probe(probe, frames));
        EXPECT_EQ(service.LastFetchStatus(), FetchStatus::Pending);
        frames.Poll();
        EXPECT_EQ(log.Count(LogLevel::Warning), 0u) << log.All();
    }
    ASSERT_EQ(probe.success, std::optional<bool>(true));
    EXPECT_EQ(service.LastFetchStatus(), FetchStatus::Success);

    // Fetched, not active yet: still the defaults.
    EXPECT_EQ(service.GetLong("Free_Rewarded_Limit"), 2);
    EXPECT_FALSE(service.GetBool("Is_Event_On"));
    EXPECT_FALSE(service.HasKey("ABTestGroup"));

    EXPECT_TRUE(service.Activate());
    EXPECT_EQ(service.GetLong("Free_Rewarded_Limit"), 5);
    EXPECT_DOUBLE_EQ(service.GetDouble("Interstitial_Cooldown"), 45.5);
    EXPECT_TRUE(service.GetBool("Is_Event_On"));
    EXPECT_DOUBLE_EQ(service.GetDouble("Pack_Card_Count_Multiplier"), 1.5);
    EXPECT_EQ(service.GetString("Map_Order_List"), "{\"mapOrder\":[3,1,2]}");
    EXPECT_EQ(service.GetString("ABTestGroup"), "B");
    // Keys the file lacks fall back to the defaults.
    EXPECT_EQ(service.GetString("Only_Default"), "kept");
    // Kinds as stored: whole numbers are longs, others doubles, texts stay texts.
    EXPECT_EQ(std::get<std::int64_t>(*service.GetValue("Free_Rewarded_Limit")), 5);
    EXPECT_EQ(std::get<double>(*service.GetValue("Interstitial_Cooldown")), 45.5);
    EXPECT_EQ(std::get<bool>(*service.GetValue("Is_Event_On")), true);
    EXPECT_EQ(std::get<std::string>(*service.GetValue("Pack_Card_Count_Multiplier")), "1.5");

    EXPECT_EQ(service.Keys(), (std::vector<std::string>{"ABTestGroup", "Free_Rewarded_Limit", "Interstitial_Cooldown",
                                                        "Is_Event_On", "Map_Order_List", "Only_Default",
                                                        "Pack_Card_Count_Multiplier"}));
    // Nothing new to activate.
    EXPECT_FALSE(service.Activate());
    EXPECT_EQ(service.GetLong("Free_Rewarded_Limit"), 5);
}

TEST(LocalRemoteConfigService, ActivateWithoutFetchChangesNothing) {
    LocalRemoteConfigService service(Fixture("remote_config.json"));
    service.SetDefaults(GameDefaults());
    EXPECT_FALSE(service.Activate());
    EXPECT_EQ(service.GetLong("Free_Rewarded_Limit"), 2);
}

TEST(LocalRemoteConfigService, CompletionNeverInsideTheCallAndInTheNextPollAtTheEarliest) {
    LocalRemoteConfigService service(Fixture("remote_config.json"));
    Frames frames{service};
    FetchProbe probe;
    service.Fetch(Probe(probe, frames));
    EXPECT_EQ(probe.calls, 0) << "completion inside the call";
    frames.Poll();
    EXPECT_EQ(probe.calls, 1);
    EXPECT_EQ(probe.atPoll, 1);
    frames.Poll(3);
    EXPECT_EQ(probe.calls, 1) << "delivered once";
}

TEST(LocalRemoteConfigService, AFetchAskedForInsideAPollCompletesInALaterPoll) {
    LocalRemoteConfigService service(Fixture("remote_config.json"));
    Frames frames{service};
    FetchProbe second;
    int firstAt = -1;
    service.Fetch([&](bool) {
        firstAt = frames.polls;
        service.Fetch(Probe(second, frames));
        EXPECT_EQ(second.calls, 0) << "completion inside the call";
    });
    frames.Poll();
    EXPECT_EQ(firstAt, 1);
    EXPECT_EQ(second.calls, 0) << "the fetch asked for during Poll 1 must not end in Poll 1";
    frames.Poll();
    EXPECT_EQ(second.calls, 1);
    EXPECT_EQ(second.atPoll, 2);
}

TEST(LocalRemoteConfigService, DependencyCheckAskedForInsideAPollAnswersInALaterPoll) {
    LocalRemoteConfigService service;
    int answers = 0;
    service.CheckDependencies([&](bool, std::string) {
        ++answers;
        service.CheckDependencies([&](bool, std::string) { ++answers; });
    });
    service.Poll();
    EXPECT_EQ(answers, 1);
    service.Poll();
    EXPECT_EQ(answers, 2);
}

TEST(LocalRemoteConfigService, FetchDelayInFrames) {
    LocalRemoteConfigService service(Fixture("remote_config.json"));
    Frames frames{service};
    service.SetFetchDelayFrames(4);
    FetchProbe probe;
    service.Fetch(Probe(probe, frames));
    frames.Poll(3);
    EXPECT_EQ(probe.calls, 0);
    EXPECT_EQ(service.LastFetchStatus(), FetchStatus::Pending);
    frames.Poll();
    EXPECT_EQ(probe.calls, 1);
    EXPECT_EQ(probe.atPoll, 4);
    EXPECT_EQ(service.LastFetchStatus(), FetchStatus::Success);

    // A delay below one frame still answers in a later frame.
    service.SetFetchDelayFrames(0);
    FetchProbe next;
    service.Fetch(Probe(next, frames));
    EXPECT_EQ(next.calls, 0);
    frames.Poll();
    EXPECT_EQ(next.calls, 1);
}

TEST(LocalRemoteConfigService, NeverFinishKeepsTheFetchPending) {
    LocalRemoteConfigService service(Fixture("remote_config.json"));
    Frames frames{service};
    service.SetDefaults(GameDefaults());
    service.NeverFinish(true);
    FetchProbe probe;
    FetchProbe joined;
    service.Fetch(Probe(probe, frames));
    frames.Poll(100);
    service.Fetch(Probe(joined, frames));
    frames.Poll(100);
    EXPECT_EQ(probe.calls, 0);
    EXPECT_EQ(joined.calls, 0);
    EXPECT_EQ(service.LastFetchStatus(), FetchStatus::Pending);
    EXPECT_FALSE(service.Activate());
    EXPECT_EQ(service.GetLong("Free_Rewarded_Limit"), 2);

    // Let it go: it ends after the fetch delay, counted from now, and both callers hear of it.
    service.NeverFinish(false);
    EXPECT_EQ(probe.calls, 0);
    frames.Poll();
    EXPECT_EQ(probe.calls, 1);
    EXPECT_EQ(joined.calls, 1);
    EXPECT_EQ(service.LastFetchStatus(), FetchStatus::Success);
}

TEST(LocalRemoteConfigService, NeverFinishSetWhileAFetchIsUnderWayHoldsItBack) {
    LocalRemoteConfigService service(Fixture("remote_config.json"));
    Frames frames{service};
    service.SetFetchDelayFrames(3);
    FetchProbe probe;
    service.Fetch(Probe(probe, frames));
    frames.Poll();
    service.NeverFinish(true);
    frames.Poll(10);
    EXPECT_EQ(probe.calls, 0);
    EXPECT_EQ(service.LastFetchStatus(), FetchStatus::Pending);
}

TEST(LocalRemoteConfigService, FetchesAskedForWhilePendingJoinIt) {
    LocalRemoteConfigService service(Fixture("remote_config.json"));
    Frames frames{service};
    service.SetFetchDelayFrames(2);
    std::vector<std::string> order;
    service.Fetch([&](bool ok) { order.push_back(std::string("first ") + (ok ? "ok" : "failed")); });
    frames.Poll();
    service.Fetch([&](bool ok) { order.push_back(std::string("second ") + (ok ? "ok" : "failed")); });
    frames.Poll();
    EXPECT_EQ(order, (std::vector<std::string>{"first ok", "second ok"}));
}

TEST(LocalRemoteConfigService, FailingFetchKeepsDefaultsAndReportsFailure) {
    LocalRemoteConfigService service(Fixture("remote_config.json"));
    Frames frames{service};
    service.SetDefaults(GameDefaults());
    service.FailNextFetch();
    FetchProbe probe;
    service.Fetch(Probe(probe, frames));
    EXPECT_EQ(probe.calls, 0);
    frames.Poll();
    ASSERT_EQ(probe.success, std::optional<bool>(false));
    EXPECT_EQ(service.LastFetchStatus(), FetchStatus::Failure);
    EXPECT_FALSE(service.Activate());
    EXPECT_EQ(service.GetLong("Free_Rewarded_Limit"), 2);
    EXPECT_FALSE(service.HasKey("ABTestGroup"));

    // Only the next fetch fails.
    FetchProbe again;
    service.Fetch(Probe(again, frames));
    frames.Poll();
    EXPECT_EQ(again.success, std::optional<bool>(true));
    EXPECT_EQ(service.LastFetchStatus(), FetchStatus::Success);
}

TEST(LocalRemoteConfigService, AFailedFetchKeepsEarlierActiveValues) {
    ScratchDir dir;
    const auto file = dir.Write("remote.json", R"({"Free_Rewarded_Limit": 7})");
    LocalRemoteConfigService service(file);
    Frames frames{service};
    service.SetDefaults(GameDefaults());
    service.Fetch([](bool) {});
    frames.Poll();
    ASSERT_TRUE(service.Activate());
    EXPECT_EQ(service.GetLong("Free_Rewarded_Limit"), 7);

    dir.Write("remote.json", R"({"Free_Rewarded_Limit": )");
    LogCapture log;
    FetchProbe probe;
    service.Fetch(Probe(probe, frames));
    frames.Poll();
    EXPECT_EQ(probe.success, std::optional<bool>(false));
    EXPECT_FALSE(service.Activate());
    EXPECT_EQ(service.GetLong("Free_Rewarded_Limit"), 7);
}

TEST(LocalRemoteConfigService, ANewSuccessfulFetchReplacesTheWholeSet) {
    ScratchDir dir;
    const auto file = dir.Write("remote.json", R"({"Free_Rewarded_Limit": 7, "ABTestGroup": "A"})");
    LocalRemoteConfigService service(file);
    service.SetDefaults(GameDefaults());
    service.Fetch([](bool) {});
    service.Poll();
    service.Activate();
    dir.Write("remote.json", R"({"ABTestGroup": "C"})");
    service.Fetch([](bool) {});
    service.Poll();
    service.Activate();
    EXPECT_EQ(service.GetString("ABTestGroup"), "C");
    EXPECT_EQ(service.GetLong("Free_Rewarded_Limit"), 2) << "back to the default";
}

TEST(LocalRemoteConfigService, MissingFileIsAFailureNamingThePath) {
    ScratchDir dir;
    const auto path = dir.Path() / "absent.json";
    LocalRemoteConfigService service(path);
    service.SetDefaults(GameDefaults());
    LogCapture log;
    std::optional<bool> success;
    service.Fetch([&](bool ok) { success = ok; });
    service.Poll();
    EXPECT_EQ(success, std::optional<bool>(false));
    EXPECT_EQ(service.LastFetchStatus(), FetchStatus::Failure);
    ASSERT_EQ(log.Count(LogLevel::Warning), 1u) << log.All();
    EXPECT_NE(log.All().find(path.string()), std::string::npos) << log.All();
    EXPECT_NE(log.All().find("not found"), std::string::npos) << log.All();
}

// A file the system fails to read midway (here one whose every read is an I/O error) fails the
// fetch like a missing one: the game goes on with its defaults.
TEST(LocalRemoteConfigService, AFileThatFailsWhileBeingReadFailsTheFetch) {
    LocalRemoteConfigService service(std::filesystem::path("/proc/self/mem"));
    service.SetDefaults(GameDefaults());
    LogCapture log;
    std::optional<bool> success;
    service.Fetch([&](bool ok) { success = ok; });
    EXPECT_NO_THROW(service.Poll());
    EXPECT_EQ(success, std::optional<bool>(false));
    EXPECT_EQ(service.LastFetchStatus(), FetchStatus::Failure);
    EXPECT_NE(log.All().find("cannot be read"), std::string::npos) << log.All();
    EXPECT_FALSE(service.Activate());
    EXPECT_EQ(service.GetLong("Free_Rewarded_Limit"), 2) << "the default stands";
}

TEST(LocalRemoteConfigService, BadJsonFileIsReported) {
    const std::pair<const char*, const char*> cases[] = {
        {"remote_config_truncated.json", "line 3"},
        {"remote_config_nested.json", "line 3, column 21"},
    };
    for (const auto& [name, place] : cases) {
        LocalRemoteConfigService service(Fixture(name));
        service.SetDefaults(GameDefaults());
        LogCapture log;
        std::optional<bool> success;
        service.Fetch([&](bool ok) { success = ok; });
        service.Poll();
        EXPECT_EQ(success, std::optional<bool>(false)) << name;
        EXPECT_EQ(service.LastFetchStatus(), FetchStatus::Failure) << name;
        ASSERT_EQ(log.Count(LogLevel::Warning), 1u) << log.All();
        EXPECT_NE(log.All().find(Fixture(name).string()), std::string::npos) << log.All();
        EXPECT_NE(log.All().find(place), std::string::npos) << log.All();
        EXPECT_FALSE(service.Activate());
        EXPECT_EQ(service.GetLong("Free_Rewarded_Limit"), 2) << name;
    }
}

TEST(LocalRemoteConfigService, NoFileNamedIsSuccessWithNoRemoteValues) {
    FakeEnvironment env;
    const engine::Settings settings(env.Lookup());
    LocalRemoteConfigService service(settings);
    EXPECT_FALSE(service.File().has_value());
    service.SetDefaults(GameDefaults());
    std::optional<bool> success;
    service.Fetch([&](bool ok) { success = ok; });
    service.Poll();
    EXPECT_EQ(success, std::optional<bool>(true));
    EXPECT_TRUE(service.Activate());
    EXPECT_EQ(service.GetLong("Free_Rewarded_Limit"), 2);
    EXPECT_EQ(service.Keys().size(), GameDefaults().size());
}

TEST(LocalRemoteConfigService, FileComesFromTheSettingsAndTheEnvironment) {
    FakeEnvironment env({{"QUORVALE_REMOTE_CONFIG_FILE", Fixture("remote_config.json").string()}});
    const engine::Settings settings(Fixture("settings.json"), env.Lookup());
    LocalRemoteConfigService service(settings);
    ASSERT_TRUE(service.File().has_value());
    EXPECT_EQ(*service.File(), Fixture("remote_config.json"));
    service.Fetch([](bool) {});
    service.Poll();
    service.Activate();
    EXPECT_EQ(service.GetString("ABTestGroup"), "B");

    // An empty variable switches the file off.
    FakeEnvironment off({{"QUORVALE_REMOTE_CONFIG_FILE", ""}});
    const engine::Settings offSettings(Fixture("settings.json"), off.Lookup());
    EXPECT_FALSE(LocalRemoteConfigService(offSettings).File().has_value());
}

TEST(LocalRemoteConfigService, AnAddressIsRefusedWithALogLine) {
    LocalRemoteConfigService service(std::filesystem::path("https://config.example.test/remote.json"));
    LogCapture log;
    std::optional<bool> success;
    service.Fetch([&](bool ok) { success = ok; });
    service.Poll();
    EXPECT_EQ(success, std::optional<bool>(false));
    EXPECT_NE(log.All().find("https://config.example.test/remote.json"), std::string::npos) << log.All();
}

TEST(LocalRemoteConfigService, ValuesAreNeverLogged) {
    ScratchDir dir;
    const auto file = dir.Write("remote.json", R"({"Secret_Word": "swordfish-77"})");
    LocalRemoteConfigService service(file);
    LogCapture log;
    service.Fetch([](bool) {});
    service.Poll();
    service.Activate();
    EXPECT_EQ(service.GetString("Secret_Word"), "swordfish-77");
    EXPECT_EQ(log.All().find("swordfish"), std::string::npos) << log.All();
}

// The typed reads through the service, from every stored kind (the full table is in RemoteValueTest).
TEST(LocalRemoteConfigService, TypedConversionsTable) {
    ScratchDir dir;
    const auto file = dir.Write("remote.json", R"({
        "long_text": "12", "bad_text": "twelve", "double_text": "2.5", "true_text": "true", "one_text": "1",
        "TRUE_text": "TRUE", "zero_text": "0", "long": 42, "negative": -3, "double": 2.75, "bool": true,
        "huge": 123456789012345678901234567890
    })");
    LocalRemoteConfigService service(file);
    service.Fetch([](bool) {});
    service.Poll();
    ASSERT_TRUE(service.Activate());

    struct Row {
        const char* key;
        bool asBool;
        std::int64_t asLong;
        double asDouble;
        const char* asString;
    };
    const Row rows[] = {
        {"long_text", false, 12, 12.0, "12"},
        {"bad_text", false, 0, 0.0, "twelve"},
        {"double_text", false, 0, 2.5, "2.5"},
        {"true_text", true, 0, 0.0, "true"},
        {"one_text", true, 1, 1.0, "1"},
        {"TRUE_text", true, 0, 0.0, "TRUE"},
        {"zero_text", false, 0, 0.0, "0"},
        {"long", true, 42, 42.0, "42"},
        {"negative", true, -3, -3.0, "-3"},
        {"double", true, 2, 2.75, "2.75"},
        {"bool", true, 1, 1.0, "true"},
        {"huge", true, 0, 1.2345678901234568e29, "1.2345678901234568e+29"},
        {"missing", false, 0, 0.0, ""},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.key);
        EXPECT_EQ(service.GetBool(row.key), row.asBool);
        EXPECT_EQ(service.GetLong(row.key), row.asLong);
        EXPECT_DOUBLE_EQ(service.GetDouble(row.key), row.asDouble);
        EXPECT_EQ(service.GetString(row.key), row.asString);
    }
}

TEST(LocalRemoteConfigService, WorksThroughTheInterface) {
    LocalRemoteConfigService local(Fixture("remote_config.json"));
    engine::RemoteConfigService& service = local;
    service.SetDefaults({{"ABTestGroup", std::string("A")}});
    bool done = false;
    service.Fetch([&](bool) { done = true; });
    service.Fetch([&](bool) {}, std::chrono::seconds(0));
    service.Poll();
    EXPECT_TRUE(done);
    EXPECT_EQ(service.GetString("ABTestGroup"), "A");
    EXPECT_TRUE(service.Activate());
    EXPECT_EQ(service.GetString("ABTestGroup"), "B");
    EXPECT_STREQ(engine::FetchStatusName(service.LastFetchStatus()), "Success");
}

} // namespace

namespace {

TEST(LocalRemoteConfigService, AThrowingCallbackDoesNotLoseTheOtherCallers) {
    engine::LocalRemoteConfigService service(qvtest::services::Fixture("remote_config.json"));
    service.Fetch([](bool) { throw std::runtime_error("game fault"); });
    std::optional<bool> second;
    service.Fetch([&](bool ok) { second = ok; });
    EXPECT_THROW(service.Poll(), std::runtime_error);
    EXPECT_FALSE(second.has_value());
    service.Poll();
    EXPECT_EQ(second, std::optional<bool>(true));
}

} // namespace
