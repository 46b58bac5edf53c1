#include "economy/perks/Map_PassiveAbility_SO.h"

#include "core/data/Card_Booster_SO.h"
#include "core/data/Card_Player_SO.h"
#include "core/data/GlobalVariablesHolder_SO.h"
#include "core/data/Map_SO.h"
#include "core/data/Slot_SO.h"
#include "core/events/EventManager.h"
#include "core/text/StringParameter.h"
#include "economy/perks/PerkLinks.h"
#include "economy/perks/PerkSupport.h"
#include "engine/assets/DataReader.h"
#include "engine/text/Localization.h"

#include <algorithm>
#include <functional>
#include <map>

// ---------------------------------------------------------------- base

const Map_PassiveAbilityBase_SO* Map_PassiveAbilityBase_SO::Definition() const {
    if (!mapSO || passiveAbilityIndex < 0 || static_cast<std::size_t>(passiveAbilityIndex) >= mapSO->passiveAbilities.size())
        return nullptr;
    return mapSO->passiveAbilities[static_cast<std::size_t>(passiveAbilityIndex)];
}

std::string Map_PassiveAbilityBase_SO::LocalizedDescription() const {
    return engine::Localization::Default().Translate(localizationKey);
}

std::string Map_PassiveAbilityBase_SO::Describe(std::vector<StringParameter> extra) const {
    std::vector<StringParameter> parameters = perks::BonusParameters(amount, statType);
    for (StringParameter& p : extra) parameters.push_back(std::move(p));
    return perks::UpperDescription(localizationKey, parameters);
}

void Map_PassiveAbilityBase_SO::Init(int index, Map_SO* court) {
    passiveAbilityIndex = index;
    mapSO = court;
    SetValues();
    RemoveListeners();
    AddListeners();
}

void Map_PassiveAbilityBase_SO::SetStateAsDeactive() {
    if (!isActive) return;
    RemoveListeners();
    Deactivate();
}

void Map_PassiveAbilityBase_SO::Activate() {
    AddBonusByStatType(mapSO, amount);
    isActive = true;
}

void Map_PassiveAbilityBase_SO::Deactivate() {
    RemoveBonusByStatType(mapSO, amount);
    isActive = false;
}

void Map_PassiveAbilityBase_SO::SetValues() {
    const Map_PassiveAbilityBase_SO* definition = Definition();
    if (!definition) return;
    passiveAbilityName = definition->passiveAbilityName;
    passiveAbilityDescription = definition->passiveAbilityDescription;
    statType = definition->statType;
    amount = definition->amount;
}

void Map_PassiveAbilityBase_SO::Load(const engine::DataReader& data) {
    id = data["id"].Int(0);
    passiveAbilityName = data["passiveAbilityName"].String();
    passiveAbilityDescription = data.StringOr("passiveAbilityDescription", "");
    localizationKey = data["localizationKey"].String();
    statType = perks::ReadStat(data["statType"]);
    amount = data["amount"].Float();
}

std::vector<Card_Player_SO*> Map_PassiveAbilityBase_SO::GetPlayers() const {
    std::vector<Card_Player_SO*> players;
    for (const Slot_SO* slot : GetSlots())
        if (slot && slot->AssignedPlayer()) players.push_back(slot->AssignedPlayer());
    return players;
}

const std::vector<Slot_SO*>& Map_PassiveAbilityBase_SO::GetSlots() const {
    static const std::vector<Slot_SO*> none;
    return mapSO ? mapSO->slots : none;
}

Slot_SO* Map_PassiveAbilityBase_SO::GetSlotByPlayerId(int playerId) const {
    for (Slot_SO* slot : GetSlots())
        if (slot && slot->AssignedPlayer() && slot->AssignedPlayer()->Id() == playerId) return slot;
    return nullptr;
}

void Map_PassiveAbilityBase_SO::AddBonusByStatType(Map_SO* court, float bonusAmount) {
    if (!court) return;
    // A court's critical-chance amount is always a plain factor.
    perks::ApplyFactor(court->passiveAbilityStatValues, statType,
                       statType == StatType::CRITICAL ? bonusAmount : perks::PercentFactor(bonusAmount), false);
    CalculatePlayersFinalStats();
}

