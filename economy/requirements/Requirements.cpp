#include "economy/requirements/Requirements.h"

#include "core/bootstrap/ReferenceManager.h"
#include "core/data/AllPlayerCards_SO.h"
#include "core/data/Card_Player_SO.h"
#include "core/data/CurrencyManager_SO.h"
#include "core/data/EconomyVariables_SO.h"
#include "core/data/GameContstansHolder_SO.h"
#include "core/data/GlobalVariablesHolder_SO.h"
#include "core/data/Map_SO.h"
#include "core/data/Slot_SO.h"
#include "core/events/EventManager.h"
#include "core/events/UIEventManager.h"
#include "core/text/StringParameter.h"
#include "core/text/VDebug.h"
#include "economy/level/LevelManager.h"
#include "engine/assets/DataReader.h"
#include "engine/text/Localization.h"
#include "engine/ui/Slider.h"

#include <string>
#include <utility>
#include <vector>

namespace {

std::string Text(std::string_view key, const std::vector<StringParameter>& parameters) {
    const engine::Localization& localization = engine::Localization::Default();
    return StringParameter::ReplaceByStringParameters(localization.Translate(key), parameters, localization);
}

std::string RarityText(Rarity rarity) {
    return engine::Localization::Default().Translate(datatables::kRarityNames.at(static_cast<std::size_t>(rarity)));
}

Rarity ReadRarity(const engine::DataReader& node) { return datatables::ReadEnum<Rarity>(node, datatables::kRarityNames); }

int UnlockedSlots(const Map_SO* court) {
    if (!court) return 0;
    int count = 0;
    for (const Slot_SO* slot : court->slots)
        if (slot->GetLockStatus() == LockStatus::UNLOCKED) ++count;
    return count;
}

int SeatedOfRarity(const Map_SO* court, Rarity rarity) {
    if (!court) return 0;
    int count = 0;
    for (const Slot_SO* slot : court->slots)
        if (const Card_Player_SO* player = slot->AssignedPlayer(); player && player->GetRarity() == rarity) ++count;
    return count;
}

} // namespace

// --- all slots of the previous court ---

int RequirementAllSlotsUnlockedForPreviousCourt::UnlockedSlotCount() const { return UnlockedSlots(CourtAt(mapIndex - 1)); }
void RequirementAllSlotsUnlockedForPreviousCourt::InitInternal() { OnSlotUnlocked(nullptr); }
void RequirementAllSlotsUnlockedForPreviousCourt::AddListener() {
    RemoveListener();
    if (isRequirementMet) return; // met at the start: nothing left to watch
    listeners_.Add(EventManager::OnSlotUnlocked, this, &RequirementAllSlotsUnlockedForPreviousCourt::OnSlotUnlocked);
}
void RequirementAllSlotsUnlockedForPreviousCourt::SetLocalizedString() {
    localizedString = Text("UNLOCK_ALL_SLOTS_OF_PREVIOUS_COURT", {});
}
void RequirementAllSlotsUnlockedForPreviousCourt::SetSliderValue(engine::Slider& slider) {
    WriteSlider(slider, 1.0f, static_cast<float>(SlotCount), static_cast<float>(UnlockedSlotCount()));
}
void RequirementAllSlotsUnlockedForPreviousCourt::RequirementMet() {
    RequirementBase_SO::RequirementMet();
    RemoveListener();
}
void RequirementAllSlotsUnlockedForPreviousCourt::OnSlotUnlocked(Slot_SO*) {
    if (UnlockedSlotCount() > SlotCount - 1) RequirementMet();
}

// --- cash ---

void RequirementCash::InitInternal() {
    const auto& prices = EconomyVariables_SO::Instance().mapUnlockPrices;
    if (mapIndex < static_cast<int>(prices.size())) {
        requiredCash = prices[static_cast<std::size_t>(mapIndex)];
    } else {
        // A price list shorter than the courts must not make a court free.
        requiredCash = map->price;
        VDebug::LogError("mapUnlockPrices has no entry for court index " + std::to_string(mapIndex) +
                             "; the court's own price is used",
                         true);
    }
    Check();
}
void RequirementCash::AddListener() {
    RemoveListener();
    listeners_.Add(EventManager::OnCashEarned, this, &RequirementCash::OnCashChanged);
    listeners_.Add(EventManager::OnCashSpend, this, &RequirementCash::OnCashChanged);
}
void RequirementCash::SetLocalizedString() { localizedString.clear(); }
void RequirementCash::SetSliderValue(engine::Slider&) {}
void RequirementCash::Check() {
    if (CurrencyManager_SO::Instance().TotalCashAmount() >= requiredCash)
        RequirementMet();
    else
        RequirementNotMet();
}
void RequirementCash::OnCashChanged(double) { Check(); }

