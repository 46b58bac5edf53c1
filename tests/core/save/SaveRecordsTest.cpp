/*
 * Checks how SaveManager turns the JSON records in the preference store into live game state and
 * back into text. A test puts records under their keys, loads them into fresh content, looks at
 * the holders, courts and cards, and often saves again to compare what was written. Two outcomes
 * for bad data run through the tests: a record that cannot be used is copied to a .corrupt key and
 * started afresh, while a member with a range of its own is bounded and the rest of its record
 * kept. The log sink is swapped around loads to count the lines they produce.
 */
#include "tests/core/save/SaveTestSupport.h"

#include "core/bootstrap/UnbiasedTimerObject.h"
#include "core/data/CourtPerkCatalogue.h"
#include "core/save/GlobalGameData.h"
#include "core/save/SerializableDictionary.h"
#include "core/save/TutorialData.h"
#include "core/text/VDebug.h"
#include "core/data/BoosterTimer.h"
#include "economy/perks/Map_PassiveAbility_SO.h"
#include "engine/core/Log.h"

#include <functional>
#include <limits>
#include <vector>

namespace {

using nlohmann::json;
using savetest::SaveStoreTest;

// The remaining-time members of a countdown are written for readers and never read back; they
// follow the clock, so golden comparisons leave them out.
json WithoutRemainingTimes(json record) {
    // A std::function, because the lambda calls itself and needs a name it can capture by
    // reference.
    std::function<void(json&)> strip = [&](json& node) {
        if (node.is_object()) {
            node.erase("RemainingTimeByTimeSpan");
            node.erase("RemainingTimeByFloat");
        }
        // The test for objects and arrays also ends the recursion: iterating a plain JSON value
        // yields that value itself, so strip would call itself on it forever.
        if (node.is_structured())
            for (auto& child : node) strip(child);
    };
    strip(record);
    return record;
}

struct SaveRecordsTest : SaveStoreTest {};

TEST_F(SaveRecordsTest, GoldenRecordsLoadIntoTheLiveStateAndSaveBackAsTheyWere) {
    // Each known key gets its golden record first, so the comparison after the save covers the
    // complete set.
    for (auto key : savetest::kAllKeys) PutGolden(key);
    Load();

    auto& g = GlobalVariablesHolder_SO::Instance();
    EXPECT_EQ(g.level.Value(), 7);
    EXPECT_DOUBLE_EQ(g.XPGainedInCurrentLevel.Value(), 1234.5);
    ASSERT_EQ(g.unbiasedTimerList.size(), 2u);
    EXPECT_EQ(g.unbiasedTimerList[1]->SaveName(), "weeklyOffer");
    EXPECT_EQ(g.unbiasedTimerList[1]->Status(), UnbiasedTimerStatus::USER_HAS_SEEN);
    EXPECT_EQ(g.unbiasedTimerList[1]->UnbiasedTimerEndTimestamp(), engine::DateTime::FromUtc(2026, 1, 5, 9, 0, 0, 1234567));
    EXPECT_EQ(g.lastPlayTime, engine::DateTime::FromUtc(2025, 12, 31, 21, 15, 30, 5000000));
    EXPECT_EQ(g.lastOnlineTimeDifference, engine::TimeSpan::FromSeconds(3.5));
    EXPECT_EQ(g.dunkClickCounter, 150) << "meters load as saved";
    EXPECT_EQ(g.freeStyleClickCounter, 12);
    EXPECT_EQ(g.lastCardUpdatedCounter, 42u);
    EXPECT_FLOAT_EQ(g.musicFXVolumeVariable.Value(), 0.25f);
    EXPECT_FLOAT_EQ(g.TimeSinceFirstSessionStart, 3600.5f);
    ASSERT_NE(g.DoubleXpRewardedPanelData, nullptr);
    EXPECT_EQ(g.DoubleXpRewardedPanelData->rewardedCount, 2);
    EXPECT_FALSE(g.DoubleXpRewardedPanelData->isGoldMode);
    EXPECT_EQ(g.DoubleXpRewardedPanelData->doubleXpBigRewardCooldownTime, nullptr);
    EXPECT_EQ(g.EUState, EUState::EU);
    EXPECT_EQ(g.ConsentState, ConsentState::NotApproved);
    EXPECT_EQ(g._lastRewardedFameLevel, 3);

    EXPECT_EQ(Court(0).mapLevel.Value(), 3);
    EXPECT_EQ(Court(0).upgradeLevels.hoopSubLevel.Value(), 7);
    EXPECT_EQ(Court(0).slots[1]->assignedPlayerId, 7);
    EXPECT_EQ(Court(0).slots[2]->lockStatus, LockStatus::LOCKED_BUT_UNLOCKABLE);
    EXPECT_TRUE(Court(1).isUnlocked);
    EXPECT_FALSE(Court(2).isUnlocked);

    // "0" counts the cards beyond the star: COMMON at star 2 has 5 cards before it.
    EXPECT_EQ(Player(5).cardCount.Value(), 8);
    EXPECT_EQ(Player(5).starLevel.Value(), 2);
    EXPECT_EQ(Player(5).statLevelsSo.speed_Level.Value(), 3);
    EXPECT_EQ(Player(5).statLevelsSo.critical_ActualLevel, 12);
    EXPECT_FLOAT_EQ(Player(5).stamina.Value(), 62.5f);
    EXPECT_EQ(Player(5).newCardIconSeenStatus, SeenStatus::Not_Seen);
    EXPECT_TRUE(Player(5).IsPerkNotificationSeen);
    EXPECT_EQ(Player(7).cardCount.Value(), 1) << "RARE at star 1: the relative count starts after the unlock row";
    EXPECT_EQ(Player(9).lockStatus, LockStatus::LOCKED);

    EXPECT_EQ(AllBoosterCards_SO::Instance().BoosterCards()[0]->cardCount.Value(), 3);
    EXPECT_DOUBLE_EQ(CurrencyManager_SO::Instance().TotalCashAmount(), 15000.75);
    EXPECT_DOUBLE_EQ(CurrencyManager_SO::Instance().TotalGoldAmount(), 320);
    EXPECT_EQ(AnalyticsListenerVariables_SO::Instance().totalCashAnalytics.step, 4);
    ASSERT_NE(g.TutorialData, nullptr);
    EXPECT_EQ(g.TutorialData->tutorialGroupNameAndStateDict.at("FirstBasket"), tutorialState::Completed);
    EXPECT_EQ(SaveManager::QuestData().questVariablesDatas.at(1).currentValue, 40);
    ASSERT_GE(g.activeBoosterTimers.size(), 2u);
    EXPECT_EQ(g.activeBoosterTimers[1]->TimerType(), BoosterTimerType::PlayerBoosterTimer);
    EXPECT_EQ(g.activeBoosterTimers[1]->TargetId(), 7);
    EXPECT_EQ(SaveManager::Dunk().dunkUsageVariables.unusedPlayers, (std::vector<int>{5, 9}));

    // Settles writes still pending from the load, so that the count below shows the flushes of
    // SaveData alone.
    store.Flush();
    const auto flushes = store.FlushCount();
    SaveManager::SaveData();
    EXPECT_EQ(store.FlushCount(), flushes + 1) << "one flush for the whole save";
    for (auto key : savetest::kAllKeys) {
        SCOPED_TRACE(std::string(key));
        const json golden = savetest::ReadFixture("records/" + std::string(key) + ".json");
        // Compared as parsed JSON, so spacing and member order in the fixture files do not matter,
        // but a missing or extra member does.
        EXPECT_EQ(WithoutRemainingTimes(Written(key)), WithoutRemainingTimes(golden));
    }
    // The two members left out of the comparison must still be written, and with the right types;
    // their values depend on the clock and are not checked.
    const json timer = Written(SaveManager::GlobalDataKey)["3"][0];
    EXPECT_TRUE(timer["RemainingTimeByTimeSpan"].is_string());
    EXPECT_TRUE(timer["RemainingTimeByFloat"].is_number());
}

// Saving again writes only the records that changed, and a changed record holds every entry's
// current values: the card that changed with its new ones, the others as they were.
TEST_F(SaveRecordsTest, ASaveAgainWritesWhatChangedWithEveryEntryCurrent) {
    for (auto key : savetest::kAllKeys) PutGolden(key);
    Load();
    SaveManager::SaveData();
    const json before = Written(SaveManager::AllPlayerDataKey);

    // Passing false skips the flush, so a write would remain visible as pending in the store.
    SaveManager::SaveGlobalGameData(false);
    SaveManager::SavePlayerData(false);
    SaveManager::SaveMapData(false);
    EXPECT_FALSE(store.HasPendingWrites()) << "nothing changed, nothing to write";

    Player(5).statLevelsSo.speed_Level.SetValue(4);
    SaveManager::SavePlayerData(false);
    // One pending write although the record holds many cards: the unit of writing is the whole
    // record, not the card or the member.
    EXPECT_EQ(store.PendingWriteCount(), 1u);
    json after = Written(SaveManager::AllPlayerDataKey);
    EXPECT_EQ(after["1"]["5"]["4"], 4);
    // Puts the old value back into the parsed copy. If the copy then equals the earlier record,
    // the speed level was the sole difference.
    after["1"]["5"]["4"] = before["1"]["5"]["4"];
    EXPECT_EQ(after, before) << "every other member and card as it was";

    Player(5).statLevelsSo.speed_Level.SetValue(3);
    SaveManager::SavePlayerData(false);
    // A change taken back must also cancel its pending write. It is not enough to mark a record as
    // changed; its text has to be compared with what was saved.
    EXPECT_FALSE(store.HasPendingWrites()) << "back to the saved values";

    // The courts alike, a seat change included (a member deep inside a court's entry).
    const json courtsBefore = Written(SaveManager::AllMapDataKey);
    // Changes two members at different depths: "8" directly in the court's entry, from the golden
    // 7 to 8, and "1" in the first entry of its slot list "10". Change detection that looked at
    // the top level alone would miss the seat.
    Court(0).upgradeLevels.hoopSubLevel.SetValue(Court(0).upgradeLevels.hoopSubLevel.Value() + 1);
    Court(0).slots.at(0)->assignedPlayerId = 7;
    SaveManager::SaveMapData(false);
    EXPECT_EQ(store.PendingWriteCount(), 1u);
    json courtsAfter = Written(SaveManager::AllMapDataKey);
    EXPECT_EQ(courtsAfter["1"]["0"]["8"], courtsBefore["1"]["0"]["8"].get<int>() + 1);
    EXPECT_EQ(courtsAfter["1"]["0"]["10"][0]["1"], 7);
    courtsAfter["1"]["0"]["8"] = courtsBefore["1"]["0"]["8"];
    courtsAfter["1"]["0"]["10"][0]["1"] = courtsBefore["1"]["0"]["10"][0]["1"];
    EXPECT_EQ(courtsAfter, courtsBefore) << "every other member and court as it was";
}

// The global record's fixed members and load adjustments.
TEST_F(SaveRecordsTest, GlobalRecordApplyRules) {
    // Each case stores one global record, loads it and saves it again. The check receives both the
    // live holder and the record as written, so it can tell a rule applied on load from one
    // applied on save.
    struct Case {
        const char* name;
        json stored;
        std::function<void(const GlobalVariablesHolder_SO&, const json& written)> check;
    };
    const std::vector<Case> cases = {
        {"fixed members are written as constants", json{{"9", false}, {"10", 5}, {"33", true}},
         [](const auto& g, const json& w) {
             // The stored record holds the opposite or another value for these three, so an echo
             // of the stored members would fail.
             EXPECT_EQ(w["9"], true);
             EXPECT_EQ(w["10"], 1);
             EXPECT_EQ(w["33"], false);
             EXPECT_FALSE(g.isSwipeActive.Value());
         }},
        {"meters of 0 stay 0", json{{"12", 0}, {"34", 0}},
         [](const auto& g, const json&) {
             // Zero is a saved value like any other here and must not be taken for a missing
             // member.
             EXPECT_EQ(g.dunkClickCounter, 0);
             EXPECT_EQ(g.freeStyleClickCounter, 0);
         }},
        {"missing members keep the constructor values", json::object(),
         [](const auto& g, const json& w) {
             EXPECT_EQ(g.level.Value(), 1);
             EXPECT_FLOAT_EQ(g.soundFXVolumeVariable.Value(), 1.0f);
             EXPECT_FLOAT_EQ(g.musicFXVolumeVariable.Value(), 0.7f);
             // A float widened to double would print as 0.699999988079071, so the text itself is
             // compared and not the number.
             EXPECT_EQ(w["20"].dump(), "0.7") << "floats in their shortest form";
             EXPECT_EQ(g.qualityVariable.Value(), 1);
             EXPECT_EQ(g.lastOfferMapIndex, -1);
             EXPECT_EQ(g._lastRewardedFameLevel, 1);
             ASSERT_NE(g.DoubleXpRewardedPanelData, nullptr);
             EXPECT_EQ(g.DoubleXpRewardedPanelData->doubleXpStartTime, engine::DateTime::MaxValue());
         }},
        {"an out-of-range region counts as unknown", json{{"29", 7}, {"30", -1}},
         [](const auto& g, const json&) {
             // The stored 7 and -1 are turned into Unknown on load and do not make the record
             // unreadable, as the check for the .corrupt key after each case confirms.
             EXPECT_EQ(g.EUState, EUState::Unknown);
             EXPECT_EQ(g.ConsentState, ConsentState::Unknown);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        store.DeleteKey(SaveManager::GlobalDataKey);
        Put(SaveManager::GlobalDataKey, c.stored);
        Load();
        SaveManager::SaveGlobalGameData(false);
        c.check(GlobalVariablesHolder_SO::Instance(), Written(SaveManager::GlobalDataKey));
        EXPECT_FALSE(store.HasKey("globalData.corrupt"));
    }
}

TEST_F(SaveRecordsTest, AFreshDeviceUnlocksTheFirstCourtWithItsFirstSlotAndWritesNothing) {
    Load();
    EXPECT_TRUE(Court(0).isUnlocked);
    EXPECT_EQ(Court(0).slots[0]->lockStatus, LockStatus::UNLOCKED);
    EXPECT_EQ(Court(0).slots[1]->lockStatus, LockStatus::LOCKED);
    EXPECT_FALSE(Court(1).isUnlocked);
    EXPECT_EQ(Player(5).starLevel.Value(), 0);
    EXPECT_FLOAT_EQ(Player(5).stamina.Value(), 100.0f);
    // Defaults live in memory until something saves them; loading by itself must leave an empty
    // store empty.
    for (auto key : savetest::kAllKeys) EXPECT_FALSE(store.HasKey(key)) << key;
}

// Each broken record is set aside and started afresh; every other record still loads.
TEST_F(SaveRecordsTest, ABrokenRecordIsKeptAsideAndReplacedByFreshValues) {
    struct Case {
        std::string_view key;
        std::string text;
        std::function<void()> checkFresh;
    };
    // The kinds of damage differ: text cut off midway, a string or a boolean where a number
    // belongs, a slot status outside its enum, a court id that is no number, an array in place of
    // the record, and a text inside a list of ids. Syntax errors and wrong values must end the
    // same way.
    const std::vector<Case> cases = {
        {SaveManager::GlobalDataKey, "{\"1\": 7, \"2\": ", [] { EXPECT_EQ(GlobalVariablesHolder_SO::Instance().level.Value(), 1); }},
        {SaveManager::GlobalDataKey, R"({"1": "seven"})", [] { EXPECT_EQ(GlobalVariablesHolder_SO::Instance().level.Value(), 1); }},
        {SaveManager::AllMapDataKey, R"({"1": {"0": {"10": [{"2": 9}]}}})", [] { EXPECT_EQ(Court(0).mapLevel.Value(), 1); }},
        {SaveManager::AllMapDataKey, R"({"1": {"first": {}}})", [] { EXPECT_FALSE(Court(1).isUnlocked); }},
        {SaveManager::AllPlayerDataKey, R"([1, 2])", [] { EXPECT_EQ(Player(5).starLevel.Value(), 0); }},
        {SaveManager::CurrencyDataKey, R"({"1": true})", [] { EXPECT_DOUBLE_EQ(CurrencyManager_SO::Instance().TotalCashAmount(), 0); }},
        {SaveManager::TutorialDataKey, R"({"2": {"A": 12}})",
         [] { EXPECT_TRUE(GlobalVariablesHolder_SO::Instance().TutorialData->tutorialGroupNameAndStateDict.empty()); }},
        {SaveManager::DunkDataKey, R"({"1": {"1": [1, "x"]}})", [] { EXPECT_TRUE(SaveManager::Dunk().dunkUsageVariables.unusedDunks.empty()); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " = " + c.text);
        // Restores the full golden set in each round, which also overwrites the record damaged by
        // the round before.
        for (auto key : savetest::kAllKeys) PutGolden(key);
        store.SetString(c.key, c.text);
        std::vector<std::string> errors;
        auto previousSink = engine::Log::SetSink([&](engine::LogLevel level, std::string_view line) {
            if (level == engine::LogLevel::Error) errors.emplace_back(line);
        });
        Load();
        // Put back before the ASSERT below can leave the test, because the sink refers to the
        // local errors vector.
        engine::Log::SetSink(previousSink);

        // The copy holds the damaged text unchanged, not a repaired or re-serialized form.
        EXPECT_EQ(store.GetString(std::string(c.key) + ".corrupt", ""), c.text);
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_NE(errors[0].find(c.key), std::string::npos);
        c.checkFresh();
        // The others loaded (one value from each of two other records).
        if (c.key != SaveManager::CurrencyDataKey) {
            // The golden gold amount proves that the currency record loaded. It is skipped when
            // that record is the damaged one, and the player check below works alike.
            EXPECT_DOUBLE_EQ(CurrencyManager_SO::Instance().TotalGoldAmount(), 320);
        }
        if (c.key != SaveManager::AllPlayerDataKey) {
            EXPECT_EQ(Player(5).starLevel.Value(), 2);
        }
        // Several cases damage the same key. With the old copy left in place, the next one would
        // go to a numbered key beside it and the check above would read the earlier text.
        store.DeleteKey(std::string(c.key) + ".corrupt");
    }
}

TEST_F(SaveRecordsTest, ARecordKeyHoldingANumberIsSetAsideToo) {
    // The key exists but holds an integer, so there is no text to parse. That must count as damage
    // and not as a missing record.
    store.SetInt(SaveManager::CurrencyDataKey, 5);
    Load();
    EXPECT_TRUE(store.HasKey("currencyData.corrupt"));
    EXPECT_DOUBLE_EQ(CurrencyManager_SO::Instance().TotalCashAmount(), 0);
}

TEST_F(SaveRecordsTest, UnknownIdsAreSkippedAndTheRestLoads) {
    // Each record pairs an id found in no catalogue (9, 999, 404) with a known one (1, 7, 12), so
    // skipping the first kind can be told from dropping the record.
    Put(SaveManager::AllMapDataKey, json{{"1", {{"9", {{"2", 4}}}, {"1", {{"2", 5}}}}}});
    Put(SaveManager::AllPlayerDataKey, json{{"1", {{"999", {{"2", 3}}}, {"7", {{"2", 2}}}}}});
    Put(SaveManager::AllBoosterDataKey, json{{"1", {{"404", {{"1", 8}}}, {"12", {{"1", 6}}}}}});
    std::vector<std::string> errors;
    auto previousSink = engine::Log::SetSink([&](engine::LogLevel level, std::string_view line) {
        if (level == engine::LogLevel::Error) errors.emplace_back(line);
    });
    Load();
    engine::Log::SetSink(previousSink);
    std::vector<std::string> expected{"Save den gelen 9 ID'li mapa bulunamadı"};
    if (VDebug::IsDebugModeEnable()) { // the developer lines of a debug build
        expected.push_back("VDebug Error: Save den gelen 999 ID'li player oyunda bulunamadı");
        expected.push_back("VDebug Error: Save den gelen 404 ID'li booster oyunda bulunamadı");
    }
    // The whole list is compared, which also fixes the order in which the records are applied:
    // courts, players, boosters. The court line is expected in each build, the other two just when
    // debug mode is on.
    EXPECT_EQ(errors, expected);
    EXPECT_EQ(Court(1).mapLevel.Value(), 5);
    EXPECT_EQ(Player(7).starLevel.Value(), 2);
    EXPECT_EQ(AllBoosterCards_SO::Instance().BoosterCards()[1]->cardCount.Value(), 6);
    EXPECT_FALSE(store.HasKey("allPlayerData.corrupt"));
}

TEST_F(SaveRecordsTest, ACourtAddedToTheContentLaterKeepsItsValuesAndIsSavedNext) {
    Put(SaveManager::AllMapDataKey, savetest::ReadFixture("cases/allMapData_court_added_later.json"));
    Load();
    EXPECT_FALSE(Court(2).isUnlocked);
    EXPECT_EQ(Court(2).slots[0]->lockStatus, LockStatus::LOCKED);
    // The save goes through the live courts and not the loaded text, which is how the court
    // missing from the record gets its entry.
    SaveManager::SaveMapData(false);
    const json written = Written(SaveManager::AllMapDataKey)["1"];
    ASSERT_TRUE(written.contains("2"));
    EXPECT_EQ(written["2"]["1"], false);
    EXPECT_EQ(written["2"]["10"].size(), 5u);
    EXPECT_EQ(written["0"]["11"], (json{4, 6})) << "perk ids are kept";
}

// The court perks the economy would hold, found by id.
struct PerksById final : CourtPerkCatalogue {
    std::vector<Map_PassiveAbilityBase_SO*> perks;
    int IdOf(const Map_PassiveAbilityBase_SO& perk) const override { return perk.Id(); }
    Map_PassiveAbilityBase_SO* PerkById(int id) const override {
        for (Map_PassiveAbilityBase_SO* perk : perks)
            if (perk->Id() == id) return perk;
        // Null stands for an unknown id; this is the answer that the saved id 404 gets in the test
        // below.
        return nullptr;
    }
};

TEST_F(SaveRecordsTest, SavedCourtPerksComeBackByIdPositionByPositionAndAreSavedAsTheCourtHoldsThem) {
    Map_PassiveAbility_DirectBonus_SO a, b, c;
    a.SetId(1), b.SetId(4), c.SetId(6);
    PerksById catalogue;
    catalogue.perks = {&a, &b, &c};
    // Lasts to the end of the test. It is declared after the catalogue it points to and is
    // therefore removed before the catalogue is destroyed.
    const CourtPerkCatalogue::Installation installed(&catalogue);
    // Saved: a reroll put perk 4 first; 404 is no perk (content that dropped it); the list is short.
    Put(SaveManager::AllMapDataKey, json{{"1", {{"0", {{"11", {4, 404}}}}}}});
    std::vector<std::string> errors;
    auto previousSink = engine::Log::SetSink([&](engine::LogLevel level, std::string_view line) {
        if (level == engine::LogLevel::Error) errors.emplace_back(line);
    });
    // Does the steps of a load by hand, because the court's perks have to be set after the content
    // exists and before Init applies the saved ids to them.
    UseContent();
    Court(0).passiveAbilities = {&a, &a, &c}; // as the court's position gives them
    saveManager = std::make_unique<SaveManager>();
    saveManager->Init(refs);
    engine::Log::SetSink(previousSink);

    std::vector<int> ids;
    for (const Map_PassiveAbilityBase_SO* perk : Court(0).passiveAbilities) ids.push_back(perk->Id());
    // Position by position: 4 is found and replaces the first perk, 404 is unknown so the second
    // stays 1, and the record has no third entry so the last stays 6.
    EXPECT_EQ(ids, (std::vector<int>{4, 1, 6})) << "an unknown id and the positions past the record keep their perks";
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("404"), std::string::npos) << errors[0];
    SaveManager::SaveMapData(false);
    // The saved list follows the perks in place, so 404 disappears and the list regains its full
    // length of three.
    EXPECT_EQ(Written(SaveManager::AllMapDataKey)["1"]["0"]["11"], (json{4, 1, 6}));
}

TEST_F(SaveRecordsTest, AShorterSlotListLoadsAsFarAsItGoes) {
    Put(SaveManager::AllMapDataKey, json{{"1", {{"1", {{"10", {{{"1", 5}, {"2", 2}}}}}}}}});
    Load();
    EXPECT_EQ(Court(1).slots[0]->assignedPlayerId, 5);
    // The record has one slot entry. The second slot is past its end and keeps -1, no player.
    EXPECT_EQ(Court(1).slots[1]->assignedPlayerId, -1);
}

TEST_F(SaveRecordsTest, EmptyDictionaryRecordsAreNeverWritten) {
    Put(SaveManager::AllMapDataKey, savetest::ReadFixture("records/allMapData.json"));
    Load();
    // Leaves nothing pending, so the flush count taken next can move only if the save below
    // flushes.
    store.Flush();
    const std::string before = store.GetString(SaveManager::AllMapDataKey, "");
    const auto flushes = store.FlushCount();

    // A reference to the shared catalogue, emptied for one save and then refilled from the copy,
    // since the full save further down works on the same courts.
    auto& courts = AllMaps_SO::Instance().map_SOs;
    const auto kept = courts;
    courts.clear();
    // Even with a flush asked for, an empty court list must not replace a good record: both the
    // write and the flush are left out.
    SaveManager::SaveMapData(true);
    courts = kept;
    EXPECT_EQ(store.GetString(SaveManager::AllMapDataKey, ""), before);
    EXPECT_EQ(store.FlushCount(), flushes) << "no flush either";

    // On a fresh device there are no quests or guaranteed packs yet.
    SaveManager::SaveData();
    EXPECT_FALSE(store.HasKey(SaveManager::AllQuestDataKey));
    EXPECT_FALSE(store.HasKey(SaveManager::AllGuaranteePacketDataKey));
    EXPECT_TRUE(store.HasFlushedKey(SaveManager::StockDataKey));
}

TEST_F(SaveRecordsTest, TheOldTutorialFormIsMigratedOnce) {
    Put(SaveManager::TutorialDataKey, json{{"1", {{"A", true}, {"B", false}}}, {"2", {{"A", 1}, {"C", 2}}}, {"3", 4}});
    Load();
    auto tutorial = GlobalVariablesHolder_SO::Instance().TutorialData;
    ASSERT_NE(tutorial, nullptr);
    // The old flags in "1" decide the result: true becomes Completed and false NotStarted. The
    // states already in "2" are replaced, not merged, which is why "C" is gone.
    EXPECT_EQ(tutorial->tutorialGroupNameAndStateDict, (std::map<std::string, int>{{"A", tutorialState::Completed}, {"B", tutorialState::NotStarted}}));
    EXPECT_EQ(tutorial->PlayerUpgradeCount, 4);

    tutorial->tutorialGroupNameAndStateDict["B"] = tutorialState::Completed;
    SaveManager::SaveTutorialData(true);
    // Writing null here is what makes the migration happen once. If the old flags stayed, the next
    // load would read "B" as false again and undo the progress set above.
    EXPECT_TRUE(Written(SaveManager::TutorialDataKey)["1"].is_null());
    Load();
    EXPECT_EQ(GlobalVariablesHolder_SO::Instance().TutorialData->tutorialGroupNameAndStateDict.at("B"), tutorialState::Completed)
        << "progress made after the migration survives the next start";
}

TEST_F(SaveRecordsTest, BoosterTimersOfAnUnknownKindAreNotRestored) {
    Put(SaveManager::BoosterActiveTimerDataKey, json{{"1", {{{"tp", 5}, {"id", 1}}, {{"tp", 1}, {"id", 7}, {"2", 12}}}}});
    Load();
    const auto& timers = GlobalVariablesHolder_SO::Instance().activeBoosterTimers;
    // The entry with kind 5 leaves no empty place behind; the player booster saved second becomes
    // the first timer.
    ASSERT_EQ(timers.size(), 1u);
    EXPECT_EQ(timers[0]->TimerType(), BoosterTimerType::PlayerBoosterTimer);
    EXPECT_EQ(timers[0]->TargetId(), 7);
}

TEST_F(SaveRecordsTest, PlainPreferenceValues) {
    EXPECT_EQ(SaveManager::SessionCount(), 1);
    EXPECT_EQ(SaveManager::LastNewCourtOfferCourtIndex(), 0);
    EXPECT_EQ(SaveManager::LastNewCourtOfferSlotIndex(), -1);
    EXPECT_FALSE(SaveManager::IsTutorialComplete());
    // This overload is the setter: true stores 1, while false deletes the key and does not store
    // 0.
    SaveManager::IsTutorialComplete(true);
    EXPECT_EQ(store.GetInt("tutorial_end", 0), 1);
    SaveManager::IsTutorialComplete(false);
    EXPECT_FALSE(store.HasKey("tutorial_end"));
    EXPECT_FALSE(SaveManager::IsTutorialComplete());
}

TEST(SaveSerializableDictionary, PairsUpToTheShorterListAndTheLaterKeyWins) {
    struct Case {
        std::vector<char> keys;
        std::vector<int> values;
        std::map<char, int> expected;
    };
    for (const auto& c : std::vector<Case>{{{'a', 'b', 'a'}, {1, 2, 3}, {{'a', 3}, {'b', 2}}},
                                           {{'a', 'b'}, {1}, {{'a', 1}}},
                                           {{}, {1, 2}, {}}}) {
        SerializableDictionary<char, int> dictionary;
        // An entry from before the rebuild. It is in none of the expected maps, so
        // OnAfterDeserialize has to clear the dictionary first.
        dictionary[{'z'}] = 9;
        dictionary.keyData = c.keys;
        dictionary.valueData = c.values;
        // Pairs keys and values by position. For a, b, a with 1, 2, 3 the second a overwrites 1
        // with 3. For a, b with the single value 1, b has no partner and is dropped.
        dictionary.OnAfterDeserialize();
        // Viewed as the plain map, so the two serialization lists take no part in the comparison.
        const std::map<char, int>& rebuilt = dictionary;
        EXPECT_EQ(rebuilt, c.expected);
    }
    SerializableDictionary<char, int> dictionary;
    dictionary['b'] = 2;
    dictionary['a'] = 1;
    dictionary.OnBeforeSerialize();
    // The keys were added as b, then a; the lists come out in the sorted order of the map, with
    // each value at the position of its key.
    EXPECT_EQ(dictionary.keyData, (std::vector<char>{'a', 'b'}));
    EXPECT_EQ(dictionary.valueData, (std::vector<int>{1, 2}));
}

} // namespace

namespace {

using nlohmann::json;
using savetest::SaveStoreTest;

struct SaveRangesTest : SaveStoreTest {};

// A well-formed record with a value the catalogues do not allow is set aside like a broken one.
TEST_F(SaveRangesTest, AValueOutOfRangeSetsItsRecordAsideAndStartsItAfresh) {
    // Both base records are valid as they stand and load at the end of the test. What sets a
    // case's record aside is therefore the one member changed in it.
    const json court = {{"1", true}, {"3", 2}, {"6", 3}};
    const json player = {{"2", 2}, {"3", 2}, {"7", 3}, {"11", 28}, {"18", 2}};
    // Takes the record by value, so each call changes a copy and the base record stays as it is
    // for the next case.
    const auto with = [](json record, const char* member, json value) {
        record[member] = std::move(value);
        return record;
    };
    struct Case {
        std::string_view key;
        json record;
    };
    const std::vector<Case> cases = {
        {SaveManager::AllMapDataKey, {{"1", {{"0", with(court, "3", 5)}}}}},  // four part levels in the table
        {SaveManager::AllMapDataKey, {{"1", {{"0", with(court, "5", 0)}}}}},
        {SaveManager::AllMapDataKey, {{"1", {{"0", with(court, "6", 11)}}}}}, // ten sub-levels at level 2
        {SaveManager::AllMapDataKey, {{"1", {{"0", with(court, "10", json::array({{{"1", 999}, {"2", 2}}}))}}}}},
        {SaveManager::AllPlayerDataKey, {{"1", {{"5", with(player, "2", 4)}}}}},  // a common card has 3 stars
        {SaveManager::AllPlayerDataKey, {{"1", {{"5", with(player, "2", -1)}}}}},
        {SaveManager::AllPlayerDataKey, {{"1", {{"5", with(player, "4", 10)}}}}}, // the cap at star 2 is 9
        {SaveManager::AllPlayerDataKey, {{"1", {{"5", with(player, "8", 8)}}}}},  // speed has 7 sub-levels
        {SaveManager::GlobalDataKey, {{"1", 0}, {"20", 0.5}}}, // no user level below 1
        {SaveManager::BoosterActiveTimerDataKey, {{"1", {{{"tp", 2}, {"id", 0}, {"2", 99}, {"3", 60}}}}}},
        {SaveManager::BoosterCooldownTimerDataKey, {{"1", {{{"tp", 1}, {"id", 8}, {"2", 11}, {"3", 60}}}}}},
        {SaveManager::CurrencyDataKey, {{"1", -10.0}, {"2", 5.0}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " = " + c.record.dump());
        // Removes what other cases stored, so that any value found after the load other than a
        // fresh one must come from the record under test.
        for (auto key : savetest::kAllKeys) store.DeleteKey(key);
        store.DeleteKey(std::string(c.key) + ".corrupt");
        Put(c.key, c.record);
        std::vector<std::string> errors;
        auto previousSink = engine::Log::SetSink([&](engine::LogLevel level, std::string_view line) {
            if (level == engine::LogLevel::Error) errors.emplace_back(line);
        });
        Load();
        engine::Log::SetSink(previousSink);
        EXPECT_EQ(store.GetString(std::string(c.key) + ".corrupt", ""), c.record.dump());
        ASSERT_EQ(errors.size(), 1u);
        // The key is searched for with its quotes, so a longer key that merely contains it would
        // not match.
        EXPECT_NE(errors[0].find("\"" + std::string(c.key) + "\" cannot be read"), std::string::npos) << errors[0];
        EXPECT_EQ(Court(0).upgradeLevels.floorLevel.Value(), 1);
        EXPECT_EQ(Player(5).starLevel.Value(), 0);
        EXPECT_EQ(GlobalVariablesHolder_SO::Instance().level.Value(), 1);
        // The currency case stores a valid 5 gold beside -10 cash. Finding 0 shows that the whole
        // record starts afresh and its good members are not rescued.
        EXPECT_DOUBLE_EQ(CurrencyManager_SO::Instance().TotalGoldAmount(), 0);
    }
    // The same values in range load.
    Put(SaveManager::AllMapDataKey, {{"1", {{"0", with(court, "10", json::array({{{"1", 7}, {"2", 2}}}))}}}});
    Put(SaveManager::AllPlayerDataKey, {{"1", {{"5", player}}}});
    Load();
    EXPECT_EQ(Court(0).upgradeLevels.floorLevel.Value(), 2);
    EXPECT_EQ(Player(5).starLevel.Value(), 2);
}

// A member with a range of its own is brought into it, and the rest of its record loads as saved.
TEST_F(SaveRangesTest, AMemberWithARangeOfItsOwnIsBoundedAndItsRecordLoads) {
    const json player = {{"2", 2}, {"3", 2}, {"7", 3}, {"11", 28}, {"18", 2}};
    // Each load brings a fresh holder, so it is looked up after the load.
    const auto g = [] -> const GlobalVariablesHolder_SO& { return GlobalVariablesHolder_SO::Instance(); };
    constexpr int kMax = std::numeric_limits<int>::max();
    // Unlike the cases of the test before, these hold values that can be brought to a sensible
    // limit or fallback, so the neighbours in the same record must survive.
    const struct {
        std::string_view key;
        json record;
        std::function<void()> check;
    } cases[] = {
        {SaveManager::GlobalDataKey, {{"1", 15}, {"19", 1.5}, {"20", -0.5}}, [&] {
             EXPECT_EQ(g().level.Value(), 15) << "the level is kept";
             EXPECT_EQ(g().soundFXVolumeVariable.Value(), 1.0f);
             EXPECT_EQ(g().musicFXVolumeVariable.Value(), 0.0f);
         }},
        {SaveManager::GlobalDataKey, {{"1", 15}, {"11", 3}, {"28", 7}}, [&] { // three courts: indexes 0 to 2
             EXPECT_EQ(g().level.Value(), 15);
             // An index past the last court is not cut to 2: the active court falls back to the
             // first, and the offer index to -1.
             EXPECT_EQ(g().lastActiveMapIndex, 0);
             EXPECT_EQ(g().lastOfferMapIndex, -1);
         }},
        {SaveManager::GlobalDataKey, {{"1", kMax}, {"12", kMax}, {"14", 4294967295u}}, [&] {
             EXPECT_EQ(g().level.Value(), savejson::kMostCount);
             EXPECT_EQ(g().dunkClickCounter, savejson::kMostCount);
             // The stored 4294967295 is the largest 32-bit unsigned value and does not fit an int;
             // it must end at the shared limit and not wrap to a negative number.
             EXPECT_EQ(g().lastCardUpdatedCounter, static_cast<unsigned>(savejson::kMostCount));
         }},
        {SaveManager::AllPlayerDataKey, {{"1", {{"5", [&] { json p = player; p["17"] = 150; p["0"] = kMax; return p; }()}}}}, [] {
             EXPECT_EQ(Player(5).starLevel.Value(), 2);
             EXPECT_EQ(Player(5).stamina.Value(), 100.0f);
             // The stored count is relative to the star, so the star's own cards are added after
             // the limit was applied. The total may therefore end a little above kMostCount, and
             // 1000 leaves room for that.
             EXPECT_LE(Player(5).cardCount.Value(), savejson::kMostCount + 1000);
         }},
        {SaveManager::AllBoosterDataKey, {{"1", {{"11", {{"1", -2}}}, {"12", {{"1", kMax}}}}}}, [] {
             // A negative count is raised to 0, while the oversized one beside it is cut to the
             // limit.
             EXPECT_EQ(AllBoosterCards_SO::Instance().BoosterCards()[0]->cardCount.Value(), 0);
             EXPECT_EQ(AllBoosterCards_SO::Instance().BoosterCards()[1]->cardCount.Value(), savejson::kMostCount);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " = " + c.record.dump());
        for (auto key : savetest::kAllKeys) store.DeleteKey(key);
        Put(c.key, c.record);
        std::vector<std::string> warnings;
        auto previousSink = engine::Log::SetSink([&](engine::LogLevel level, std::string_view line) {
            if (level == engine::LogLevel::Warning) warnings.emplace_back(line);
        });
        Load();
        engine::Log::SetSink(previousSink);
        EXPECT_FALSE(store.HasKey(std::string(c.key) + ".corrupt"));
        // Bounding must not count as damage: no copy is set aside and no record is listed as
        // started afresh, but a warning is still logged.
        EXPECT_TRUE(SaveManager::RecordsStartedAfresh().empty());
        EXPECT_FALSE(warnings.empty()) << "the bounded member is said";
        c.check();
    }
    // A session count at the integer maximum: the next session is counted without overflow.
    store.SetInt("SessionCount", kMax);
    // The stored maximum is read back as kMostCount, which keeps the later step to the next
    // session inside the int range.
    EXPECT_EQ(SaveManager::SessionCount(), savejson::kMostCount);
}

// The records that refer to a record started afresh keep working with it.
TEST_F(SaveRangesTest, ARecordStartedAfreshAgreesWithTheRecordsThatReferToIt) {
    // Card 5 is owned and carries the stamp 9 in "16"; the court record below seats it in the
    // first slot. These links between records are what the cases check once one side is
    // unreadable.
    const json owned = {{"2", 1}, {"16", 9}, {"18", 2}};
    const json court = {{"1", true}, {"10", json::array({{{"1", 5}, {"2", 2}}})}};
    // Each load brings a fresh holder, so it is looked up after the load.
    const auto g = [] -> const GlobalVariablesHolder_SO& { return GlobalVariablesHolder_SO::Instance(); };
    const struct {
        std::vector<std::string_view> unreadable;
        std::function<void()> check;
    } cases[] = {
        {{SaveManager::AllPlayerDataKey}, [this] {
             EXPECT_EQ(Court(0).slots[0]->assignedPlayerId, -1) << "no seat for a card nobody owns";
             // The flag was set to 1 before the load. If it outlived the lost cards, the player
             // would be left without the start cards for good.
             EXPECT_FALSE(store.HasKey("startGrantDone")) << "the start grant runs again";
         }},
        {{SaveManager::AllMapDataKey}, [] {
             EXPECT_EQ(Court(0).slots[0]->assignedPlayerId, 5) << "the owned card is seated again";
             EXPECT_TRUE(Court(0).isUnlocked);
         }},
        {{SaveManager::GlobalDataKey}, [&] { EXPECT_EQ(g().lastCardUpdatedCounter, 9u) << "stamps go on from the newest"; }},
    };
    for (const auto& c : cases) {
        // All three records are rebuilt for each case, so a repair made during the previous load
        // cannot carry over.
        for (auto key : savetest::kAllKeys) store.DeleteKey(key);
        store.SetInt("startGrantDone", 1);
        Put(SaveManager::GlobalDataKey, {{"1", 3}, {"11", 2}});
        Put(SaveManager::AllPlayerDataKey, {{"1", {{"5", owned}}}});
        Put(SaveManager::AllMapDataKey, {{"1", {{"0", court}}}});
        // Overwrites the good text with one cut off midway; the records not named keep theirs and
        // are there for the repair to work from.
        for (const auto key : c.unreadable) store.SetString(key, "{\"1\": ");
        Load();
        EXPECT_EQ(SaveManager::RecordsStartedAfresh(), c.unreadable);
        c.check();
    }
}

TEST_F(SaveRangesTest, NoNumberThatIsNotFiniteIsWrittenAndAFloatPastItsRangeLoadsAsItsLargest) {
    // 1e39 is a valid double but above the largest float, about 3.4e38, and a plain conversion
    // would give infinity.
    Put(SaveManager::GlobalDataKey, {{"1", 14}, {"21", 1e39}});
    Load();
    EXPECT_EQ(GlobalVariablesHolder_SO::Instance().TimeSinceFirstSessionStart, std::numeric_limits<float>::max());
    SaveManager::SaveGlobalGameData(true);
    // Loads what was just saved. JSON has no infinity and the library writes null for it, which
    // would not read back as a number.
    Load();
    EXPECT_FALSE(store.HasKey("globalData.corrupt"));
    EXPECT_EQ(GlobalVariablesHolder_SO::Instance().level.Value(), 14) << "the record came back whole";

    // Infinity has a nearest finite value, so the save writes the largest double and keeps the
    // record.
    CurrencyManager_SO::Instance().CurrencyHolder().totalCash.SetValue(std::numeric_limits<double>::infinity());
    SaveManager::SaveCurrencyData(true);
    EXPECT_EQ(Written(SaveManager::CurrencyDataKey)["1"].get<double>(), std::numeric_limits<double>::max());

    SaveManager::SavePlayerData(true);
    const std::string before = store.GetString(SaveManager::AllPlayerDataKey, "");
    // NaN has no nearest value to fall back on, so the whole player record is left unwritten and
    // the text saved just before remains.
    Player(5).stamina.SetValue(std::numeric_limits<float>::quiet_NaN());
    std::vector<std::string> errors;
    auto previousSink = engine::Log::SetSink([&](engine::LogLevel level, std::string_view line) {
        if (level == engine::LogLevel::Error) errors.emplace_back(line);
    });
    SaveManager::SavePlayerData(true);
    // A second attempt with the same bad value, to show that a repeated save does not repeat the
    // error line.
    SaveManager::SavePlayerData(true);
    engine::Log::SetSink(previousSink);
    EXPECT_EQ(store.GetString(SaveManager::AllPlayerDataKey, ""), before) << "the record saved before stays";
    EXPECT_EQ(errors.size(), 1u) << "said once";
}

TEST_F(SaveRangesTest, ASecondDamageOfARecordIsKeptBesideTheFirstCopy) {
    // Stands for a copy kept from an earlier damage. It must not be overwritten, so the new damage
    // goes to the next free numbered key.
    store.SetString("currencyData.corrupt", "the first damage");
    store.SetString(SaveManager::CurrencyDataKey, "{\"1\": ");
    Load();
    EXPECT_EQ(store.GetString("currencyData.corrupt", ""), "the first damage");
    EXPECT_EQ(store.GetString("currencyData.corrupt.2", ""), "{\"1\": ");
    // Nothing was saved since, so the broken text is still under its own key. Without a comparison
    // to the copies already kept, each start would add another one.
    Load(); // the same damage seen again is not copied again
    EXPECT_FALSE(store.HasKey("currencyData.corrupt.3"));
}

// The cash has no save of its own: every flush takes it along.
TEST_F(SaveRangesTest, EveryFlushWritesTheCashToo) {
    // Each entry asks a different save function for a flush; none of them is the currency save, so
    // the cash can reach the store only as part of their flush.
    const std::vector<std::pair<const char*, std::function<void()>>> flushes = {
        {"global", [] { SaveManager::SaveGlobalGameData(true); }},
        {"courts", [] { SaveManager::SaveMapData(true); }},
        {"players", [] { SaveManager::SavePlayerData(true); }},
        {"boosters' timers", [] { SaveManager::SaveBoosterTimers(true); }},
        {"tutorial", [] { SaveManager::SaveTutorialData(true); }},
    };
    Load();
    // The starting 100 cancels out in the comparison, which expects just what was added so far:
    // 250 after the first flush, 500 after the second and 1250 after the fifth.
    double cash = 100;
    for (const auto& [name, flush] : flushes) {
        SCOPED_TRACE(name);
        cash += 250;
        CurrencyManager_SO::Instance().AddCash(250);
        flush();
        // Reads the flushed text, so cash that was written but is still pending would not pass.
        EXPECT_DOUBLE_EQ(json::parse(store.GetFlushedString(SaveManager::CurrencyDataKey, "{}"))["1"].get<double>(), cash - 100);
    }
}

} // namespace

namespace {

// A saved text is logged cut short with its control characters escaped, however large it is.
TEST_F(SaveRangesTest, ASavedTextIsLoggedCutAndEscaped) {
    // Begins with two control characters that a terminal would act on, followed by 30 million
    // brackets. It is no valid JSON, so both readers have to report it, and printed whole it would
    // swamp the log.
    const std::string huge = "\x1B]0;owned\x07" + std::string(30'000'000, '[');
    store.SetString(AllMaps_SO::MapOrderKey, huge);
    store.SetString(SaveManager::GlobalDataKey, huge);
    std::vector<std::string> lines;
    auto previousSink = engine::Log::SetSink([&](engine::LogLevel, std::string_view line) { lines.emplace_back(line); });
    Load();
    AllMaps_SO::Instance().SetMapOrderFromLoadedData();
    engine::Log::SetSink(previousSink);
    // One line for each reader: the global record during Load, then the court order from the call
    // after it, which is why lines[1] is the one examined last.
    ASSERT_EQ(lines.size(), 2u);
    for (const std::string& line : lines) {
        // The limit covers the whole line, message included, so the quoted part of the saved text
        // has to be shorter still.
        EXPECT_LT(line.size(), 600u);
        EXPECT_EQ(line.find('\x1B'), std::string::npos) << line;
        EXPECT_EQ(line.find('\x07'), std::string::npos) << line;
    }
    // The doubled backslashes look for the escapes as readable characters, which shows that the
    // control characters are spelled out and not just removed.
    EXPECT_NE(lines[1].find("\\x1B]0;owned\\x07"), std::string::npos) << lines[1];
}

} // namespace
