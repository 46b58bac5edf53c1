#include "economy/perks/Player_PassiveAbility_SO.h"

#include "core/data/Card_Booster_SO.h"
#include "core/data/GameContstansHolder_SO.h"
#include "core/data/Card_Player_SO.h"
#include "core/data/Map_SO.h"
#include "core/data/Slot_SO.h"
#include "core/events/EventManager.h"
#include "core/text/StringParameter.h"
#include "core/text/VDebug.h"
#include "economy/perks/PerkLinks.h"
#include "economy/perks/PerkSupport.h"
#include "engine/assets/DataReader.h"
#include "engine/text/Localization.h"

#include <algorithm>
#include <functional>
#include <map>

using Area = Player_PassiveAbility_Base_SO::BonusEffectArea;

namespace {

Area ReadArea(const engine::DataReader& node) {
    static constexpr std::array<std::string_view, 4> names = {"Self", "Adjacents", "SelfAndAdjacents", "Court"};
    return datatables::ReadEnum<Area>(node, names);
}

std::string Translate(std::string_view key) { return engine::Localization::Default().Translate(key); }

} // namespace

// ---------------------------------------------------------------- base

const Player_PassiveAbility_Base_SO* Player_PassiveAbility_Base_SO::Definition() const {
    if (!player) return nullptr;
    const auto& list = player->PassiveAbilities();
    if (passiveAbilityIndex < 0 || static_cast<std::size_t>(passiveAbilityIndex) >= list.size()) return nullptr;
    return list[static_cast<std::size_t>(passiveAbilityIndex)];
}

std::string Player_PassiveAbility_Base_SO::LocalizedDescription() const { return Translate(localizationKey); }

std::string Player_PassiveAbility_Base_SO::Describe(std::vector<StringParameter> extra) const {
    std::vector<StringParameter> parameters = perks::BonusParameters(amount, statType);
    for (StringParameter& p : extra) parameters.push_back(std::move(p));
    return perks::UpperDescription(localizationKey, parameters);
}

bool Player_PassiveAbility_Base_SO::IsOwn(int playerId) const { return player && player->Id() == playerId; }

void Player_PassiveAbility_Base_SO::Init(int index, Card_Player_SO* owner) {
    passiveAbilityIndex = index;
    player = owner;
    SetToDefault();
    SetValues();
}

void Player_PassiveAbility_Base_SO::Tick(float) {}

void Player_PassiveAbility_Base_SO::SetToDefault() {
    if (!player) {
        VDebug::LogError("Player is null!");
        return;
    }
    perks::ResetToNeutral(player->PassiveAbilityStatValues());
}

void Player_PassiveAbility_Base_SO::SetValues() {
    const Player_PassiveAbility_Base_SO* definition = Definition();
    if (!definition) return;
    passiveAbilityDescription = definition->passiveAbilityDescription;
    statType = definition->statType;
    amount = definition->amount;
}

void Player_PassiveAbility_Base_SO::Load(const engine::DataReader& data) {
    passiveAbilityDescription = data.StringOr("passiveAbilityDescription", "");
    localizationKey = data["localizationKey"].String();
    statType = perks::ReadStat(data["statType"]);
    amount = data["amount"].Float();
}

void Player_PassiveAbility_Base_SO::ChangeByStatType(Card_Player_SO* target, float bonusAmount, bool isPercentageBonus,
                                                    bool remove) {
    if (!target) return;
    const bool plainFactor = statType == StatType::CRITICAL && !isPercentageBonus;
    perks::ApplyFactor(target->PassiveAbilityStatValues(), statType, plainFactor ? bonusAmount : perks::PercentFactor(bonusAmount),
                       remove);
    // The card whose cell changed is the one whose final stat changes, owner or not.
    EventManager::CalculatePlayerFinalStat(target, statType);
}

void Player_PassiveAbility_Base_SO::AddBonusByStatType(Card_Player_SO* target, float bonusAmount, bool isPercentageBonus) {
    ChangeByStatType(target, bonusAmount, isPercentageBonus, false);
}
void Player_PassiveAbility_Base_SO::RemoveBonusByStatType(Card_Player_SO* target, float bonusAmount, bool isPercentageBonus) {
    ChangeByStatType(target, bonusAmount, isPercentageBonus, true);
}

std::vector<Card_Player_SO*> Player_PassiveAbility_Base_SO::Recipients(Card_Player_SO* target, Area area) {
    std::vector<Card_Player_SO*> cards;
    switch (area) {
    case Area::Self: cards.push_back(target); break;
    case Area::SelfAndAdjacents: cards.push_back(target); [[fallthrough]];
    case Area::Adjacents:
        for (Card_Player_SO* card : GetAdjcentPlayers()) cards.push_back(card);
        break;
    case Area::Court:
        if (slots.empty()) GetSlotsForMap();
        // The walk ends at the first empty seat.
        for (Slot_SO* slot : slots) {
            if (!slot || !slot->AssignedPlayer()) break;
            cards.push_back(slot->AssignedPlayer());
        }
        break;
    }
    return cards;
}

void Player_PassiveAbility_Base_SO::AddBonusByBonusEffectArea(Card_Player_SO* target, float bonusAmount, Area area) {
    for (Card_Player_SO* card : Recipients(target, area)) ChangeByStatType(card, bonusAmount, false, false);
}
void Player_PassiveAbility_Base_SO::RemoveBonusByBonusEffectArea(Card_Player_SO* target, float bonusAmount, Area area) {
    for (Card_Player_SO* card : Recipients(target, area)) ChangeByStatType(card, bonusAmount, false, true);
}

