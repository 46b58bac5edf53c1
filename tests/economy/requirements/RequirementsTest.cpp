/*
 * Takes each kind of court requirement through real events and loaded definitions, checking when
 * it turns met, what its listener hears, what its bar shows and what is reported to analytics. A
 * test prepares courts, cards or cash, calls Init with a court index, then changes the state and
 * raises the matching event, since a changed value alone is not noticed. Definitions and event
 * subscriber lists are shared by the whole process, so tests unload the first and unhook from the
 * second. The later tests cover the lists that group requirements per court, the manager that
 * gates a purchase, and loading the lists from content.
 */
#include "core/bootstrap/ReferenceManager.h"
#include "core/data/AllMaps_SO.h"
#include "core/data/AllPlayerCards_SO.h"
#include "core/data/Card_Player_SO.h"
#include "core/data/CurrencyManager_SO.h"
#include "core/data/DataAsset.h"
#include "core/data/EconomyVariables_SO.h"
#include "core/data/GlobalVariablesHolder_SO.h"
#include "core/data/Map_SO.h"
#include "core/data/ShippedContent.h"
#include "core/data/Slot_SO.h"
#include "core/events/EventManager.h"
#include "core/events/UIEventManager.h"
#include "economy/requirements/RequirementsManager.h"
#include "economy/requirements/Requirements.h"
#include "economy/requirements/RequirementsListOfMap_SO.h"
#include "engine/assets/ResourceLoader.h"
#include "engine/core/CallTrace.h"
#include "engine/store/MemoryPreferenceStore.h"
#include "core/text/VDebug.h"
#include "engine/ui/Slider.h"
#include "services/AnalyticsManager.h"
#include "engine/core/Scene.h"
#include "tests/support/ScopedPlatformServices.h"
#include "store/packs/AllPacks_SO.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

// The quest catalogue as the mission requirement reads it: the fixture's missions.
class FixtureQuests final : public MissionCatalogue {
public:
    explicit FixtureQuests(const std::vector<MissionProgress>& missions) : missions_(missions) {}
    std::vector<MissionProgress> Missions() const override { return missions_; }

private:
    // A reference, so a test that reassigns the fixture's vector changes what the next Missions()
    // call returns.
    const std::vector<MissionProgress>& missions_;
};

// The shipped courts and cards with court 0 bought and the rest locked, a device store, the
// analytics front door and a recorder of its reports. Every test reloads the definitions it changed.
class RequirementsTest : public ::testing::Test {
public:
    // Member order matters from here on: services points at the store, analytics lives in the
    // scene and the recording points at the trace, so each must be built after, and destroyed
    // before, what it uses.
    engine::MemoryPreferenceStore store;
    ScopedPlatformServices services{PlatformServices{&store}};
    engine::Scene scene;
    AnalyticsManager& analytics = scene.CreateGameObject("Managers").AddComponent<AnalyticsManager>();
    engine::CallTrace trace;
    engine::CallTrace::Installation recording{&trace};
    ReferenceManager refs;

    void SetUp() override {
        ShippedContent::Use();
        refs.SetGlobalVariables(GlobalVariablesHolder_SO::Instance());
        refs.SetAllPlayerCards(AllPlayerCards_SO::Instance());
        analytics.Init(refs);
        analytics.OnDisable(); // it takes reports but follows no events, so the counts below are the requirements'
        // Slots are locked on court 0 too, so slot counts start from zero whatever the definitions
        // hold.
        for (Map_SO* court : Courts()) {
            court->isUnlocked = court->Index() == 0;
            for (Slot_SO* slot : court->slots) slot->SetLockStatus(LockStatus::LOCKED);
        }
    }
    // Must tolerate definitions that are already unloaded: the table test calls this by hand after
    // its last row, and gtest then calls it again.
    void TearDown() override {
        AllMaps_SO::Unload();
        DataAsset<AllPlayerCards_SO>::Unload();
        DataAsset<AllPacks_SO>::Unload(); // its packs point at the cards
        DataAsset<CurrencyManager_SO>::Unload();
        DataAsset<EconomyVariables_SO>::Unload();
        DataAsset<GlobalVariablesHolder_SO>::Unload();
    }