// --- this court's level ---

void RequirementCourtLevel::InitInternal() { OnCourtLevelUp(map, map->mapLevel.Value()); }
void RequirementCourtLevel::AddListener() {
    RemoveListener();
    if (isRequirementMet) return; // met at the start: nothing left to watch
    listeners_.Add(EventManager::OnCourtLevelUp, this, &RequirementCourtLevel::OnCourtLevelUp);
}
void RequirementCourtLevel::SetLocalizedString() {
    localizedString = Text("REQUIRED_COURT_LEVEL", {StringParameter("level", std::to_string(requiredMapLevel))});
}
void RequirementCourtLevel::SetSliderValue(engine::Slider& slider) {
    WriteSlider(slider, 1.0f, static_cast<float>(requiredMapLevel), static_cast<float>(map ? map->mapLevel.Value() : 0));
}
void RequirementCourtLevel::RequirementMet() {
    RequirementBase_SO::RequirementMet();
    RemoveListener();
}
void RequirementCourtLevel::Load(const engine::DataReader& data) {
    RequirementBase_SO::Load(data);
    requiredMapLevel = data["requiredMapLevel"].Int(1);
}
void RequirementCourtLevel::OnCourtLevelUp(Map_SO* court, int courtLevel) {
    if (court == map && courtLevel >= requiredMapLevel) RequirementMet();
}

// --- every earlier court at a level ---

namespace {
int EarlierCourtsAtLevel(int mapIndex, int level, Map_SO* (*courtAt)(int)) {
    int count = 0;
    for (int i = mapIndex - 1; i >= 0; --i)
        if (const Map_SO* court = courtAt(i); court && court->mapLevel.Value() >= level) ++count;
    return count;
}
} // namespace

int RequirementCourtLevelForAllPreviousCourts::CourtsAtLevel() const {
    return EarlierCourtsAtLevel(mapIndex, courtLevel, &CourtAt);
}
void RequirementCourtLevelForAllPreviousCourts::InitInternal() { OnCourtLevelUp(nullptr, 0); }
void RequirementCourtLevelForAllPreviousCourts::AddListener() {
    RemoveListener();
    listeners_.Add(EventManager::OnCourtLevelUp, this, &RequirementCourtLevelForAllPreviousCourts::OnCourtLevelUp);
}
void RequirementCourtLevelForAllPreviousCourts::SetLocalizedString() {
    localizedString = Text("REQUIRED_COURT_LEVEL", {StringParameter("level", std::to_string(courtLevel))});
}
void RequirementCourtLevelForAllPreviousCourts::SetSliderValue(engine::Slider& slider) {
    WriteSlider(slider, std::nullopt, static_cast<float>(mapIndex), static_cast<float>(CourtsAtLevel()));
}
void RequirementCourtLevelForAllPreviousCourts::Load(const engine::DataReader& data) {
    RequirementBase_SO::Load(data);
    courtLevel = data["courtLevel"].Int(1);
}
void RequirementCourtLevelForAllPreviousCourts::OnCourtLevelUp(Map_SO*, int) {
    if (CourtsAtLevel() == mapIndex) RequirementMet();
}

// --- a number of earlier courts at a level ---

