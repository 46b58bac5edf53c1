#include "OnlineClockFixture.h"

#include "core/bootstrap/UnbiasedTimerManager.h"
#include "core/bootstrap/UnbiasedTimerObject.h"
#include "core/events/EventManager.h"
#include "engine/core/Scene.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using engine::TimeSpan;

class UnbiasedTimerObjectTest : public OnlineClockFixture {};

TEST_F(UnbiasedTimerObjectTest, StartsElapsedAndRunsOnceCreated) {
    UnbiasedTimerObject countdown("offer");
    EXPECT_EQ(countdown.Status(), UnbiasedTimerStatus::NOT_STARTED);
    EXPECT_TRUE(countdown.IsTimerZero());

    countdown.CreateTimerObject("offer", 90);
    EXPECT_EQ(countdown.Status(), UnbiasedTimerStatus::IN_PROG);
    EXPECT_EQ(countdown.RemainingTimeByTimeSpan(), TimeSpan::FromSeconds(90));
    EXPECT_FLOAT_EQ(countdown.RemainingTimeByFloat(), 90);

    clock.AdvanceSeconds(90);
    EXPECT_TRUE(countdown.IsTimerZero());
    clock.AdvanceSeconds(5);
    EXPECT_EQ(countdown.UnbiasedRemaining(), TimeSpan::FromSeconds(-5));

    countdown.ResetTimer(10);
    EXPECT_EQ(countdown.UnbiasedRemaining(), TimeSpan::FromSeconds(10));
    countdown.StopTimer();
    EXPECT_TRUE(countdown.IsTimerZero());
    EXPECT_EQ(countdown.CountdownTimerFormatted(), "END");
}

TEST_F(UnbiasedTimerObjectTest, TheUsersClockAndZoneDoNotMoveIt) {
    UnbiasedTimerObject countdown;
    countdown.CreateTimerObject("restock", 3600);
    clock.ShiftWall(TimeSpan::FromDays(2));
    clock.SetLocalOffsetMinutes(-300);
    EXPECT_EQ(countdown.UnbiasedRemaining(), TimeSpan::FromHours(1));
    clock.ShiftWall(TimeSpan::FromDays(-5));
    clock.AdvanceSeconds(600);
    EXPECT_EQ(countdown.UnbiasedRemaining(), TimeSpan::FromMinutes(50));
}

TEST_F(UnbiasedTimerObjectTest, FormatsTotalHoursMinutesAndSeconds) {
    struct Case {
        double seconds;
        const char* text;
    };
    for (const Case c : {Case{27 * 3600 + 5 * 60 + 9, "27:05:09"}, Case{59, "0:00:59"}, Case{3600, "1:00:00"},
                         Case{0.5, "0:00:00"}, Case{0, "END"}, Case{-3661, "END"}, Case{250 * 3600, "250:00:00"}}) {
        UnbiasedTimerObject countdown;
        countdown.SetUnbiasedTimerEndTimestamp(OnlineTime::Now().AddSeconds(c.seconds));
        EXPECT_EQ(countdown.CountdownTimerFormatted(), c.text) << c.seconds;
    }
}

// A manager on a scene object, fed through the registration event, with the done notices recorded.
class UnbiasedTimerManagerTest : public OnlineClockFixture {
protected:
    UnbiasedTimerManagerTest() {
        manager.Init(globals);
        EventManager::OnTimerIsDoneForUnbiasedObject.Subscribe(this, [this](UnbiasedTimerObject* item) {
            notices.push_back(item->SaveName());
            if (onNotice) onNotice(*item);
        });
    }
    ~UnbiasedTimerManagerTest() override {
        EventManager::OnTimerIsDoneForUnbiasedObject.Unsubscribe(this);
        scene.DestroyImmediate(object);
    }

    std::shared_ptr<UnbiasedTimerObject> Start(const std::string& name, float seconds) {
        auto countdown = std::make_shared<UnbiasedTimerObject>();
        countdown->CreateTimerObject(name, seconds);
        EventManager::AddUnbiasedTimedObjectToList(countdown.get());
        return countdown;
    }
    // One check: the frames add up to more than 0.2 s (0.125 is exact in binary).
    void Check() {
        manager.Tick(0.125f);
        manager.Tick(0.125f);
    }
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& item : globals.unbiasedTimerList) names.push_back(item->SaveName());
        return names;
    }

    engine::Scene scene;
    engine::GameObject& object = scene.CreateGameObject("game manager");
    UnbiasedTimerManager& manager = object.AddComponent<UnbiasedTimerManager>();
    std::vector<std::string> notices;
    std::function<void(UnbiasedTimerObject&)> onNotice;
};