void Player_PassiveAbility_Base_SO::GrantByArea(float bonusAmount, Area area) {
    for (Card_Player_SO* card : Recipients(player, area)) {
        ChangeByStatType(card, bonusAmount, false, false);
        granted_.push_back(card);
    }
}

void Player_PassiveAbility_Base_SO::RevokeGrants(float bonusAmount) {
    const std::vector<Card_Player_SO*> granted = std::move(granted_);
    granted_.clear();
    for (Card_Player_SO* card : granted) ChangeByStatType(card, bonusAmount, false, true);
}

std::vector<Slot_SO*>& Player_PassiveAbility_Base_SO::GetSlotsForMap() {
    slots = player ? EventManager::GetAllSlotsOfTheMapByPlayerId(player->Id()) : std::vector<Slot_SO*>{};
    return slots;
}

Slot_SO* Player_PassiveAbility_Base_SO::GetSlotByPlayer() {
    for (Slot_SO* slot : GetSlotsForMap())
        if (slot && slot->AssignedPlayer() == player) return slot;
    return nullptr;
}

std::vector<Card_Player_SO*> Player_PassiveAbility_Base_SO::GetAdjcentPlayers() {
    std::vector<Card_Player_SO*> result;
    const Slot_SO* own = GetSlotByPlayer();
    if (!own) return result;
    for (Slot_SO* slot : slots)
        if (slot && slot->AssignedPlayer() && (slot->Index() == own->Index() - 1 || slot->Index() == own->Index() + 1))
            result.push_back(slot->AssignedPlayer());
    return result;
}

// ---------------------------------------------------------------- AirBall, Brick

std::string Player_PassiveAbility_MissBonus_SO::LocalizedDescription() const { return Describe({}); }

void Player_PassiveAbility_MissBonus_SO::SetToDefault() {
    Player_PassiveAbility_Base_SO::SetToDefault();
    _isBonusAdded = _isBasket = _isMissedBasket = false;
}

void Player_PassiveAbility_MissBonus_SO::Activate() {
    RemoveListeners();
    listeners_.Add(EventManager::OnBasket, this, &Player_PassiveAbility_MissBonus_SO::OnBasket);
    listeners_.Add(EventManager::OnMissedBasket, this, &Player_PassiveAbility_MissBonus_SO::OnMissedBasket);
    auto& report = rimOrBoard_ ? EventManager::OnHoopBackboardHit : EventManager::OnHoopBackboardNotHit;
    listeners_.Add(report, this, &Player_PassiveAbility_MissBonus_SO::OnMissKindReported);
}

void Player_PassiveAbility_MissBonus_SO::Deactivate() {
    RemoveListeners();
    DropBonus();
}

void Player_PassiveAbility_MissBonus_SO::CourtLeftScreen() { DropBonus(); }

void Player_PassiveAbility_MissBonus_SO::DropBonus() {
    if (_isBonusAdded) RemoveBonusByStatType(player, amount);
    _isBonusAdded = _isBasket = _isMissedBasket = isActive = false;
}

void Player_PassiveAbility_MissBonus_SO::OnBasket(int playerId) {
    if (!IsOwn(playerId)) return;
    _isBasket = true;
    _isMissedBasket = false;
    if (_isBonusAdded) {
        _isBonusAdded = isActive = false;
        RemoveBonusByStatType(player, amount);
    }
}

void Player_PassiveAbility_MissBonus_SO::OnMissedBasket(int playerId) {
    if (!IsOwn(playerId)) return;
    _isBasket = false;
    _isMissedBasket = true;
}

void Player_PassiveAbility_MissBonus_SO::OnMissKindReported(int playerId) {
    if (!IsOwn(playerId) || _isBonusAdded || _isBasket || !_isMissedBasket) return;
    AddBonusByStatType(player, amount);
    _isBonusAdded = isActive = true;
}

std::unique_ptr<Player_PassiveAbility_Base_SO> Player_PassiveAbility_AirBall_SO::CreateFresh() const {
    return std::make_unique<Player_PassiveAbility_AirBall_SO>();
}
std::unique_ptr<Player_PassiveAbility_Base_SO> Player_PassiveAbility_Brick_SO::CreateFresh() const {
    return std::make_unique<Player_PassiveAbility_Brick_SO>();
}

// ---------------------------------------------------------------- seating kinds

void Player_PassiveAbility_SeatingBonus_SO::AddListeners() {
    RemoveListeners();
    listeners_.Add(EventManager::OnAssignCharacterToSlotCompleted, this, &Player_PassiveAbility_SeatingBonus_SO::OnAssignCharacterToSlotCompleted);
    listeners_.Add(EventManager::OnRemovePlayerFromSlot, this, &Player_PassiveAbility_SeatingBonus_SO::OnRemovePlayerFromSlot);
}

// An owner that left its seat hears no more seatings: it would give its bonus again from a seat it
// no longer has.
void Player_PassiveAbility_SeatingBonus_SO::PlayerRemovedFromSlot() {
    Deactivate();
    RemoveListeners();
}

void Player_PassiveAbility_SeatingBonus_SO::OnAssignCharacterToSlotCompleted(int, int, bool) {
    Deactivate();
    Activate();
}