void Map_PassiveAbilityBase_SO::RemoveBonusByStatType(Map_SO* court, float bonusAmount) {
    if (!court) return;
    perks::ApplyFactor(court->passiveAbilityStatValues, statType,
                       statType == StatType::CRITICAL ? bonusAmount : perks::PercentFactor(bonusAmount), true);
    CalculatePlayersFinalStats();
}

void Map_PassiveAbilityBase_SO::CalculatePlayersFinalStats() const {
    for (Card_Player_SO* card : GetPlayers()) EventManager::CalculatePlayerFinalStat(card, statType);
}

// ---------------------------------------------------------------- condition kinds

void Map_PassiveAbility_Conditional_SO::SetState() {
    const bool met = IsConditionMet();
    if (met) {
        if (isActive) Deactivate();
        Activate();
    } else if (isActive) {
        Deactivate();
    }
}

// BonusByFame
std::string Map_PassiveAbility_BonusByFame_SO::LocalizedDescription() const {
    return Describe({StringParameter("FameLevel", std::to_string(requiredFameLevel))});
}
void Map_PassiveAbility_BonusByFame_SO::SetValues() {
    Map_PassiveAbilityBase_SO::SetValues();
    if (const auto* d = DefinitionAs<Map_PassiveAbility_BonusByFame_SO>()) requiredFameLevel = d->requiredFameLevel;
}
bool Map_PassiveAbility_BonusByFame_SO::CheckIsRequiredLevelFound() const {
    return GlobalVariablesHolder_SO::Instance().Level().Value() >= requiredFameLevel;
}
void Map_PassiveAbility_BonusByFame_SO::OnLevelIncreased(Fame_SO*) { SetState(); }
void Map_PassiveAbility_BonusByFame_SO::AddListeners() {
    listeners_.Add(EventManager::OnLevelIncreased, this, &Map_PassiveAbility_BonusByFame_SO::OnLevelIncreased);
}
std::unique_ptr<Map_PassiveAbilityBase_SO> Map_PassiveAbility_BonusByFame_SO::CreateFresh() const {
    return std::make_unique<Map_PassiveAbility_BonusByFame_SO>();
}
void Map_PassiveAbility_BonusByFame_SO::Load(const engine::DataReader& data) {
    Map_PassiveAbilityBase_SO::Load(data);
    requiredFameLevel = data["requiredFameLevel"].Int(1);
}

// BonusByPlayer
std::string Map_PassiveAbility_BonusByPlayer_SO::LocalizedDescription() const {
    return Describe({StringParameter("PlayerName", requiredPlayer ? requiredPlayer->CardName() : std::string())});
}
void Map_PassiveAbility_BonusByPlayer_SO::SetValues() {
    Map_PassiveAbilityBase_SO::SetValues();
    if (const auto* d = DefinitionAs<Map_PassiveAbility_BonusByPlayer_SO>()) requiredPlayer = d->requiredPlayer;
}
bool Map_PassiveAbility_BonusByPlayer_SO::CheckIsRequiredPlayerFound() const {
    const auto players = GetPlayers();
    return requiredPlayer && std::find(players.begin(), players.end(), requiredPlayer) != players.end();
}
void Map_PassiveAbility_BonusByPlayer_SO::OnAssignCharacterToSlotCompleted(int, int playerId, bool) {
    if (requiredPlayer && playerId == requiredPlayer->Id() && isActive) return;
    SetState();
}
void Map_PassiveAbility_BonusByPlayer_SO::OnRemovePlayerFromSlot(int, int) { SetState(); }
void Map_PassiveAbility_BonusByPlayer_SO::AddListeners() {
    listeners_.Add(EventManager::OnAssignCharacterToSlotCompleted, this, &Map_PassiveAbility_BonusByPlayer_SO::OnAssignCharacterToSlotCompleted);
    listeners_.Add(EventManager::OnRemovePlayerFromSlot, this, &Map_PassiveAbility_BonusByPlayer_SO::OnRemovePlayerFromSlot);
}
std::unique_ptr<Map_PassiveAbilityBase_SO> Map_PassiveAbility_BonusByPlayer_SO::CreateFresh() const {
    return std::make_unique<Map_PassiveAbility_BonusByPlayer_SO>();
}
void Map_PassiveAbility_BonusByPlayer_SO::Load(const engine::DataReader& data) {
    Map_PassiveAbilityBase_SO::Load(data);
    requiredPlayer = perks::ReadPlayerLink(data["requiredPlayer"]);
}