    // Looked up anew on each call, because a pointer kept across TearDown would belong to the
    // unloaded definitions.
    static const std::vector<Map_SO*>& Courts() { return AllMaps_SO::Instance().Map_SOs(); }
    static Map_SO& Court(int index) { return *Courts()[static_cast<std::size_t>(index)]; }
    // The count is a total from slot 0, not an increment. UnlockSlots(0, 3) followed by
    // UnlockSlots(0, 4) leaves four slots open but announces seven unlocks, so a requirement that
    // counted events instead of slots would fail.
    static void UnlockSlots(int court, int count) {
        for (int i = 0; i < count; ++i) {
            Slot_SO* slot = Court(court).slots[static_cast<std::size_t>(i)];
            slot->SetLockStatus(LockStatus::UNLOCKED);
            EventManager::SlotUnlocked(slot);
        }
    }
    static void LevelCourt(int court, int level) {
        // The state is set before the event, here and in the other helpers, because listeners read
        // it while the event is being raised.
        Court(court).mapLevel.SetValue(level);
        EventManager::CourtLevelUp(&Court(court), level);
    }
    // The first catalogue card of a rarity not yet used.
    Card_Player_SO& NextCard(Rarity rarity) {
        // Skipping used cards gives each Seat or Stars call a card of its own; otherwise a second
        // call would change the first card again and the count would not grow.
        for (Card_Player_SO* card : AllPlayerCards_SO::Instance().PlayerCards())
            if (card->GetRarity() == rarity && std::find(used.begin(), used.end(), card) == used.end()) {
                used.push_back(card);
                return *card;
            }
        throw std::logic_error("no card left");
    }
    void Seat(int court, int slot, Rarity rarity) {
        Slot_SO* seat = Court(court).slots[static_cast<std::size_t>(slot)];
        Card_Player_SO& card = NextCard(rarity);
        seat->AssignedPlayer(&card);
        EventManager::CharacterAssignedToSlot(seat->Id(), card.Id());
    }
    void Stars(Rarity rarity, int stars) {
        Card_Player_SO& card = NextCard(rarity);
        card.StarLevel().SetValue(stars);
        UIEventManager::PlayerStarUp(&card);
    }
    long Reports() const { return std::count(trace.calls.begin(), trace.calls.end(), "AnalyticsManager::LogMapRequirementMet"); }

    // A mission claim: the catalogue's counts change, then the claim is announced.
    void Claim(std::vector<MissionProgress> now) {
        missions = std::move(now);
        EventManager::QuestFinished(nullptr);
    }

    std::vector<Card_Player_SO*> used;
    std::vector<MissionProgress> missions; // the quest catalogue as the mission requirement reads it
    // Bound to missions, so it has to be declared after it; the installation below in turn points
    // at this object.
    FixtureQuests quests{missions};
    MissionCatalogue::Installation questsInstalled{&quests};
};

struct Bar {
    float min, max, value;
};
// Starts from a fresh slider, so nothing carries over from an earlier reading.
Bar Read(RequirementBase_SO& requirement) {
    engine::Slider slider;
    requirement.SetSliderValue(slider);
    return {slider.minValue(), slider.maxValue(), slider.value()};
}