void Player_PassiveAbility_SeatingBonus_SO::OnRemovePlayerFromSlot(int, int playerId) {
    if (IsOwn(playerId)) return;
    Deactivate();
    Activate();
}

// BonusByAdjacentRarity
std::string Player_PassiveAbility_BonusByAdjacentRarity_SO::LocalizedDescription() const {
    return Describe({StringParameter("RarityName", Translate(perks::RarityName(requiredRarity)))});
}
std::string Player_PassiveAbility_BonusByAdjacentRarity_SO::FileName() const {
    return "%" + perks::ShortestText(amount) + " " + std::string(perks::StatName(statType)) + " By Adjacent Rarity " +
           std::string(perks::RarityName(requiredRarity));
}
void Player_PassiveAbility_BonusByAdjacentRarity_SO::SetValues() {
    Player_PassiveAbility_Base_SO::SetValues();
    if (const auto* d = DefinitionAs<Player_PassiveAbility_BonusByAdjacentRarity_SO>()) requiredRarity = d->requiredRarity;
}
bool Player_PassiveAbility_BonusByAdjacentRarity_SO::IsRequiredRarityFound() {
    const auto adjacent = GetAdjcentPlayers();
    return std::any_of(adjacent.begin(), adjacent.end(), [&](const Card_Player_SO* c) { return c->GetRarity() == requiredRarity; });
}
void Player_PassiveAbility_BonusByAdjacentRarity_SO::Activate() {
    if (isActive) return;
    AddListeners();
    if (!IsRequiredRarityFound()) {
        Deactivate();
        return;
    }
    isActive = true;
    AddBonusByStatType(player, amount);
}
void Player_PassiveAbility_BonusByAdjacentRarity_SO::Deactivate() {
    RemoveOwnBonus();
}
std::unique_ptr<Player_PassiveAbility_Base_SO> Player_PassiveAbility_BonusByAdjacentRarity_SO::CreateFresh() const {
    return std::make_unique<Player_PassiveAbility_BonusByAdjacentRarity_SO>();
}
void Player_PassiveAbility_BonusByAdjacentRarity_SO::Load(const engine::DataReader& data) {
    Player_PassiveAbility_Base_SO::Load(data);
    requiredRarity = perks::ReadRarity(data["requiredRarity"]);
}

// BonusByAdjacent
std::string Player_PassiveAbility_BonusByAdjacent_SO::LocalizedDescription() const {
    return Describe({StringParameter("PlayerName", requiredPlayer ? requiredPlayer->CardName() : std::string())});
}
void Player_PassiveAbility_BonusByAdjacent_SO::SetValues() {
    Player_PassiveAbility_Base_SO::SetValues();
    if (const auto* d = DefinitionAs<Player_PassiveAbility_BonusByAdjacent_SO>()) requiredPlayer = d->requiredPlayer;
}
bool Player_PassiveAbility_BonusByAdjacent_SO::IsPlayerFoundAsAdjacent() {
    const auto adjacent = GetAdjcentPlayers();
    return requiredPlayer && std::find(adjacent.begin(), adjacent.end(), requiredPlayer) != adjacent.end();
}
void Player_PassiveAbility_BonusByAdjacent_SO::Activate() {
    if (isActive) return;
    AddListeners();
    if (!IsPlayerFoundAsAdjacent()) return;
    isActive = true;
    AddBonusByStatType(player, amount);
}
void Player_PassiveAbility_BonusByAdjacent_SO::Deactivate() {
    RemoveOwnBonus();
}
std::unique_ptr<Player_PassiveAbility_Base_SO> Player_PassiveAbility_BonusByAdjacent_SO::CreateFresh() const {
    return std::make_unique<Player_PassiveAbility_BonusByAdjacent_SO>();
}
void Player_PassiveAbility_BonusByAdjacent_SO::Load(const engine::DataReader& data) {
    Player_PassiveAbility_Base_SO::Load(data);
    requiredPlayer = perks::ReadPlayerLink(data["requiredPlayer"]);
}

// BonusRarityByCourt
std::string Player_PassiveAbility_BonusRarityByCourt_SO::LocalizedDescription() const {
    return Describe({StringParameter("RarityName", Translate(perks::RarityName(requiredRarity)))});
}
void Player_PassiveAbility_BonusRarityByCourt_SO::Init(int index, Card_Player_SO* owner) {
    adjacentPlayersByRequiredRarity.clear();
    Player_PassiveAbility_Base_SO::Init(index, owner);
}
void Player_PassiveAbility_BonusRarityByCourt_SO::SetValues() {
    Player_PassiveAbility_Base_SO::SetValues();
    if (const auto* d = DefinitionAs<Player_PassiveAbility_BonusRarityByCourt_SO>()) requiredRarity = d->requiredRarity;
}
void Player_PassiveAbility_BonusRarityByCourt_SO::GetAdjacentPlayersByRequiredRarity() {
    if (!GetSlotByPlayer()) return; // not seated: the previous list stays
    adjacentPlayersByRequiredRarity.clear();
    for (Card_Player_SO* card : GetAdjcentPlayers())
        if (card->GetRarity() == requiredRarity) adjacentPlayersByRequiredRarity.push_back(card);
}
// Active while its bonus sits on neighbours: a second start (a star-up) gives nothing more.
void Player_PassiveAbility_BonusRarityByCourt_SO::Activate() {
    if (isActive) return;
    AddListeners();
    GetAdjacentPlayersByRequiredRarity();
    for (Card_Player_SO* card : adjacentPlayersByRequiredRarity) AddBonusByStatType(card, amount);
    isActive = !adjacentPlayersByRequiredRarity.empty();
}
// Takes the bonus from the cards that got it, and forgets them, so that nothing can give it to
// them again from an old list.
void Player_PassiveAbility_BonusRarityByCourt_SO::Deactivate() {
    if (!isActive) return;
    for (Card_Player_SO* card : adjacentPlayersByRequiredRarity) RemoveBonusByStatType(card, amount);
    adjacentPlayersByRequiredRarity.clear();
    isActive = false;
}
std::unique_ptr<Player_PassiveAbility_Base_SO> Player_PassiveAbility_BonusRarityByCourt_SO::CreateFresh() const {
    return std::make_unique<Player_PassiveAbility_BonusRarityByCourt_SO>();
}
void Player_PassiveAbility_BonusRarityByCourt_SO::Load(const engine::DataReader& data) {
    Player_PassiveAbility_Base_SO::Load(data);
    requiredRarity = perks::ReadRarity(data["requiredRarity"]);
}