// BonusByRarityCount
std::string Map_PassiveAbility_BonusByRarityCount_SO::LocalizedDescription() const {
    return Describe({StringParameter("RarityName", engine::Localization::Default().Translate(perks::RarityName(requiredRarity))),
                     StringParameter("RarityCount", std::to_string(requiredRarityCount))});
}
void Map_PassiveAbility_BonusByRarityCount_SO::SetValues() {
    Map_PassiveAbilityBase_SO::SetValues();
    if (const auto* d = DefinitionAs<Map_PassiveAbility_BonusByRarityCount_SO>()) {
        requiredRarityCount = d->requiredRarityCount;
        requiredRarity = d->requiredRarity;
    }
}
bool Map_PassiveAbility_BonusByRarityCount_SO::CheckIsRequiredPlayerFound() {
    const auto players = GetPlayers();
    foundedPlayerCount = static_cast<int>(
        std::count_if(players.begin(), players.end(), [&](const Card_Player_SO* c) { return c->GetRarity() == requiredRarity; }));
    return foundedPlayerCount >= requiredRarityCount;
}
void Map_PassiveAbility_BonusByRarityCount_SO::OnAssignCharacterToSlotCompleted(int, int, bool) { SetState(); }
void Map_PassiveAbility_BonusByRarityCount_SO::OnRemovePlayerFromSlot(int, int) { SetState(); }
void Map_PassiveAbility_BonusByRarityCount_SO::AddListeners() {
    listeners_.Add(EventManager::OnAssignCharacterToSlotCompleted, this, &Map_PassiveAbility_BonusByRarityCount_SO::OnAssignCharacterToSlotCompleted);
    listeners_.Add(EventManager::OnRemovePlayerFromSlot, this, &Map_PassiveAbility_BonusByRarityCount_SO::OnRemovePlayerFromSlot);
}
std::unique_ptr<Map_PassiveAbilityBase_SO> Map_PassiveAbility_BonusByRarityCount_SO::CreateFresh() const {
    return std::make_unique<Map_PassiveAbility_BonusByRarityCount_SO>();
}
void Map_PassiveAbility_BonusByRarityCount_SO::Load(const engine::DataReader& data) {
    Map_PassiveAbilityBase_SO::Load(data);
    requiredRarityCount = data["requiredRarityCount"].Int(1, 5);
    requiredRarity = perks::ReadRarity(data["requiredRarity"]);
}

// ---------------------------------------------------------------- booster kinds

void Map_PassiveAbility_BoosterBonus_SO::SetState(Card_Booster_SO* booster, bool isDisabled) {
    if (!booster) {
        if (isDisabled) Deactivate();
        return;
    }
    const bool match = Matches(*booster);
    if (match) {
        if (isActive) Deactivate();
        Activate();
    } else if (isActive) {
        Deactivate();
    }
}
void Map_PassiveAbility_BoosterBonus_SO::OnBoosterStarted(Card_Booster_SO* booster) { SetState(booster, false); }
void Map_PassiveAbility_BoosterBonus_SO::OnBoosterEnded(Card_Booster_SO*) {
    if (isActive) SetState(nullptr, true);
}
void Map_PassiveAbility_BoosterBonus_SO::AddListeners() {
    listeners_.Add(EventManager::OnBoosterStarted, this, &Map_PassiveAbility_BoosterBonus_SO::OnBoosterStarted);
    listeners_.Add(EventManager::OnBoosterEnded, this, &Map_PassiveAbility_BoosterBonus_SO::OnBoosterEnded);
}