int RequirementCourtLevelForXPreviousCourts::CourtsAtLevel() const {
    return EarlierCourtsAtLevel(mapIndex, courtLevel, &CourtAt);
}
void RequirementCourtLevelForXPreviousCourts::InitInternal() { OnCourtLevelUp(nullptr, 0); }
void RequirementCourtLevelForXPreviousCourts::AddListener() {
    RemoveListener();
    listeners_.Add(EventManager::OnCourtLevelUp, this, &RequirementCourtLevelForXPreviousCourts::OnCourtLevelUp);
}
void RequirementCourtLevelForXPreviousCourts::SetLocalizedString() {
    localizedString = Text("REQUIRED_COURT_LEVEL_FOR_X_COURTS", {StringParameter("minimumCourt", std::to_string(minimumCourt)),
                                                                 StringParameter("courtLevel", std::to_string(courtLevel))});
}
void RequirementCourtLevelForXPreviousCourts::SetSliderValue(engine::Slider& slider) {
    WriteSlider(slider, 0.0f, static_cast<float>(minimumCourt), static_cast<float>(CourtsAtLevel()));
}
void RequirementCourtLevelForXPreviousCourts::Load(const engine::DataReader& data) {
    RequirementBase_SO::Load(data);
    courtLevel = data["courtLevel"].Int(1);
    minimumCourt = data["minimumCourt"].Int(1);
}
void RequirementCourtLevelForXPreviousCourts::OnCourtLevelUp(Map_SO*, int) {
    if (CourtsAtLevel() >= minimumCourt) RequirementMet();
}

// --- user level ---

void RequirementLevel::InitInternal() {
    const auto& levels = EconomyVariables_SO::Instance().mapUnlockLevels;
    if (mapIndex < static_cast<int>(levels.size())) {
        requiredLevel = levels[static_cast<std::size_t>(mapIndex)];
    } else {
        requiredLevel = map->requiredLevelToUnlock;
        VDebug::LogError("mapUnlockLevels has no entry for court index " + std::to_string(mapIndex) +
                             "; the court's own unlock level is used",
                         true);
    }
    OnLevelIncreased(&referenceManager->GlobalVariables().Fame());
}
void RequirementLevel::AddListener() {
    RemoveListener();
    if (isRequirementMet) return; // met at the start: nothing left to watch
    listeners_.Add(EventManager::OnLevelIncreased, this, &RequirementLevel::OnLevelIncreased);
}
void RequirementLevel::SetLocalizedString() {
    const FameLevel tier = LevelManager::ConvertLevelToFame(map->requiredLevelToUnlock);
    const std::string fameLevel = tier.LocalizedName() + " " + std::to_string(tier.subLevel);
    localizedString = Text("PLAYER_PROGRESS", {StringParameter("FameLevel", fameLevel)});
}
void RequirementLevel::SetSliderValue(engine::Slider& slider) {
    const int level = referenceManager ? referenceManager->GlobalVariables().Fame().actualLevel : 0;
    WriteSlider(slider, 1.0f, static_cast<float>(requiredLevel), static_cast<float>(level));
}
void RequirementLevel::RequirementMet() {
    RequirementBase_SO::RequirementMet();
    RemoveListener();
}
void RequirementLevel::OnLevelIncreased(Fame_SO* fame) {
    if (fame && fame->actualLevel >= requiredLevel) RequirementMet();
}

// --- missions claimed ---

int RequirementMission::ClaimedMissionCount() const {
    int count = 0;
    for (const MissionProgress& mission : MissionCatalogue::Current().Missions()) {
        const int unclaimed = mission.unClaimedRewardCount < 1 ? 0 : mission.unClaimedRewardCount;
        count += mission.currentStepCount - 1 - unclaimed;
    }
    return count;
}
void RequirementMission::InitInternal() { CheckRequirement(); }
void RequirementMission::AddListener() {
    RemoveListener();
    listeners_.Add(EventManager::OnQuestFinished, this, &RequirementMission::OnQuestFinished);
}
void RequirementMission::SetLocalizedString() {
    localizedString = Text("CLAIM_X_MISSION", {StringParameter("count", std::to_string(requiredMissionCount))});
}
void RequirementMission::SetSliderValue(engine::Slider& slider) {
    WriteSlider(slider, std::nullopt, static_cast<float>(requiredMissionCount), static_cast<float>(ClaimedMissionCount()));
}
void RequirementMission::CheckRequirement() {
    if (ClaimedMissionCount() >= requiredMissionCount) RequirementMet();
}
void RequirementMission::Load(const engine::DataReader& data) {
    RequirementBase_SO::Load(data);
    requiredMissionCount = data["requiredMissionCount"].Int(1);
}
// A claimed reward changes the count.
void RequirementMission::OnQuestFinished(Quest*) { CheckRequirement(); }

// --- players of a rarity on the previous court ---