// ---------------------------------------------------------------- BonusByBasketOrMissed

std::string Player_PassiveAbility_BonusByBasketOrMissed_SO::LocalizedDescription() const {
    return Describe({StringParameter("NegativeBonusAmount", perks::ShortestText(negativeBonusAmount)),
                     StringParameter("ActiveTime", perks::ShortestText(activeTime))});
}
void Player_PassiveAbility_BonusByBasketOrMissed_SO::SetToDefault() {
    Player_PassiveAbility_Base_SO::SetToDefault();
    isTimerActive = false;
    timer = 0;
}
void Player_PassiveAbility_BonusByBasketOrMissed_SO::SetValues() {
    Player_PassiveAbility_Base_SO::SetValues();
    if (const auto* d = DefinitionAs<Player_PassiveAbility_BonusByBasketOrMissed_SO>()) {
        negativeBonusAmount = d->negativeBonusAmount;
        activeTime = d->activeTime;
        bonusEffectArea = d->bonusEffectArea;
    }
}
void Player_PassiveAbility_BonusByBasketOrMissed_SO::Activate() {
    RemoveListeners();
    listeners_.Add(EventManager::OnBasket, this, &Player_PassiveAbility_BonusByBasketOrMissed_SO::OnBasket);
    listeners_.Add(EventManager::OnMissedBasket, this, &Player_PassiveAbility_BonusByBasketOrMissed_SO::OnMissedBasket);
}
void Player_PassiveAbility_BonusByBasketOrMissed_SO::Deactivate() {
    RemoveListeners();
    CloseWindow();
}
void Player_PassiveAbility_BonusByBasketOrMissed_SO::OnBasket(int playerId) {
    if (IsOwn(playerId) && !isTimerActive) OpenWindow(amount);
}
void Player_PassiveAbility_BonusByBasketOrMissed_SO::OnMissedBasket(int playerId) {
    if (!IsOwn(playerId) || isTimerActive) return;
    OpenWindow(negativeBonusAmount);
    isNegativeBonusAdded = true;
}
void Player_PassiveAbility_BonusByBasketOrMissed_SO::OpenWindow(float bonusAmount) {
    isTimerActive = isActive = true;
    GrantByArea(bonusAmount, bonusEffectArea);
}
void Player_PassiveAbility_BonusByBasketOrMissed_SO::CloseWindow() {
    if (isTimerActive) RevokeGrants(isNegativeBonusAdded ? negativeBonusAmount : amount);
    isTimerActive = isNegativeBonusAdded = isActive = false;
    timer = 0;
}
void Player_PassiveAbility_BonusByBasketOrMissed_SO::Tick(float deltaTime) {
    if (!isTimerActive) return;
    timer += deltaTime;
    if (timer >= activeTime) CloseWindow();
}
std::unique_ptr<Player_PassiveAbility_Base_SO> Player_PassiveAbility_BonusByBasketOrMissed_SO::CreateFresh() const {
    return std::make_unique<Player_PassiveAbility_BonusByBasketOrMissed_SO>();
}
void Player_PassiveAbility_BonusByBasketOrMissed_SO::Load(const engine::DataReader& data) {
    Player_PassiveAbility_Base_SO::Load(data);
    negativeBonusAmount = data["negativeBonusAmount"].Float();
    activeTime = data["activeTime"].Float(0);
    bonusEffectArea = ReadArea(data["bonusEffectArea"]);
}

// ---------------------------------------------------------------- BonusByBooster

