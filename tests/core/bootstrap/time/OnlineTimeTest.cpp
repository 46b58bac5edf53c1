#include "OnlineClockFixture.h"

#include "tests/support/FakeTimeServer.h"
#include "core/events/EventManager.h"
#include "engine/store/MemoryPreferenceStore.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using engine::DateTime;
using engine::TimeSpan;
using testing_time::FakeTimeServer;
using testing_time::ServerReply;

const DateTime kServerTime = DateTime::FromUtc(2019, 9, 20, 13, 7, 12, 5'000'000);

class OnlineTimeTest : public OnlineClockFixture {
protected:
    OnlineTimeTest() {
        EventManager::OnOnlineTimeFetched.Subscribe(this, [this](DateTime time) { announced.push_back(time); });
    }
    ~OnlineTimeTest() override { EventManager::OnOnlineTimeFetched.Unsubscribe(this); }

    std::vector<DateTime> announced;
};

TEST_F(OnlineTimeTest, WithoutAServerTheFirstStartRunsOnTheUnbiasedClock) {
    OnlineTime::Init();
    EXPECT_TRUE(OnlineTime::isFetched());
    EXPECT_EQ(OnlineTime::difference(), TimeSpan::Zero());
    EXPECT_EQ(OnlineTime::Now(), unbiased.Now());
    EXPECT_EQ(OnlineTime::time(), DateTime::MinValue());
    EXPECT_TRUE(announced.empty());
}

TEST_F(OnlineTimeTest, AGoodReplySetsAndSavesTheDifferenceOnce) {
    FakeTimeServer server(ServerReply(testing_time::kSampleSeconds, testing_time::kSampleFraction));
    UseServer(server.address());
    OnlineTime::Init();

    const TimeSpan expected = kServerTime - clock.UtcNow();
    EXPECT_EQ(OnlineTime::difference(), expected);
    EXPECT_EQ(globals.lastOnlineTimeDifference, expected);
    EXPECT_EQ(OnlineTime::time(), kServerTime);
    EXPECT_EQ(announced, std::vector<DateTime>{kServerTime});

    clock.AdvanceSeconds(90);
    clock.ShiftWall(TimeSpan::FromDays(-2)); // the user's clock change does not reach the online clock
    EXPECT_EQ(OnlineTime::Now(), kServerTime + TimeSpan::FromSeconds(90));

    OnlineTime::Init(); // one query per run
    EXPECT_EQ(server.requests().size(), 1u);
    EXPECT_EQ(announced.size(), 1u);
}

// Every failure keeps the difference saved by the last run that reached the server.
class OnlineTimeFailure : public OnlineTimeTest, public testing::WithParamInterface<const char*> {};

TEST_P(OnlineTimeFailure, KeepsTheSavedDifference) {
    const std::string kind = GetParam();
    std::optional<FakeTimeServer> server;
    if (kind == "short reply") {
        auto reply = ServerReply(testing_time::kSampleSeconds, 0);
        reply.resize(40);
        server.emplace(reply);
    } else if (kind == "kiss of death") {
        server.emplace(ServerReply(testing_time::kSampleSeconds, 0, 0x24, 0));
    } else if (kind == "zero reply") {
        server.emplace(testing_time::Bytes(48, 0));
    } else if (kind == "unsynchronised") {
        server.emplace(ServerReply(testing_time::kSampleSeconds, 0, 0xE4));
    }
    if (server) {
        UseServer(server->address());
    } else if (kind == "bad address") {
        UseServer("time.example:99999");
    }

    const TimeSpan saved = TimeSpan::FromMinutes(-7);
    globals.lastOnlineTimeDifference = saved;
    OnlineTime::Init();

    EXPECT_TRUE(OnlineTime::isFetched());
    EXPECT_EQ(OnlineTime::difference(), saved);
    EXPECT_EQ(globals.lastOnlineTimeDifference, saved);
    EXPECT_EQ(OnlineTime::Now(), unbiased.Now() + saved);
    EXPECT_TRUE(announced.empty());
    if (server) {
        EXPECT_EQ(server->requests().size(), 1u);
    }
}

INSTANTIATE_TEST_SUITE_P(OnlineTime, OnlineTimeFailure,
                         testing::Values("no server setting", "bad address", "short reply", "kiss of death",
                                         "zero reply", "unsynchronised"),
                         [](const testing::TestParamInfo<const char*>& info) {
                             std::string name;
                             for (const char* c = info.param; *c; ++c)
                                 if (*c != ' ') name += *c;
                             return name;
                         });

// A reply that does not answer our request (a forged one, a day ahead) changes nothing saved.
TEST_F(OnlineTimeTest, AForgedReplyOfADayAheadIsNotTakenForTheTime) {
    testing_time::Bytes forged = ServerReply(testing_time::kSampleSeconds + 86'400, 0);
    FakeTimeServer server({{forged, false}});
    UseServer(server.address());
    const TimeSpan saved = TimeSpan::FromMinutes(3);
    globals.lastOnlineTimeDifference = saved;
    OnlineTime::Init();
    EXPECT_EQ(OnlineTime::difference(), saved);
    EXPECT_TRUE(announced.empty());
}

// After a reboot the device clock is the user's; the server's answer puts the unbiased clock back
// on the saved timeline (server time less the saved difference), and the new anchor is kept.
TEST_F(OnlineTimeTest, AfterARebootTheServersTimeDecidesWhereTheUnbiasedClockGoesOn) {
    engine::MemoryPreferenceStore store;
    PlatformServices services;
    services.unbiasedClock = &unbiased;
    services.settings = nullptr;
    services.store = &store;
    FakeTimeServer server(ServerReply(testing_time::kSampleSeconds, testing_time::kSampleFraction));
    const engine::Settings withServer = engine::Settings::FromValues({{OnlineTime::ServerSetting, server.address()}});
    services.settings = &withServer;
    PlatformServices::Installation installed(&services);

    ASSERT_EQ(unbiased.Restore({clock.UtcNow().Ticks(), "an-earlier-boot", 5.0}), engine::UnbiasedClock::Restored::Rebooted);
    clock.ShiftWall(TimeSpan::FromDays(9)); // the user sets the clock ahead before starting
    const TimeSpan saved = TimeSpan::FromSeconds(-40);
    globals.lastOnlineTimeDifference = saved;
    OnlineTime::Init();

    EXPECT_EQ(unbiased.Now(), kServerTime - saved);
    EXPECT_EQ(OnlineTime::difference(), saved);
    EXPECT_EQ(OnlineTime::Now(), kServerTime);
    EXPECT_EQ(store.GetString("unbiasedClockAnchor", ""), unbiased.CurrentAnchor().ToText());
    EXPECT_FALSE(unbiased.LostSavedTimeline());
}

} // namespace
