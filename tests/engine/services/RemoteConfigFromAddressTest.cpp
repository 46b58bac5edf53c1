// The remote configuration fetched from an http address: a test server on 127.0.0.1 serves it
// well or badly, and the game's frame keeps going either way.

#include "engine/services/LocalRemoteConfigService.h"

#include "engine/services/Settings.h"
#include "engine/store/MemoryPreferenceStore.h"
#include "tests/engine/services/ServicesTestSupport.h"
#include "tests/support/FakeConfigServer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <thread>

namespace {

using engine::FetchStatus;
using engine::LocalRemoteConfigService;
using engine::LogLevel;
using engine::RemoteValue;
using qvtest::FakeConfigServer;
using qvtest::services::LogCapture;

// The bound a hanging server is held to; every other fetch gets room for a slow, loaded machine
// (a sanitizer build), since its outcome must not depend on the bound.
constexpr std::chrono::milliseconds kTimeout{300};
constexpr std::chrono::milliseconds kPatient{3000};

std::map<std::string, RemoteValue> GameDefaults() {
    return {
        {"Free_Rewarded_Limit", std::int64_t{2}},
        {"Interstitial_Cooldown", 30.0},
        {"Is_Event_On", false},
        {"ABTestGroup", std::string("A")},
    };
}

struct Fixture {
    FakeConfigServer server;
    engine::MemoryPreferenceStore store;