std::string Player_PassiveAbility_BonusByBooster_SO::LocalizedDescription() const {
    return Describe({StringParameter("BoosterName", requiredBooster ? requiredBooster->CardName() : std::string())});
}
void Player_PassiveAbility_BonusByBooster_SO::SetToDefault() {
    Player_PassiveAbility_Base_SO::SetToDefault();
    isActive = false;
    runningMatches_ = 0;
}
void Player_PassiveAbility_BonusByBooster_SO::SetValues() {
    Player_PassiveAbility_Base_SO::SetValues();
    if (const auto* d = DefinitionAs<Player_PassiveAbility_BonusByBooster_SO>()) requiredBooster = d->requiredBooster;
}
void Player_PassiveAbility_BonusByBooster_SO::Activate() {
    RemoveListeners();
    listeners_.Add(EventManager::OnBoosterStarted, this, &Player_PassiveAbility_BonusByBooster_SO::OnBoosterStarted);
    listeners_.Add(EventManager::OnBoosterEnded, this, &Player_PassiveAbility_BonusByBooster_SO::OnBoosterEnded);
}
void Player_PassiveAbility_BonusByBooster_SO::Deactivate() {
    RemoveListeners();
    RemoveOwnBonus();
    runningMatches_ = 0;
}
void Player_PassiveAbility_BonusByBooster_SO::OnBoosterStarted(Card_Booster_SO* booster) {
    if (!booster || !requiredBooster || booster->GetBoosterType() != requiredBooster->GetBoosterType()) return;
    ++runningMatches_;
    if (isActive) return;
    isActive = true;
    AddBonusByStatType(player, amount);
}
// The bonus lasts while a booster of the required type runs: another booster ending keeps it.
void Player_PassiveAbility_BonusByBooster_SO::OnBoosterEnded(Card_Booster_SO* booster) {
    if (!isActive || !booster || !requiredBooster || booster->GetBoosterType() != requiredBooster->GetBoosterType()) return;
    if (--runningMatches_ > 0) return;
    runningMatches_ = 0;
    isActive = false;
    RemoveBonusByStatType(player, amount);
}
std::unique_ptr<Player_PassiveAbility_Base_SO> Player_PassiveAbility_BonusByBooster_SO::CreateFresh() const {
    return std::make_unique<Player_PassiveAbility_BonusByBooster_SO>();
}
void Player_PassiveAbility_BonusByBooster_SO::Load(const engine::DataReader& data) {
    Player_PassiveAbility_Base_SO::Load(data);
    requiredBooster = perks::ReadBoosterLink(data["requiredBooster"]);
}

// ---------------------------------------------------------------- BonusByMap

std::string Player_PassiveAbility_BonusByMap_SO::LocalizedDescription() const {
    return Describe({StringParameter("MapName", map ? map->courtName : std::string())});
}
std::string Player_PassiveAbility_BonusByMap_SO::FileName() const {
    return "%" + perks::ShortestText(amount) + " " + std::string(perks::StatName(statType)) + " if in " +
           (map ? map->courtName : std::string());
}
void Player_PassiveAbility_BonusByMap_SO::SetValues() {
    Player_PassiveAbility_Base_SO::SetValues();
    if (const auto* d = DefinitionAs<Player_PassiveAbility_BonusByMap_SO>()) map = d->map;
}
// The owner's court is the court of its seat.
bool Player_PassiveAbility_BonusByMap_SO::CheckPlayerIsInRequiredMap() {
    const Slot_SO* seat = GetSlotByPlayer();
    return map && seat && seat->Map() && seat->Map()->Index() == map->Index();
}
void Player_PassiveAbility_BonusByMap_SO::Activate() {
    if (isActive) return;
    if (!CheckPlayerIsInRequiredMap()) {
        Deactivate();
        return;
    }
    isActive = true;
    AddBonusByStatType(player, amount);
}
void Player_PassiveAbility_BonusByMap_SO::Deactivate() {
    RemoveOwnBonus();
}
std::unique_ptr<Player_PassiveAbility_Base_SO> Player_PassiveAbility_BonusByMap_SO::CreateFresh() const {
    return std::make_unique<Player_PassiveAbility_BonusByMap_SO>();
}
void Player_PassiveAbility_BonusByMap_SO::Load(const engine::DataReader& data) {
    Player_PassiveAbility_Base_SO::Load(data);
    map = perks::ReadCourtLink(data["map"]);
}

// ---------------------------------------------------------------- slot kinds

bool PerkSlotRequirement::IsRequiredSlot(const Slot_SO* slot) const { return slot && slot->Index() == slotIndex; }

bool PerkSlotRequirement::IsRequiredCourt(const Slot_SO* slot) const {
    if (!slot) return false;
    for (const Map_SO* court : selectedCourts)
        for (const Slot_SO* s : court->slots)
            if (s && s->Id() == slot->Id()) return true;
    return false;
}

namespace {
bool SeatPasses(Slot_SO* seat, int slotIndex, const std::vector<Map_SO*>& courts) {
    const PerkSlotRequirement requirement{slotIndex, courts};
    return requirement.IsRequiredSlot(seat) && requirement.IsRequiredCourt(seat);
}
} // namespace

std::string Player_PassiveAbility_BonusBySlot_SO::LocalizedDescription() const {
    return Describe({StringParameter("SlotIndex", Translate("ORDINAL" + std::to_string(slotIndex + 1)))});
}
void Player_PassiveAbility_BonusBySlot_SO::SetValues() {
    Player_PassiveAbility_Base_SO::SetValues();
    if (const auto* d = DefinitionAs<Player_PassiveAbility_BonusBySlot_SO>()) {
        slotIndex = d->slotIndex;
        selectedCourts = d->selectedCourts;
    }
}
void Player_PassiveAbility_BonusBySlot_SO::Activate() {
    if (isActive) return;
    if (!SeatPasses(GetSlotByPlayer(), slotIndex, selectedCourts)) return;
    isActive = true;
    AddBonusByStatType(player, amount);
}
void Player_PassiveAbility_BonusBySlot_SO::Deactivate() {
    RemoveOwnBonus();
}
std::unique_ptr<Player_PassiveAbility_Base_SO> Player_PassiveAbility_BonusBySlot_SO::CreateFresh() const {
    return std::make_unique<Player_PassiveAbility_BonusBySlot_SO>();
}
void Player_PassiveAbility_BonusBySlot_SO::Load(const engine::DataReader& data) {
    Player_PassiveAbility_Base_SO::Load(data);
    slotIndex = data["slotIndex"].Int(0, 4);
    selectedCourts = perks::ReadCourtLinks(data["selectedCourts"]);
}