int RequirementPlayerRarity::SeatedCount() const { return SeatedOfRarity(CourtAt(mapIndex - 1), rarity); }
void RequirementPlayerRarity::InitInternal() { OnCharacterAssignedToSlot(0, 0); }
void RequirementPlayerRarity::AddListener() {
    RemoveListener();
    listeners_.Add(EventManager::OnCharacterAssignedToSlot, this, &RequirementPlayerRarity::OnCharacterAssignedToSlot);
}
void RequirementPlayerRarity::SetLocalizedString() {
    // Translated like the all-courts kind, so the row never shows the raw member name.
    localizedString = Text("REQUIRED_PLAYER_RARITY_AND_AMOUNT", {StringParameter("playerAmount", std::to_string(playerAmount)),
                                                                 StringParameter("playerRarity", RarityText(rarity))});
}
void RequirementPlayerRarity::SetSliderValue(engine::Slider& slider) {
    WriteSlider(slider, std::nullopt, static_cast<float>(playerAmount), static_cast<float>(SeatedCount()));
}
void RequirementPlayerRarity::Load(const engine::DataReader& data) {
    RequirementBase_SO::Load(data);
    playerAmount = data["playerAmount"].Int(1, 5);
    rarity = ReadRarity(data["rarity"]);
}
void RequirementPlayerRarity::OnCharacterAssignedToSlot(int, int) {
    if (SeatedCount() >= playerAmount) RequirementMet();
}

// --- players of a rarity on the earlier courts ---

int RequirementPlayerRarityForAllPreviousCourts::SeatedCount() const {
    int count = 0;
    for (int i = mapIndex - 1; i >= 0; --i) count += SeatedOfRarity(CourtAt(i), rarity);
    return count;
}
void RequirementPlayerRarityForAllPreviousCourts::InitInternal() { OnCharacterAssignedToSlot(0, 0); }
void RequirementPlayerRarityForAllPreviousCourts::AddListener() {
    RemoveListener();
    listeners_.Add(EventManager::OnCharacterAssignedToSlot, this, &RequirementPlayerRarityForAllPreviousCourts::OnCharacterAssignedToSlot);
}
void RequirementPlayerRarityForAllPreviousCourts::SetLocalizedString() {
    localizedString = Text("REQUIRED_PLAYER_RARITY_AND_AMOUNT", {StringParameter("playerAmount", std::to_string(playerAmount)),
                                                                 StringParameter("playerRarity", RarityText(rarity))});
}
void RequirementPlayerRarityForAllPreviousCourts::SetSliderValue(engine::Slider& slider) {
    WriteSlider(slider, std::nullopt, static_cast<float>(playerAmount), static_cast<float>(SeatedCount()));
}
void RequirementPlayerRarityForAllPreviousCourts::Load(const engine::DataReader& data) {
    RequirementBase_SO::Load(data);
    playerAmount = data["playerAmount"].Int(1);
    rarity = ReadRarity(data["rarity"]);
}
void RequirementPlayerRarityForAllPreviousCourts::OnCharacterAssignedToSlot(int, int) {
    if (SeatedCount() >= playerAmount) RequirementMet();
}

// --- cards of a rarity with stars ---

int RequirementPlayersStarLevel::CardCount() const {
    int count = 0;
    for (const Card_Player_SO* card : referenceManager->AllPlayerCards().PlayerCards())
        if (card->GetRarity() == rarity && card->StarLevel().Value() >= requiredStarAmount) ++count;
    return count;
}
void RequirementPlayersStarLevel::InitInternal() { OnCardChanged(nullptr); }
void RequirementPlayersStarLevel::AddListener() {
    RemoveListener();
    if (isRequirementMet) return; // met at the start: nothing left to watch
    listeners_.Add(UIEventManager::OnPlayerStarUp, this, &RequirementPlayersStarLevel::OnCardChanged);
    // A card unlocked by loot reaches its first star without a star-up.
    listeners_.Add(EventManager::OnIncreasePlayerCardAmountByLoot, this, &RequirementPlayersStarLevel::OnCardChanged);
}
void RequirementPlayersStarLevel::SetLocalizedString() {
    localizedString =
        Text("REQUIRED_X_PLAYERS_WITH_X_STARS", {StringParameter("playerAmount", std::to_string(requiredPlayerCount)),
                                                 StringParameter("playerRarity", RarityText(rarity)),
                                                 StringParameter("starAmount", std::to_string(requiredStarAmount))});
}
void RequirementPlayersStarLevel::SetSliderValue(engine::Slider& slider) {
    WriteSlider(slider, std::nullopt, static_cast<float>(requiredPlayerCount),
                static_cast<float>(referenceManager ? CardCount() : 0));
}
void RequirementPlayersStarLevel::RequirementMet() {
    RequirementBase_SO::RequirementMet();
    RemoveListener();
}
void RequirementPlayersStarLevel::Load(const engine::DataReader& data) {
    RequirementBase_SO::Load(data);
    requiredPlayerCount = data["requiredPlayerCount"].Int(1);
    // Cards not yet owned have no star; a requirement of none would count them.
    requiredStarAmount = data["requiredStarAmount"].Int(1);
    rarity = ReadRarity(data["rarity"]);
}
void RequirementPlayersStarLevel::OnCardChanged(Card_Player_SO*) {
    if (CardCount() >= requiredPlayerCount) RequirementMet();
}