// Each kind: unmet after the start, still unmet after a step that must not count, met after the
// step that does; the bar as it reads once met.
TEST_F(RequirementsTest, EachKindIsMetOnlyWhenItsConditionHolds) {
    struct Case {
        const char* what;
        int mapIndex;
        std::function<std::unique_ptr<RequirementBase_SO>()> make;
        // These are functions because the definitions are reloaded for each row: they must look
        // courts and cards up when they run. The first runs ahead of Init, the other two after it.
        std::function<void(RequirementsTest&)> before, notEnough, enough;
        Bar bar;
    };
    // Both slot rows count the court before the one being bought, so five slots opened on court 2
    // do nothing for court 2. Both are met at five slots, but the first bar runs from 1 to 5 and
    // the second from 0 to 4 with the count less one, so 5 unlocked shows as 4.
    const Case cases[] = {
        {"all slots of the previous court", 1, [] { return std::make_unique<RequirementAllSlotsUnlockedForPreviousCourt>(); },
         [](RequirementsTest&) { UnlockSlots(0, 3); }, [](RequirementsTest&) { UnlockSlots(0, 4); },
         [](RequirementsTest&) { UnlockSlots(0, 5); }, {1, 5, 5}},
        {"slots unlocked, default five", 2, [] { return std::make_unique<RequirementSlotsUnlocked>(); },
         [](RequirementsTest&) { UnlockSlots(1, 3); }, [](RequirementsTest&) { UnlockSlots(2, 5); },
         [](RequirementsTest&) { UnlockSlots(1, 5); }, {0, 4, 4}},
        {"own court level, another court levelling", 2,
         [] {
             auto r = std::make_unique<RequirementCourtLevel>();
             // Court 1 at level 5 is well past 3 but is not the requirement's own court; court 2
             // at exactly 3 is enough.
             r->requiredMapLevel = 3;
             return r;
         },
         [](RequirementsTest&) {}, [](RequirementsTest&) { LevelCourt(1, 5); }, [](RequirementsTest&) { LevelCourt(2, 3); },
         {1, 3, 3}},
        {"every earlier court at level 2", 3,
         [] {
             auto r = std::make_unique<RequirementCourtLevelForAllPreviousCourts>();
             // The bar counts courts, not levels. For index 3 these are courts 0, 1 and 2: court 0
             // at level 2 and court 1 at level 4 make 2 of 3, and court 2 completes it.
             r->courtLevel = 2;
             return r;
         },
         [](RequirementsTest&) { LevelCourt(0, 2); }, [](RequirementsTest&) { LevelCourt(1, 4); },
         [](RequirementsTest&) { LevelCourt(2, 2); }, {0, 3, 3}},
        {"two earlier courts at level 3", 3,
         [] {
             auto r = std::make_unique<RequirementCourtLevelForXPreviousCourts>();
             r->courtLevel = 3;
             // A number of courts, not an index. Court 0 at level 3 and court 1 at level 2 give 1
             // of 2; court 2 at level 4 gives the second.
             r->minimumCourt = 2;
             return r;
         },
         [](RequirementsTest&) {}, [](RequirementsTest&) { LevelCourt(0, 3); LevelCourt(1, 2); },
         [](RequirementsTest&) { LevelCourt(2, 4); }, {0, 2, 2}},
        {"user level from the unlock levels", 2, [] { return std::make_unique<RequirementLevel>(); },
         [](RequirementsTest& t) {
             // Set ahead of Init. The requirement takes its threshold from this table by court
             // index, so 9 is one short and 10 is met.
             EconomyVariables_SO::Instance().mapUnlockLevels.at(2) = 10;
             t.refs.GlobalVariables().Fame().actualLevel = 8;
         },
         [](RequirementsTest& t) {
             t.refs.GlobalVariables().Fame().actualLevel = 9;
             EventManager::LevelIncreased(&t.refs.GlobalVariables().Fame());
         },
         [](RequirementsTest& t) {
             t.refs.GlobalVariables().Fame().actualLevel = 10;
             EventManager::LevelIncreased(&t.refs.GlobalVariables().Fame());
         },
         {1, 10, 10}},
        {"rare players on the previous court, exact rarity", 2,
         [] {
             auto r = std::make_unique<RequirementPlayerRarity>();
             // The rarity must match exactly and the seat must be on court 1: neither the epic
             // there nor the rare on court 0 adds to the first rare, so the count stays at 1 until
             // slot 2 is filled.
             r->playerAmount = 2;
             r->rarity = Rarity::RARE;
             return r;
         },
         [](RequirementsTest& t) { t.Seat(1, 0, Rarity::RARE); },
         [](RequirementsTest& t) { t.Seat(1, 1, Rarity::EPIC); t.Seat(0, 0, Rarity::RARE); },
         [](RequirementsTest& t) { t.Seat(1, 2, Rarity::RARE); }, {0, 2, 2}},
        {"epic players over the earlier courts", 3,
         [] {
             auto r = std::make_unique<RequirementPlayerRarityForAllPreviousCourts>();
             // Seats on courts 0 to 2 are added up. The legendary has the wrong rarity and the
             // epic on court 3 sits on the requirement's own court, so the middle step only moves
             // the count from 1 to 2.
             r->playerAmount = 3;
             r->rarity = Rarity::EPIC;
             return r;
         },
         [](RequirementsTest& t) { t.Seat(0, 0, Rarity::EPIC); },
         [](RequirementsTest& t) { t.Seat(1, 0, Rarity::LEGENDARY); t.Seat(3, 0, Rarity::EPIC); t.Seat(2, 0, Rarity::EPIC); },
         [](RequirementsTest& t) { t.Seat(1, 1, Rarity::EPIC); }, {0, 3, 3}},
        {"rare cards with two stars", 3,
         [] {
             auto r = std::make_unique<RequirementPlayersStarLevel>();
             r->requiredPlayerCount = 3;
             // A minimum, while the rarity is exact: the rare card with three stars counts, the
             // one with one star and the epic with five do not, which leaves 2 of 3.
             r->requiredStarAmount = 2;
             r->rarity = Rarity::RARE;
             return r;
         },
         [](RequirementsTest& t) { t.Stars(Rarity::RARE, 2); },
         [](RequirementsTest& t) { t.Stars(Rarity::RARE, 1); t.Stars(Rarity::EPIC, 5); t.Stars(Rarity::RARE, 3); },
         [](RequirementsTest& t) { t.Stars(Rarity::RARE, 2); }, {0, 3, 3}},
        {"three mission steps claimed", 1,
         [] {
             auto r = std::make_unique<RequirementMission>();
             // {2, 0} counts 1. {4, 2} adds 4 - 1 - 2 = 1, making 2; once one more reward is
             // claimed, {4, 1} adds 2, making 3.
             r->requiredMissionCount = 3;
             return r;
         },
         [](RequirementsTest& t) { t.missions = {{2, 0}}; },
         [](RequirementsTest& t) { t.Claim({{2, 0}, {4, 2}}); }, // the second mission's rewards wait
         [](RequirementsTest& t) { t.Claim({{2, 0}, {4, 1}}); }, {0, 3, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Gtest runs SetUp once per test, not per row, and the rows change shared definitions, so
        // each row resets them itself.
        SetUp();
        auto requirement = c.make();
        requirement->name = "Req";
        std::vector<bool> heard;
        // Attached before Init so that a fulfilment found during Init would be recorded too.
        requirement->Listener([&](bool met) { heard.push_back(met); });
        c.before(*this);
        requirement->Init(refs, c.mapIndex);
        EXPECT_FALSE(requirement->IsRequirementMet());
        c.notEnough(*this);
        EXPECT_FALSE(requirement->IsRequirementMet());
        c.enough(*this);
        EXPECT_TRUE(requirement->IsRequirementMet());
        // Exactly one call: neither the unmet start nor the step that does not count may notify.
        EXPECT_EQ(heard, std::vector<bool>{true});
        const Bar bar = Read(*requirement);
        EXPECT_FLOAT_EQ(bar.min, c.bar.min);
        EXPECT_FLOAT_EQ(bar.max, c.bar.max);
        EXPECT_FLOAT_EQ(bar.value, c.bar.value);
        // The subscriber lists are static and would otherwise outlive the requirement, which is
        // destroyed at the end of the row.
        requirement->RemoveListener();
        TearDown();
        // These cards belong to the catalogue just unloaded; the next row picks from a new one.
        used.clear();
    }
}

// Per mission: the steps passed less the rewards not yet claimed; a count of unclaimed rewards
// below 1 takes nothing off.
TEST_F(RequirementsTest, MissionsCountTheStepsPassedLessTheRewardsToClaim) {
    struct Case {
        std::vector<MissionProgress> missions;
        int count;
    };
    // Steps passed are the first number less one, so {1, 0} counts nothing and {4, 1} gives 4 - 1
    // - 1 = 2. The last case adds 2, 1 and 0.
    const Case cases[] = {{{}, 0}, {{{1, 0}}, 0}, {{{4, 1}}, 2}, {{{3, -1}}, 2}, {{{4, 1}, {2, 0}, {6, 5}}, 3}};
    for (const Case& c : cases) {
        missions = c.missions;
        RequirementMission mission;
        // Out of reach of every case, so the bar shows the bare count and not a completed
        // requirement.
        mission.requiredMissionCount = 10;
        mission.Init(refs, 1);
        EXPECT_EQ(mission.ClaimedMissionCount(), c.count);
        EXPECT_FLOAT_EQ(Read(mission).value, static_cast<float>(c.count));
        mission.RemoveListener();
    }

    RequirementMission none; // no quest catalogue installed: nothing to count
    // Takes the place of the fixture's catalogue for the rest of the test.
    MissionCatalogue::Installation noQuests(nullptr);
    none.Init(refs, 1);
    EXPECT_EQ(none.ClaimedMissionCount(), 0);
    EXPECT_FALSE(none.IsRequirementMet());
    // The 1 is the default number required, which this test leaves unset, not the number claimed.
    EXPECT_EQ(none.LocalizedString(), "Claim 1 missions");
}

TEST_F(RequirementsTest, TheMissionRequirementRecountsWhenShownAndKeepsListeningOnceMet) {
    RequirementMission mission;
    mission.requiredMissionCount = 2;
    mission.Init(refs, 2);
    // Worth 3 - 1 = 2 steps, just what is required, yet the requirement stays unmet until
    // CheckRequirement counts again.
    missions = {{3, 0}}; // claimed while nobody announced it
    EXPECT_FALSE(mission.IsRequirementMet());
    mission.CheckRequirement();
    EXPECT_TRUE(mission.IsRequirementMet());
    // Unlike the slot requirement, which unsubscribes once met, this one stays subscribed until
    // RemoveListener.
    EXPECT_EQ(EventManager::OnQuestFinished.SubscriberCount(), 1u);
    mission.RemoveListener();
    EXPECT_EQ(EventManager::OnQuestFinished.SubscriberCount(), 0u);
}

TEST_F(RequirementsTest, BarsOfUnmetRequirementsShowTheProgress) {
    UnlockSlots(1, 3);
    RequirementSlotsUnlocked slots;
    slots.Init(refs, 2);
    const Bar s = Read(slots);
    EXPECT_FLOAT_EQ(s.max, 4);
    EXPECT_FLOAT_EQ(s.value, 2); // 3 unlocked read as 2 of 4

    LevelCourt(0, 2);
    RequirementCourtLevelForAllPreviousCourts levels;
    levels.courtLevel = 2;
    // Courts 0 to 2 are counted and only court 0 has reached level 2, hence 1 of 3.
    levels.Init(refs, 3);
    const Bar l = Read(levels);
    EXPECT_FLOAT_EQ(l.max, 3);
    EXPECT_FLOAT_EQ(l.value, 1);
}

TEST_F(RequirementsTest, ACardUnlockedByLootCountsForStars) {
    RequirementPlayersStarLevel stars;
    stars.rarity = Rarity::COMMON;
    stars.Init(refs, 1);
    Card_Player_SO& card = NextCard(Rarity::COMMON);
    card.StarLevel().SetValue(1);
    // Not the star-up event that Stars raises: a requirement listening to that one alone would
    // miss this card. One card with one star meets the default amounts.
    EventManager::IncreasePlayerCardAmountByLoot(&card);
    EXPECT_TRUE(stars.IsRequirementMet());
}

TEST_F(RequirementsTest, CashComesAndGoesButIsReportedOnce) {
    EconomyVariables_SO::Instance().mapUnlockPrices.at(2) = 1000000;
    CurrencyManager_SO& currency = CurrencyManager_SO::Instance();
    // Empties the purse first, so the amounts below do not depend on the starting cash.
    currency.SpendCash(currency.TotalCashAmount());
    RequirementCash cash;
    cash.name = "Court 3 Cash";
    std::vector<bool> heard;
    cash.Listener([&](bool met) { heard.push_back(met); });
    cash.Init(refs, 2);
    EXPECT_FALSE(cash.IsRequirementMet());
    EXPECT_TRUE(cash.LocalizedString().empty());

    // Exactly the price is enough. Cash is compared afresh after each change, so this kind can
    // turn unmet again.
    currency.AddCash(1000000);
    EXPECT_TRUE(cash.IsRequirementMet());
    currency.SpendCash(1); // 999,999
    EXPECT_FALSE(cash.IsRequirementMet());
    currency.AddCash(5);
    EXPECT_TRUE(cash.IsRequirementMet());
    // The listener hears each change of state, in both directions.
    EXPECT_EQ(heard, (std::vector<bool>{true, false, true}));
    // A debug build skips the device's once-only guard, so every fulfilment reports; the marker is
    // written in either build.
    EXPECT_EQ(Reports(), VDebug::IsDebugModeEnable() ? 2 : 1);
    // The marker's key is the court index plus one followed by the requirement's name, here 2 + 1
    // and "Court 3 Cash".
    EXPECT_TRUE(store.HasKey("3Court 3 Cash"));
    cash.RemoveListener();
}

TEST_F(RequirementsTest, MetStaysMetWhenTheCountFallsAndTheDeviceReportsOnlyOnce) {
    Seat(1, 0, Rarity::COMMON);
    // Each pass builds a new requirement with the same name while the store stays, so the marker
    // written by the first pass is there for the second.
    for (int start = 0; start < 2; ++start) { // a second start on the same device
        RequirementPlayerRarity rarity;
        rarity.name = "Common Player";
        int heard = 0;
        rarity.Listener([&](bool) { ++heard; });
        rarity.Init(refs, 2);
        ASSERT_TRUE(rarity.IsRequirementMet());
        // The count drops to zero and the event prompts a recount, yet the requirement must stay
        // met and notify nobody again.
        Court(1).slots[0]->AssignedPlayer(nullptr);
        EventManager::CharacterAssignedToSlot(0, 0);
        EXPECT_TRUE(rarity.IsRequirementMet());
        EXPECT_EQ(heard, 1);
        rarity.RemoveListener();
        // Seats the same card again, so the second start also finds the requirement met during
        // Init.
        Court(1).slots[0]->AssignedPlayer(used.back());
    }
    EXPECT_EQ(Reports(), VDebug::IsDebugModeEnable() ? 2 : 1) << "a debug build skips the once-only guard";
}

TEST_F(RequirementsTest, MetAtStartWithoutAListenerIsFine) {
    UnlockSlots(0, 5);
    RequirementAllSlotsUnlockedForPreviousCourt slots; // no row has bound itself yet
    // The condition already holds here, so Init has to cope with having no callback to notify.
    slots.Init(refs, 1);
    EXPECT_TRUE(slots.IsRequirementMet());
    EXPECT_EQ(EventManager::OnSlotUnlocked.SubscriberCount(), 0u); // stopped listening once met
}

TEST_F(RequirementsTest, AnUnlockedCourtsRequirementsAreUnmetAndListenToNothing) {
    Court(2).isUnlocked = true;
    // Enough to meet the requirement by itself, so the unmet result below comes from the court
    // being bought already.
    UnlockSlots(1, 5);
    auto slots = std::make_unique<RequirementSlotsUnlocked>();
    RequirementsListOfMap_SO list;
    list.mapIndex = 2;
    list.requirements.push_back(slots.get());
    list.Init(refs);
    EXPECT_FALSE(slots->IsRequirementMet());
    EXPECT_FALSE(list.IsAllRequirementsCompleted());
    EXPECT_EQ(EventManager::OnSlotUnlocked.SubscriberCount(), 0u);
}

TEST_F(RequirementsTest, TheGateWaitsForCashOnlyOnceTheRestIsMet) {
    EconomyVariables_SO::Instance().mapUnlockPrices.at(1) = 500;
    EconomyVariables_SO::Instance().mapUnlockLevels.at(1) = 3;
    CurrencyManager_SO& currency = CurrencyManager_SO::Instance();
    currency.SpendCash(currency.TotalCashAmount());
    refs.GlobalVariables().Fame().actualLevel = 1;

    RequirementCash cash;
    RequirementLevel level;
    RequirementsListOfMap_SO list;
    list.mapIndex = 1;
    cash.name = "Cash";
    level.name = "Level";
    // The list holds plain pointers and owns nothing, so the requirements are declared before the
    // list and the manager that use them.
    list.requirements = {&cash, &level};
    RequirementsManager manager;
    manager.requirementsOfMaps = {&list};
    manager.Init(refs);

    struct Step {
        int userLevel;
        double cash;
        bool all, exceptCash;
    };
    // Step two has cash above the price of 500 but level 1 of 3, so both answers are false. Step
    // three lacks only cash; step four holds exactly the price.
    const Step steps[] = {{1, 0, false, false}, {1, 600, false, false}, {3, 0, false, true}, {3, 500, true, true}};
    for (const Step& s : steps) {
        refs.GlobalVariables().Fame().actualLevel = s.userLevel;
        EventManager::LevelIncreased(&refs.GlobalVariables().Fame());
        // Spending everything first makes each row's cash absolute. The 600 of step two must be
        // gone in step three, or the full gate would open there.
        currency.SpendCash(currency.TotalCashAmount());
        currency.AddCash(s.cash);
        SCOPED_TRACE(s.cash);
        EXPECT_EQ(manager.IsCourtUnlockable(1), s.all);
        EXPECT_EQ(manager.IsCourtUnlockableExceptCash(1), s.exceptCash);
        EXPECT_EQ(list.IsAllRequirementsExceptCashCompleted(), s.exceptCash);
    }
    EXPECT_FALSE(manager.IsCourtUnlockable(4)); // no list
    // A court without a list yields null, so callers have to check.
    EXPECT_EQ(manager.GetRequirementsByMapIndex(4), nullptr);

    // Must unhook the cash requirement as well, which keeps listening after being met.
    manager.OnDisable();
    EXPECT_EQ(EventManager::OnCashEarned.SubscriberCount(), 0u);
}

TEST_F(RequirementsTest, ABrokenListNamesItsFileAndField) {
    struct Case {
        const char* fixture;
        const char* field;
    };
    const Case cases[] = {{"unknown_kind", "requirements[1].kind"}, {"bad_field", "requirements[0].requiredStarAmount"}};
    for (const Case& c : cases) {
        AllMapRequirements_SO::Unload(); // an earlier test may have loaded the shipped lists
        engine::ResourceLoader::SetDefaultRoot(std::filesystem::path(QV_TEST_FIXTURES) / "requirements" / c.fixture);
        try {
            AllMapRequirements_SO::Instance();
            // Without this, a broken list that loaded quietly would skip the catch block and pass.
            ADD_FAILURE() << c.fixture << " loaded";
        } catch (const std::exception& e) {
            const std::string message = e.what();
            EXPECT_NE(message.find("AllMapRequirements"), std::string::npos) << message;
            EXPECT_NE(message.find(c.field), std::string::npos) << message;
        }
        AllMapRequirements_SO::Unload();
    }
    // The default root is process-wide, so later tests would otherwise load from the last broken
    // fixture.
    ShippedContent::Use();
}

TEST_F(RequirementsTest, TheShippedListsCoverEveryCourtOnce) {
    RequirementsManager manager;
    // No lists were assigned by hand, so Init has to supply the shipped ones.
    manager.Init(refs);
    for (const Map_SO* court : Courts()) {
        const RequirementsListOfMap_SO* list = manager.GetRequirementsByMapIndex(court->Index());
        ASSERT_NE(list, nullptr) << court->courtName;
        // Every court after the first is bought with cash.
        const bool hasCash = std::any_of(list->requirements.begin(), list->requirements.end(),
                                         [](const RequirementBase_SO* r) { return dynamic_cast<const RequirementCash*>(r); });
        EXPECT_EQ(hasCash, court->Index() > 0) << court->courtName;
    }
    // With a list found for every court above, equal sizes rule out duplicates and lists for
    // unknown courts.
    EXPECT_EQ(manager.requirementsOfMaps.size(), Courts().size());
    manager.OnDisable();
    AllMapRequirements_SO::Unload();
}

} // namespace