std::string Player_PassiveAbility_BonusInSlotByBasket_SO::LocalizedDescription() const {
    return Describe({StringParameter("SlotIndex", std::to_string(slotIndex))});
}
void Player_PassiveAbility_BonusInSlotByBasket_SO::SetToDefault() {
    Player_PassiveAbility_Base_SO::SetToDefault();
    isBonusAdded = false;
}
void Player_PassiveAbility_BonusInSlotByBasket_SO::SetValues() {
    Player_PassiveAbility_Base_SO::SetValues();
    if (const auto* d = DefinitionAs<Player_PassiveAbility_BonusInSlotByBasket_SO>()) {
        slotIndex = d->slotIndex;
        bonusEffectArea = d->bonusEffectArea;
        selectedCourts = d->selectedCourts;
    }
}
void Player_PassiveAbility_BonusInSlotByBasket_SO::Activate() {
    if (!SeatPasses(GetSlotByPlayer(), slotIndex, selectedCourts)) return;
    RemoveListeners();
    listeners_.Add(EventManager::OnBasket, this, &Player_PassiveAbility_BonusInSlotByBasket_SO::OnBasket);
}
// Any basket on the owner's court counts, whoever shot it; balls fly on the shown court only, so
// the owner's court is then on screen.
void Player_PassiveAbility_BonusInSlotByBasket_SO::OnBasket(int playerId) {
    if (isBonusAdded) return;
    const auto& courtSlots = GetSlotsForMap();
    const bool onOwnCourt = std::any_of(courtSlots.begin(), courtSlots.end(), [playerId](const Slot_SO* slot) {
        return slot && slot->AssignedPlayer() && slot->AssignedPlayer()->Id() == playerId;
    });
    if (!onOwnCourt) return;
    isBonusAdded = isActive = true;
    GrantByArea(amount, bonusEffectArea);
}
// Leaving the seat takes the bonus and the subscription away, so a new seat cannot stack a second one.
void Player_PassiveAbility_BonusInSlotByBasket_SO::Deactivate() {
    RemoveListeners();
    DropBonus();
}
void Player_PassiveAbility_BonusInSlotByBasket_SO::DropBonus() {
    if (isBonusAdded) RevokeGrants(amount);
    isBonusAdded = isActive = false;
}
std::unique_ptr<Player_PassiveAbility_Base_SO> Player_PassiveAbility_BonusInSlotByBasket_SO::CreateFresh() const {
    return std::make_unique<Player_PassiveAbility_BonusInSlotByBasket_SO>();
}
void Player_PassiveAbility_BonusInSlotByBasket_SO::Load(const engine::DataReader& data) {
    Player_PassiveAbility_Base_SO::Load(data);
    slotIndex = data["slotIndex"].Int(0, 4);
    bonusEffectArea = ReadArea(data["bonusEffectArea"]);
    selectedCourts = perks::ReadCourtLinks(data["selectedCourts"]);
}

// ---------------------------------------------------------------- DirectBonus

std::string Player_PassiveAbility_DirectBonus_SO::LocalizedDescription() const { return Describe({}); }
std::string Player_PassiveAbility_DirectBonus_SO::FileName() const {
    return std::string(isPercentageBonus ? "%" : "x") + perks::ShortestText(amount) + " " + std::string(perks::StatName(statType)) +
           " Direct Bonus";
}
void Player_PassiveAbility_DirectBonus_SO::SetValues() {
    Player_PassiveAbility_Base_SO::SetValues();
    if (const auto* d = DefinitionAs<Player_PassiveAbility_DirectBonus_SO>()) isPercentageBonus = d->isPercentageBonus;
}
void Player_PassiveAbility_DirectBonus_SO::Activate() {
    if (isActive) return;
    isActive = true;
    AddBonusByStatType(player, amount, isPercentageBonus);
}
void Player_PassiveAbility_DirectBonus_SO::Deactivate() {
    RemoveOwnBonus(isPercentageBonus);
}
std::unique_ptr<Player_PassiveAbility_Base_SO> Player_PassiveAbility_DirectBonus_SO::CreateFresh() const {
    return std::make_unique<Player_PassiveAbility_DirectBonus_SO>();
}
void Player_PassiveAbility_DirectBonus_SO::Load(const engine::DataReader& data) {
    Player_PassiveAbility_Base_SO::Load(data);
    isPercentageBonus = data.BoolOr("isPercentageBonus", false);
}

// ---------------------------------------------------------------- TimedBonusBasketInARow