// BonusByBoosterType
std::string Map_PassiveAbility_BonusByBoosterType_SO::LocalizedDescription() const {
    std::string type(perks::BoosterTypeName(requiredBoosterType));
    for (char& c : type) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return Describe({StringParameter("BoosterType", engine::Localization::Default().Translate("BOOSTER_" + type + "_NAME"))});
}
void Map_PassiveAbility_BonusByBoosterType_SO::SetValues() {
    Map_PassiveAbilityBase_SO::SetValues();
    if (const auto* d = DefinitionAs<Map_PassiveAbility_BonusByBoosterType_SO>()) requiredBoosterType = d->requiredBoosterType;
}
bool Map_PassiveAbility_BonusByBoosterType_SO::Matches(const Card_Booster_SO& booster) const {
    return booster.GetBoosterType() == requiredBoosterType;
}
std::unique_ptr<Map_PassiveAbilityBase_SO> Map_PassiveAbility_BonusByBoosterType_SO::CreateFresh() const {
    return std::make_unique<Map_PassiveAbility_BonusByBoosterType_SO>();
}
void Map_PassiveAbility_BonusByBoosterType_SO::Load(const engine::DataReader& data) {
    Map_PassiveAbilityBase_SO::Load(data);
    requiredBoosterType = perks::ReadBoosterType(data["requiredBoosterType"]);
}

// BonusByBooster
std::string Map_PassiveAbility_BonusByBooster_SO::LocalizedDescription() const {
    return Describe({StringParameter("BoosterName", requiredBooster ? requiredBooster->CardName() : std::string())});
}
void Map_PassiveAbility_BonusByBooster_SO::SetValues() {
    Map_PassiveAbilityBase_SO::SetValues();
    if (const auto* d = DefinitionAs<Map_PassiveAbility_BonusByBooster_SO>()) requiredBooster = d->requiredBooster;
}
bool Map_PassiveAbility_BonusByBooster_SO::Matches(const Card_Booster_SO& booster) const { return &booster == requiredBooster; }
std::unique_ptr<Map_PassiveAbilityBase_SO> Map_PassiveAbility_BonusByBooster_SO::CreateFresh() const {
    return std::make_unique<Map_PassiveAbility_BonusByBooster_SO>();
}
void Map_PassiveAbility_BonusByBooster_SO::Load(const engine::DataReader& data) {
    Map_PassiveAbilityBase_SO::Load(data);
    requiredBooster = perks::ReadBoosterLink(data["requiredBooster"]);
}

// ---------------------------------------------------------------- DirectBonus

std::string Map_PassiveAbility_DirectBonus_SO::LocalizedDescription() const { return Describe({}); }
void Map_PassiveAbility_DirectBonus_SO::SetState() {
    if (isActive) Deactivate();
    Activate();
}
std::unique_ptr<Map_PassiveAbilityBase_SO> Map_PassiveAbility_DirectBonus_SO::CreateFresh() const {
    return std::make_unique<Map_PassiveAbility_DirectBonus_SO>();
}

// ---------------------------------------------------------------- loading

std::unique_ptr<Map_PassiveAbilityBase_SO> LoadMapPassiveAbility(const engine::DataReader& data) {
    using Make = std::function<std::unique_ptr<Map_PassiveAbilityBase_SO>()>;
    static const std::map<std::string, Make, std::less<>> kinds = {
        {"BonusByBoosterType", [] { return std::make_unique<Map_PassiveAbility_BonusByBoosterType_SO>(); }},
        {"BonusByBooster", [] { return std::make_unique<Map_PassiveAbility_BonusByBooster_SO>(); }},
        {"BonusByFame", [] { return std::make_unique<Map_PassiveAbility_BonusByFame_SO>(); }},
        {"BonusByPlayer", [] { return std::make_unique<Map_PassiveAbility_BonusByPlayer_SO>(); }},
        {"BonusByRarityCount", [] { return std::make_unique<Map_PassiveAbility_BonusByRarityCount_SO>(); }},
        {"DirectBonus", [] { return std::make_unique<Map_PassiveAbility_DirectBonus_SO>(); }},
    };
    const auto kindNode = data["kind"];
    const std::string kind = kindNode.String();
    const auto it = kinds.find(kind);
    if (it == kinds.end()) kindNode.Fail("unknown court perk kind \"" + kind + "\"");
    auto perk = it->second();
    perk->Load(data);
    return perk;
}