// --- unlocked slots of the previous court ---

int RequirementSlotsUnlocked::UnlockedSlotCount() const { return UnlockedSlots(CourtAt(mapIndex - 1)); }
void RequirementSlotsUnlocked::InitInternal() { OnSlotUnlocked(nullptr); }
void RequirementSlotsUnlocked::AddListener() {
    RemoveListener();
    if (isRequirementMet) return; // met at the start: nothing left to watch
    listeners_.Add(EventManager::OnSlotUnlocked, this, &RequirementSlotsUnlocked::OnSlotUnlocked);
}
void RequirementSlotsUnlocked::SetLocalizedString() {
    localizedString = Text("UNLOCK_X_SLOTS_OF_PREVIOUS_MAP", {StringParameter("count", std::to_string(slotUnlockCountRequired))});
}
void RequirementSlotsUnlocked::SetSliderValue(engine::Slider& slider) {
    // The first slot comes unlocked, so the bar counts the ones bought.
    WriteSlider(slider, std::nullopt, static_cast<float>(slotUnlockCountRequired - 1),
                static_cast<float>(UnlockedSlotCount() - 1));
}
void RequirementSlotsUnlocked::RequirementMet() {
    RequirementBase_SO::RequirementMet();
    RemoveListener();
}
void RequirementSlotsUnlocked::Load(const engine::DataReader& data) {
    RequirementBase_SO::Load(data);
    slotUnlockCountRequired = data.IntOr("slotUnlockCountRequired", 5, 1, 5);
}
void RequirementSlotsUnlocked::OnSlotUnlocked(Slot_SO*) {
    if (UnlockedSlotCount() >= slotUnlockCountRequired) RequirementMet();
}

// --- loading ---

namespace {
template <typename Kind>
std::unique_ptr<RequirementBase_SO> Make() {
    return std::make_unique<Kind>();
}
struct KindEntry {
    std::string_view kind;
    std::unique_ptr<RequirementBase_SO> (*make)();
};
constexpr KindEntry kKinds[] = {
    {"RequirementAllSlotsUnlockedForPreviousCourt", &Make<RequirementAllSlotsUnlockedForPreviousCourt>},
    {"RequirementCash", &Make<RequirementCash>},
    {"RequirementCourtLevel", &Make<RequirementCourtLevel>},
    {"RequirementCourtLevelForAllPreviousCourts", &Make<RequirementCourtLevelForAllPreviousCourts>},
    {"RequirementCourtLevelForXPreviousCourts", &Make<RequirementCourtLevelForXPreviousCourts>},
    {"RequirementLevel", &Make<RequirementLevel>},
    {"RequirementMission", &Make<RequirementMission>},
    {"RequirementPlayerRarity", &Make<RequirementPlayerRarity>},
    {"RequirementPlayerRarityForAllPreviousCourts", &Make<RequirementPlayerRarityForAllPreviousCourts>},
    {"RequirementPlayersStarLevel", &Make<RequirementPlayersStarLevel>},
    {"RequirementSlotsUnlocked", &Make<RequirementSlotsUnlocked>},
};
} // namespace

std::unique_ptr<RequirementBase_SO> LoadRequirement(const engine::DataReader& data) {
    const std::string kind = data["kind"].String();
    for (const KindEntry& entry : kKinds) {
        if (entry.kind != kind) continue;
        auto requirement = entry.make();
        requirement->Load(data);
        return requirement;
    }
    data["kind"].Fail("unknown requirement kind \"" + kind + "\"");
}