std::string Player_PassiveAbility_TimedBonusBasketInARow_SO::LocalizedDescription() const {
    return Describe({StringParameter("BasketCount", std::to_string(requiredBasketCount)),
                     StringParameter("ActiveTime", perks::ShortestText(activeTime))});
}
void Player_PassiveAbility_TimedBonusBasketInARow_SO::SetToDefault() {
    Player_PassiveAbility_Base_SO::SetToDefault();
    isTimerActive = false;
    basketCount = 0;
    timer = 0;
}
void Player_PassiveAbility_TimedBonusBasketInARow_SO::SetValues() {
    Player_PassiveAbility_Base_SO::SetValues();
    if (const auto* d = DefinitionAs<Player_PassiveAbility_TimedBonusBasketInARow_SO>()) {
        requiredBasketCount = d->requiredBasketCount;
        activeTime = d->activeTime;
        bonusEffectArea = d->bonusEffectArea;
    }
}
void Player_PassiveAbility_TimedBonusBasketInARow_SO::Activate() {
    RemoveListeners();
    listeners_.Add(EventManager::OnBasket, this, &Player_PassiveAbility_TimedBonusBasketInARow_SO::OnBasket);
    listeners_.Add(EventManager::OnMissedBasket, this, &Player_PassiveAbility_TimedBonusBasketInARow_SO::OnMissedBasket);
}
void Player_PassiveAbility_TimedBonusBasketInARow_SO::Deactivate() {
    RemoveListeners();
    CourtLeftScreen();
}
void Player_PassiveAbility_TimedBonusBasketInARow_SO::CourtLeftScreen() {
    CloseWindow();
    basketCount = 0;
}
void Player_PassiveAbility_TimedBonusBasketInARow_SO::CloseWindow() {
    if (isTimerActive) RevokeGrants(amount);
    isTimerActive = isActive = false;
    timer = 0;
}
void Player_PassiveAbility_TimedBonusBasketInARow_SO::OnBasket(int playerId) {
    if (!IsOwn(playerId)) return;
    ++basketCount;
    if (isTimerActive || basketCount < requiredBasketCount) return;
    isTimerActive = isActive = true;
    basketCount = 0;
    GrantByArea(amount, bonusEffectArea);
}
void Player_PassiveAbility_TimedBonusBasketInARow_SO::OnMissedBasket(int playerId) {
    if (IsOwn(playerId)) basketCount = 0;
}
void Player_PassiveAbility_TimedBonusBasketInARow_SO::Tick(float deltaTime) {
    if (!isTimerActive) return;
    timer += deltaTime;
    if (timer >= activeTime) CloseWindow();
}
std::unique_ptr<Player_PassiveAbility_Base_SO> Player_PassiveAbility_TimedBonusBasketInARow_SO::CreateFresh() const {
    return std::make_unique<Player_PassiveAbility_TimedBonusBasketInARow_SO>();
}
void Player_PassiveAbility_TimedBonusBasketInARow_SO::Load(const engine::DataReader& data) {
    Player_PassiveAbility_Base_SO::Load(data);
    requiredBasketCount = data["requiredBasketCount"].Int(1);
    activeTime = data["activeTime"].Float(0);
    bonusEffectArea = ReadArea(data["bonusEffectArea"]);
}

// ---------------------------------------------------------------- TimedBonusByBasket

std::string Player_PassiveAbility_TimedBonusByBasket_SO::LocalizedDescription() const {
    return Describe({StringParameter("ActiveTime", perks::ShortestText(activeTime))});
}
void Player_PassiveAbility_TimedBonusByBasket_SO::SetToDefault() {
    Player_PassiveAbility_Base_SO::SetToDefault();
    isTimerActive = false;
    timer = 0;
}
void Player_PassiveAbility_TimedBonusByBasket_SO::SetValues() {
    Player_PassiveAbility_Base_SO::SetValues();
    if (const auto* d = DefinitionAs<Player_PassiveAbility_TimedBonusByBasket_SO>()) {
        activeTime = d->activeTime;
        bonusEffectArea = d->bonusEffectArea;
    }
}
void Player_PassiveAbility_TimedBonusByBasket_SO::Activate() {
    RemoveListeners();
    listeners_.Add(EventManager::OnBasket, this, &Player_PassiveAbility_TimedBonusByBasket_SO::OnBasket);
}
void Player_PassiveAbility_TimedBonusByBasket_SO::Deactivate() {
    RemoveListeners();
    CloseWindow();
}
void Player_PassiveAbility_TimedBonusByBasket_SO::CloseWindow() {
    if (isTimerActive) RevokeGrants(amount);
    isTimerActive = isActive = false;
    timer = 0;
}
void Player_PassiveAbility_TimedBonusByBasket_SO::OnBasket(int playerId) {
    if (!IsOwn(playerId) || isTimerActive) return;
    isTimerActive = isActive = true;
    GrantByArea(amount, bonusEffectArea);
}
void Player_PassiveAbility_TimedBonusByBasket_SO::Tick(float deltaTime) {
    if (!isTimerActive) return;
    timer += deltaTime;
    if (timer >= activeTime) CloseWindow();
}
std::unique_ptr<Player_PassiveAbility_Base_SO> Player_PassiveAbility_TimedBonusByBasket_SO::CreateFresh() const {
    return std::make_unique<Player_PassiveAbility_TimedBonusByBasket_SO>();
}
void Player_PassiveAbility_TimedBonusByBasket_SO::Load(const engine::DataReader& data) {
    Player_PassiveAbility_Base_SO::Load(data);
    activeTime = data["activeTime"].Float(0);
    bonusEffectArea = ReadArea(data["bonusEffectArea"]);
}