TEST_F(UnbiasedTimerManagerTest, AnElapsedCountdownIsAnnouncedUntilSeenThenDropped) {
    auto countdown = Start("double xp", 60);
    EXPECT_TRUE(countdown->isOnTimerList);
    Check();
    EXPECT_TRUE(notices.empty());

    clock.AdvanceSeconds(60);
    Check();
    Check();
    EXPECT_EQ(notices, (std::vector<std::string>{"double xp", "double xp"})); // again at every check
    EXPECT_EQ(countdown->Status(), UnbiasedTimerStatus::COMPLETED_AND_SHOWN);

    countdown->SetStatus(UnbiasedTimerStatus::USER_HAS_SEEN);
    Check();
    EXPECT_EQ(notices.size(), 2u);
    EXPECT_TRUE(globals.unbiasedTimerList.empty());
    EXPECT_FALSE(countdown->isOnTimerList);
}

TEST_F(UnbiasedTimerManagerTest, AListenerThatMarksItSeenHearsOfItOnce) {
    onNotice = [](UnbiasedTimerObject& item) { item.SetStatus(UnbiasedTimerStatus::USER_HAS_SEEN); };
    Start("stock", 1);
    clock.AdvanceSeconds(2);
    for (int i = 0; i < 5; ++i) Check();
    EXPECT_EQ(notices, std::vector<std::string>{"stock"});
    EXPECT_TRUE(globals.unbiasedTimerList.empty());
}

TEST_F(UnbiasedTimerManagerTest, ChecksOnlyOnceMoreThanAFifthOfASecondHasGathered) {
    Start("offer", 0);
    manager.Tick(0.2f); // not more than 0.2 s
    EXPECT_TRUE(notices.empty());
    manager.Tick(0.0625f);
    EXPECT_EQ(notices.size(), 1u);
    for (int frame = 0; frame < 16; ++frame) manager.Tick(0.0625f); // a check every 4th frame
    EXPECT_EQ(notices.size(), 5u);
}

TEST_F(UnbiasedTimerManagerTest, MovingTheDeviceClockAheadDoesNotEndACountdown) {
    Start("daily", 3600);
    clock.ShiftWall(TimeSpan::FromDays(1));
    Check();
    EXPECT_TRUE(notices.empty());
    clock.AdvanceSeconds(3600);
    Check();
    EXPECT_EQ(notices, std::vector<std::string>{"daily"});
}

TEST_F(UnbiasedTimerManagerTest, ARegistrationUnderAListedNameKeepsTheListedCountdown) {
    auto listed = Start("offer", 100);
    auto late = std::make_shared<UnbiasedTimerObject>();
    late->CreateTimerObject("offer", 5);

    EXPECT_EQ(manager.Register(late.get()), listed.get()); // the caller adopts the listed one
    EventManager::AddUnbiasedTimedObjectToList(late.get());
    EventManager::AddUnbiasedTimedObjectToList(listed.get());
    EXPECT_EQ(Names(), std::vector<std::string>{"offer"});
    EXPECT_FALSE(late->isOnTimerList);
    EXPECT_EQ(manager.FindAndGetUnbiasedTimerObject("offer"), listed.get());
    EXPECT_EQ(manager.FindAndGetUnbiasedTimerObject("Offer"), nullptr); // ordinal comparison

    Start("", 5); // a nameless countdown is still listed
    EXPECT_EQ(Names(), (std::vector<std::string>{"offer", ""}));
}

TEST_F(UnbiasedTimerManagerTest, ListenersMayRegisterAndMarkCountdownsDuringACheck) {
    auto first = Start("first", 0);
    auto second = Start("second", 0);
    std::shared_ptr<UnbiasedTimerObject> spawned;
    onNotice = [&](UnbiasedTimerObject& item) {
        item.SetStatus(UnbiasedTimerStatus::USER_HAS_SEEN);
        if (!spawned) spawned = Start("spawned", 0); // appended: reached in this same walk
    };
    Check();
    EXPECT_EQ(notices, (std::vector<std::string>{"first", "second", "spawned"}));
    Check(); // the seen ones go, each announced once
    Check();
    EXPECT_EQ(notices.size(), 3u);
    EXPECT_TRUE(globals.unbiasedTimerList.empty());
}

TEST_F(UnbiasedTimerManagerTest, TheLoadedListIsHeldAndSeenEntriesGoOnDisableAndQuit) {
    auto seen = std::make_shared<UnbiasedTimerObject>("seen");
    seen->SetStatus(UnbiasedTimerStatus::USER_HAS_SEEN);
    auto running = std::make_shared<UnbiasedTimerObject>("running");
    running->CreateTimerObject("running", 100);
    globals.unbiasedTimerList = {seen, running};
    manager.Init(globals);
    EXPECT_TRUE(seen->isOnTimerList);
    EXPECT_TRUE(running->isOnTimerList);

    manager.OnApplicationQuit();
    EXPECT_EQ(Names(), std::vector<std::string>{"running"});

    running->SetStatus(UnbiasedTimerStatus::USER_HAS_SEEN);
    object.SetActive(false);
    EXPECT_TRUE(globals.unbiasedTimerList.empty());
    Start("after disable", 10); // no longer served
    EXPECT_TRUE(globals.unbiasedTimerList.empty());
}

} // namespace