    std::unique_ptr<LocalRemoteConfigService> Service(std::string url = {}, std::chrono::milliseconds bound = kPatient) {
        const auto settings = engine::Settings::FromValues({{"remoteConfigUrl", url.empty() ? server.Url() : url}});
        auto service = std::make_unique<LocalRemoteConfigService>(settings, &store, engine::HttpGetLimits{bound});
        service->SetDefaults(GameDefaults());
        return service;
    }
};

// Fetches and polls once a frame until the fetch ends; none if it has not ended after a few seconds.
std::optional<bool> FetchThroughFrames(LocalRemoteConfigService& service) {
    std::optional<bool> result;
    service.Fetch([&](bool ok) { result = ok; });
    for (int frame = 0; !result && frame < 5000; ++frame) {
        service.Poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return result;
}

TEST(RemoteConfigFromAddress, TheServedConfigurationIsTakenAndKept) {
    Fixture f;
    const std::string reply = R"({"Free_Rewarded_Limit": 5, "Is_Event_On": true, "ABTestGroup": "B"})";
    f.server.Serve(reply);
    auto service = f.Service();
    EXPECT_EQ(FetchThroughFrames(*service), std::optional<bool>(true));
    EXPECT_EQ(service->GetLong("Free_Rewarded_Limit"), 2) << "fetched values wait for Activate";
    ASSERT_TRUE(service->Activate());
    EXPECT_EQ(service->GetLong("Free_Rewarded_Limit"), 5);
    EXPECT_TRUE(service->GetBool("Is_Event_On"));
    EXPECT_EQ(service->GetString("ABTestGroup"), "B");
    EXPECT_DOUBLE_EQ(service->GetDouble("Interstitial_Cooldown"), 30.0) << "a key the reply lacks keeps its default";
    EXPECT_EQ(f.store.GetString(LocalRemoteConfigService::kSavedReplyKey, ""), reply);
}

TEST(RemoteConfigFromAddress, TheFrameNeverWaitsForTheServer) {
    Fixture f;
    f.server.Hang();
    const auto settings = engine::Settings::FromValues({{"remoteConfigUrl", f.server.Url()}});
    LocalRemoteConfigService service(settings, &f.store, engine::HttpGetLimits{std::chrono::seconds(20)});
    std::optional<bool> result;
    service.Fetch([&](bool ok) { result = ok; });
    while (f.server.Requests() == 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    for (int frame = 0; frame < 3; ++frame) service.Poll();
    EXPECT_FALSE(result.has_value()) << "the frames went on while the server held the request";
    EXPECT_EQ(service.LastFetchStatus(), FetchStatus::Pending);

    f.server.Release();
    for (int frame = 0; !result && frame < 5000; ++frame) {
        service.Poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_EQ(result, std::optional<bool>(true));
}

struct BadServer {
    const char* what;
    std::function<void(FakeConfigServer&)> behave;
    const char* reason; // in the warning
    std::chrono::milliseconds bound = kPatient;
};

TEST(RemoteConfigFromAddress, AFailingServerLeavesTheKeptOrDefaultValuesAndSaysWhy) {
    constexpr std::size_t kFiftyMegabytes = 50u * 1024 * 1024;
    const BadServer cases[] = {
        {"hangs", [](FakeConfigServer& s) { s.Hang(); }, "no complete reply within 300 ms", kTimeout},
        {"answers 500", [](FakeConfigServer& s) { s.Fail(500); }, "status 500"},
        {"answers 404", [](FakeConfigServer& s) { s.Fail(404); }, "status 404"},
        {"sends garbage", [](FakeConfigServer& s) { s.Serve("<html>oops</html>"); }, "not one flat JSON object"},
        {"sends a nested object", [](FakeConfigServer& s) { s.Serve(R"({"Free_Rewarded_Limit": {"v": 9}})"); },
         "\"Free_Rewarded_Limit\" is an object"},
        {"sends a truncated object", [](FakeConfigServer& s) { s.Serve(R"({"Free_Rewarded_Limit": 9)"); },
         "unexpected end"},
        {"announces 50 MB", [&](FakeConfigServer& s) { s.SendLongBody(kFiftyMegabytes, true); }, "longer than"},
        {"streams 50 MB", [&](FakeConfigServer& s) { s.SendLongBody(kFiftyMegabytes, false); }, "longer than"},
    };
    for (const auto& c : cases) {
        for (const bool kept : {false, true}) {
            SCOPED_TRACE(std::string(c.what) + (kept ? ", with a kept reply" : ", with nothing kept"));
            Fixture f;
            if (kept) f.store.SetString(LocalRemoteConfigService::kSavedReplyKey, R"({"Free_Rewarded_Limit": 7})");
            c.behave(f.server);
            auto service = f.Service({}, c.bound);
            LogCapture log;
            EXPECT_EQ(FetchThroughFrames(*service), std::optional<bool>(false));
            EXPECT_EQ(service->LastFetchStatus(), FetchStatus::Failure);
            EXPECT_FALSE(service->Activate());
            EXPECT_EQ(service->GetLong("Free_Rewarded_Limit"), kept ? 7 : 2);
            EXPECT_EQ(service->GetString("ABTestGroup"), "A");
            EXPECT_NE(log.All().find(f.server.Url()), std::string::npos) << log.All();
            EXPECT_NE(log.All().find(c.reason), std::string::npos) << log.All();
            EXPECT_NE(log.All().find(kept ? "kept from the last successful fetch are in force"
                                          : "the defaults stay in force"),
                      std::string::npos)
                << log.All();
            EXPECT_LT(f.server.LongBytesSent(), kFiftyMegabytes / 2) << "the long body was not read to its end";
            EXPECT_EQ(f.store.GetString(LocalRemoteConfigService::kSavedReplyKey, ""),
                      kept ? R"({"Free_Rewarded_Limit": 7})" : "")
                << "a failed fetch keeps nothing new";
        }
    }
}

TEST(RemoteConfigFromAddress, AValueOfTheWrongKindKeepsItsDefault) {
    Fixture f;
    f.server.Serve(R"({"Free_Rewarded_Limit": "lots", "Interstitial_Cooldown": "45.5", "Is_Event_On": 3,
                       "ABTestGroup": 2, "Unknown_Key": [1]})");
    auto service = f.Service();
    LogCapture log;
    EXPECT_EQ(FetchThroughFrames(*service), std::optional<bool>(false)) << "an array refuses the whole reply";

    f.server.Serve(R"({"Free_Rewarded_Limit": "lots", "Interstitial_Cooldown": "45.5", "Is_Event_On": 3,
                       "ABTestGroup": 2})");
    log.Clear();
    EXPECT_EQ(FetchThroughFrames(*service), std::optional<bool>(true));
    ASSERT_TRUE(service->Activate());
    EXPECT_EQ(service->GetLong("Free_Rewarded_Limit"), 2);
    EXPECT_FALSE(service->GetBool("Is_Event_On"));
    EXPECT_DOUBLE_EQ(service->GetDouble("Interstitial_Cooldown"), 45.5) << "a number in a text fits";
    EXPECT_EQ(service->GetString("ABTestGroup"), "2") << "every value fits a text";
    EXPECT_NE(log.All().find("\"Free_Rewarded_Limit\" is not a whole number; its default stays in force"),
              std::string::npos)
        << log.All();
    EXPECT_NE(log.All().find("\"Is_Event_On\" is not true or false"), std::string::npos) << log.All();
    EXPECT_EQ(log.All().find("lots"), std::string::npos) << "values are never logged: " << log.All();
}

TEST(RemoteConfigFromAddress, ADamagedKeptReplyIsDroppedAndTheDefaultsStay) {
    Fixture f;
    f.store.SetString(LocalRemoteConfigService::kSavedReplyKey, "{\"Free_Rewarded_Limit\": ");
    f.server.Fail(503);
    auto service = f.Service();
    LogCapture log;
    EXPECT_EQ(FetchThroughFrames(*service), std::optional<bool>(false));
    EXPECT_EQ(service->GetLong("Free_Rewarded_Limit"), 2);
    EXPECT_FALSE(f.store.HasKey(LocalRemoteConfigService::kSavedReplyKey));
    EXPECT_NE(log.All().find("the kept reply is damaged"), std::string::npos) << log.All();
}

TEST(RemoteConfigFromAddress, AddressesThatAreNotWebAddressesAreRefusedAndQueriesNeverLogged) {
    const std::pair<const char*, const char*> cases[] = {
        {"ftp://127.0.0.1/config", "only http:// and https://"},
        {"file:///etc/passwd", "only http:// and https://"},
        {"http:///config", "names no host"},
        {"http://127.0.0.1:1/config?apiKey=sekrit-77", "cannot be reached"},
    };
    for (const auto& [url, reason] : cases) {
        SCOPED_TRACE(url);
        Fixture f;
        auto service = f.Service(url);
        LogCapture log;
        EXPECT_EQ(FetchThroughFrames(*service), std::optional<bool>(false));
        EXPECT_NE(log.All().find(reason), std::string::npos) << log.All();
        EXPECT_EQ(log.All().find("sekrit"), std::string::npos) << log.All();
        EXPECT_EQ(log.Count(LogLevel::Error), 0u) << log.All();
    }
}

TEST(RemoteConfigFromAddress, TheAddressGoesBeforeAFile) {
    Fixture f;
    f.server.Serve(R"({"Free_Rewarded_Limit": 5})");
    LogCapture log;
    const auto settings = engine::Settings::FromValues(
        {{"remoteConfigUrl", f.server.Url()}, {"remoteConfigFile", qvtest::services::Fixture("remote_config.json").string()}});
    LocalRemoteConfigService service(settings, &f.store, engine::HttpGetLimits{kPatient});
    EXPECT_NE(log.All().find("the file is not read"), std::string::npos) << log.All();
    EXPECT_EQ(FetchThroughFrames(service), std::optional<bool>(true));
    ASSERT_TRUE(service.Activate());
    EXPECT_EQ(service.GetLong("Free_Rewarded_Limit"), 5);
    EXPECT_FALSE(service.HasKey("Map_Order_List")) << "nothing from the file";
}

// Addresses come from the settings, which anyone can edit: in a log line they are quoted, cut and
// their control characters escaped, as every outside text is.
TEST(RemoteConfigFromAddress, AnAddressOrFileFromTheSettingsIsLoggedOnlyAsAnExcerpt) {
    const std::string tail = "\x1b]0;owned\x07\x1b[2J\r" + std::string(100 * 1024, 'a');
    for (const char* setting : {"remoteConfigUrl", "remoteConfigFile"}) {
        SCOPED_TRACE(setting);
        const std::string value =
            std::string(setting) == "remoteConfigUrl" ? "http://127.0.0.1:1/" + tail : "/no/such/folder/" + tail;
        Fixture f;
        LogCapture log;
        LocalRemoteConfigService service(engine::Settings::FromValues({{setting, value}}), &f.store,
                                         engine::HttpGetLimits{kTimeout});
        service.SetDefaults(GameDefaults());
        EXPECT_EQ(FetchThroughFrames(service), std::optional<bool>(false));
        const std::string all = log.All();
        EXPECT_NE(all.find("\\x1B]0;owned\\x07\\x1B[2J\\r"), std::string::npos) << all.substr(0, 400);
        EXPECT_EQ(all.find_first_of("\x1b\x07\r"), std::string::npos) << "a raw control character";
        EXPECT_LT(all.size(), 2000u) << "the address was logged whole";
    }
}

} // namespace
