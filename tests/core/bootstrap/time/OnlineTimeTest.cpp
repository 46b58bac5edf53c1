#include "OnlineClockFixture.h"

#include "tests/support/FakeTimeServer.h"
#include "core/bootstrap/UnbiasedTimerObject.h"
#include "core/events/EventManager.h"
#include "engine/store/MemoryPreferenceStore.h"

#include <gtest/gtest.h>

#include <memory>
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

    // A first start on a device whose clock reads wallNow: nothing saved yet.
    void ResetForNewRunOn(DateTime wallNow) {
        clock.SetUtcNow(wallNow);
        clock.SetMonotonicSeconds(1000);
        unbiased.AnchorAt(wallNow);
        OnlineTime::ResetForNewRun();
        globals.lastOnlineTimeDifference = {};
        globals.unbiasedTimerList.clear();
    }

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

// The first run of a day: a one-hour offer starts and the game is left, saved. The machine is then
// off, its clock moved three days ahead, and booted again 60 s before the next start.
class RebootedClockTest : public OnlineTimeTest {
protected:
    std::shared_ptr<UnbiasedTimerObject> offer = std::make_shared<UnbiasedTimerObject>("Offer");

    void PlayTheFirstRun() {
        OnlineTime::Init();
        offer->CreateTimerObject("Offer", 3600);
        globals.unbiasedTimerList.push_back(offer);
        clock.AdvanceSeconds(120);
        globals.lastPlayTime = unbiased.Now(); // the quit save
    }
    void Reboot() {
        clock.SetMonotonicSeconds(60);
        clock.ShiftWall(TimeSpan::FromDays(3));
        ASSERT_EQ(unbiased.Restore({unbiased.CurrentAnchor().wallTicks, "an-earlier-boot", 1120.0}),
                  engine::UnbiasedClock::Restored::Rebooted);
        OnlineTime::ResetForNewRun();
    }
};

TEST_F(RebootedClockTest, WithoutAServerTheCountdownAndTheTimeAwayCountOnlyWhatCertainlyPassed) {
    PlayTheFirstRun();
    const DateTime lastPlayed = globals.lastPlayTime;
    Reboot();
    OnlineTime::Init();
    EXPECT_FALSE(offer->IsTimerZero());
    EXPECT_EQ(offer->UnbiasedRemaining(), TimeSpan::FromSeconds(3600 - 120 - 60));
    EXPECT_EQ(unbiased.Now() - lastPlayed, TimeSpan::FromSeconds(60)) << "the boot so far, not three days";
}

// A first run on a clock two days fast, with no server: its moments are two days ahead. The next
// run reaches the server, which shows it; the moments move back by the error, so the offer keeps
// what it had left and the time away stays what it was.
TEST_F(OnlineTimeTest, AnAnswerThatShowsTheClockWasFastMovesTheSavedMomentsBackByTheError) {
    const TimeSpan fast = TimeSpan::FromDays(2);
    for (const bool rebooted : {false, true}) {
        SCOPED_TRACE(rebooted ? "after a reboot" : "in the same boot");
        ResetForNewRunOn(kServerTime + fast);
        auto offer = std::make_shared<UnbiasedTimerObject>("Offer");
        OnlineTime::Init();
        offer->CreateTimerObject("Offer", 3600);
        globals.unbiasedTimerList = {offer};
        globals.lastPlayTime = unbiased.Now();
        const DateTime lastPlayed = globals.lastPlayTime;

        clock.AdvanceSeconds(600);
        if (rebooted) {
            clock.SetMonotonicSeconds(30);
            ASSERT_EQ(unbiased.Restore({lastPlayed.Ticks(), "an-earlier-boot", 5.0}), engine::UnbiasedClock::Restored::Rebooted);
        }
        FakeTimeServer server(ServerReply(testing_time::kSampleSeconds + 600, testing_time::kSampleFraction));
        UseServer(server.address());
        OnlineTime::ResetForNewRun();
        OnlineTime::Init();

        EXPECT_EQ(OnlineTime::Now(), kServerTime + TimeSpan::FromSeconds(600));
        EXPECT_NEAR(offer->UnbiasedRemaining().TotalSeconds(), 3000, 0.01);
        EXPECT_NEAR((unbiased.Now() - globals.lastPlayTime).TotalSeconds(), 600, 0.01);
        UseServer("");
    }
}

} // namespace