// ---------------------------------------------------------------- TimedBonusByMissedBasket

std::string Player_PassiveAbility_TimedBonusByMissedBasket_SO::LocalizedDescription() const {
    return Describe({StringParameter("ActiveTime", perks::ShortestText(activeTime)), StringParameter("StackCount", std::to_string(stack))});
}
void Player_PassiveAbility_TimedBonusByMissedBasket_SO::SetToDefault() {
    Player_PassiveAbility_Base_SO::SetToDefault();
    isTimerActive = false;
    stack = 0;
    timer = 0;
}
void Player_PassiveAbility_TimedBonusByMissedBasket_SO::SetValues() {
    Player_PassiveAbility_Base_SO::SetValues();
    if (const auto* d = DefinitionAs<Player_PassiveAbility_TimedBonusByMissedBasket_SO>()) {
        maxStack = d->maxStack;
        activeTime = d->activeTime;
    }
}
void Player_PassiveAbility_TimedBonusByMissedBasket_SO::Activate() {
    RemoveListeners();
    listeners_.Add(EventManager::OnMissedBasket, this, &Player_PassiveAbility_TimedBonusByMissedBasket_SO::OnMissedBasket);
}
void Player_PassiveAbility_TimedBonusByMissedBasket_SO::Deactivate() {
    RemoveListeners();
    CloseWindow();
}
// Every stack's grant is taken back from the cards that got it.
void Player_PassiveAbility_TimedBonusByMissedBasket_SO::CloseWindow() {
    RevokeGrants(amount);
    isTimerActive = isActive = false;
    timer = 0;
    stack = 0;
}
void Player_PassiveAbility_TimedBonusByMissedBasket_SO::OnMissedBasket(int playerId) {
    if (!IsOwn(playerId) || stack >= maxStack) return;
    ++stack;
    if (isTimerActive)
        timer -= activeTime;
    else
        isTimerActive = isActive = true;
    GrantByArea(amount, BonusEffectArea::SelfAndAdjacents);
}
void Player_PassiveAbility_TimedBonusByMissedBasket_SO::Tick(float deltaTime) {
    if (!isTimerActive) return;
    timer += deltaTime;
    if (timer >= activeTime) CloseWindow();
}
std::unique_ptr<Player_PassiveAbility_Base_SO> Player_PassiveAbility_TimedBonusByMissedBasket_SO::CreateFresh() const {
    return std::make_unique<Player_PassiveAbility_TimedBonusByMissedBasket_SO>();
}
void Player_PassiveAbility_TimedBonusByMissedBasket_SO::Load(const engine::DataReader& data) {
    Player_PassiveAbility_Base_SO::Load(data);
    maxStack = data["maxStack"].Int(1);
    activeTime = data["activeTime"].Float(0);
}

// ---------------------------------------------------------------- loading

std::unique_ptr<Player_PassiveAbility_Base_SO> LoadPlayerPassiveAbility(const engine::DataReader& data) {
    using Make = std::function<std::unique_ptr<Player_PassiveAbility_Base_SO>()>;
    static const std::map<std::string, Make, std::less<>> kinds = {
        {"AirBall", [] { return std::make_unique<Player_PassiveAbility_AirBall_SO>(); }},
        {"Brick", [] { return std::make_unique<Player_PassiveAbility_Brick_SO>(); }},
        {"BonusByAdjacentRarity", [] { return std::make_unique<Player_PassiveAbility_BonusByAdjacentRarity_SO>(); }},
        {"BonusByAdjacent", [] { return std::make_unique<Player_PassiveAbility_BonusByAdjacent_SO>(); }},
        {"BonusRarityByCourt", [] { return std::make_unique<Player_PassiveAbility_BonusRarityByCourt_SO>(); }},
        {"BonusByBasketOrMissed", [] { return std::make_unique<Player_PassiveAbility_BonusByBasketOrMissed_SO>(); }},
        {"BonusByBooster", [] { return std::make_unique<Player_PassiveAbility_BonusByBooster_SO>(); }},
        {"BonusByMap", [] { return std::make_unique<Player_PassiveAbility_BonusByMap_SO>(); }},
        {"BonusBySlot", [] { return std::make_unique<Player_PassiveAbility_BonusBySlot_SO>(); }},
        {"BonusInSlotByBasket", [] { return std::make_unique<Player_PassiveAbility_BonusInSlotByBasket_SO>(); }},
        {"DirectBonus", [] { return std::make_unique<Player_PassiveAbility_DirectBonus_SO>(); }},
        {"TimedBonusBasketInARow", [] { return std::make_unique<Player_PassiveAbility_TimedBonusBasketInARow_SO>(); }},
        {"TimedBonusByBasket", [] { return std::make_unique<Player_PassiveAbility_TimedBonusByBasket_SO>(); }},
        {"TimedBonusByMissedBasket", [] { return std::make_unique<Player_PassiveAbility_TimedBonusByMissedBasket_SO>(); }},
    };
    const auto kindNode = data["kind"];
    const std::string kind = kindNode.String();
    const auto it = kinds.find(kind);
    if (it == kinds.end()) kindNode.Fail("unknown player perk kind \"" + kind + "\"");
    auto perk = it->second();
    perk->Load(data);
    return perk;
}
