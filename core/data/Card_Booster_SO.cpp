#include "core/data/Card_Booster_SO.h"

#include "core/analytics/GameAnalytics.h"
#include "core/data/EconomyQueries.h"
#include "core/data/GameContstansHolder_SO.h"
#include "core/data/GlobalVariablesHolder_SO.h"
#include "core/events/EventManager.h"
#include "core/text/VDebug.h"
#include "core/text/StringParameter.h"
#include "engine/assets/DataReader.h"
#include "core/data/BoosterTimer.h"
#include "engine/text/Localization.h"

#include <sstream>
#include <vector>

namespace {

// The shortest text that reads back as the same single-precision number, so that
// (1.1f - 1) x 100 shows as "10".
std::string FloatText(float value) {
    std::ostringstream out;
    out.precision(7);
    out << value;
    return out.str();
}

std::string StatNameKey(StatType stat) {
    return stat == StatType::MONEY_PER_BASKET ? "INCOME" : std::string(datatables::kStatTypeNames[static_cast<int>(stat)]);
}

} // namespace

std::string Card_Booster_SO::LocalizedType() const { return engine::Localization::Default().Translate(nameLocalizationKey); }

namespace {

std::vector<StringParameter> BoostParameters(const Card_Booster_SO& card) {
    const auto& constants = GameContstansHolder_SO::Instance();
    const StatType stat = constants.BoosterBoostStats()[card.boosterType];
    const float amount = card.boostAmount.Value();
    const float percent = constants.BoosterStatBoostTypes()[stat] == BoosterStatBoostType::Add ? amount * 100.0f : (amount - 1.0f) * 100.0f;
    return {StringParameter("BoostAmount", FloatText(percent)),
            StringParameter("STAT", engine::Localization::Default().Translate(StatNameKey(stat)))};
}

} // namespace

std::string Card_Booster_SO::LocalizedDescription() const {
    const auto parameters = BoostParameters(*this);
    return StringParameter::ReplaceByStringParameters(engine::Localization::Default().Translate(descriptionLocalizationKey), parameters);
}

std::string Card_Booster_SO::LocalizedDescriptionWithTimeInfo() const {
    auto parameters = BoostParameters(*this);
    parameters.emplace_back("seconds", FloatText(activeTime.Value()));
    return StringParameter::ReplaceByStringParameters(engine::Localization::Default().Translate(descriptionWithTimeInfoLocalizationKey),
                                                      parameters);
}

BoosterCategory Card_Booster_SO::CategoryOf(BoosterType type) {
    switch (type) {
    case BoosterType::AdsInCourt:
    case BoosterType::DJ:
    case BoosterType::Trainer:
    case BoosterType::Mascot:
    case BoosterType::Cheerleader:
    case BoosterType::Marketing: return BoosterCategory::Map;
    case BoosterType::EnergyDrink: return BoosterCategory::Player;
    case BoosterType::Income: return BoosterCategory::Global;
    case BoosterType::NA: break;
    }
    return BoosterCategory::NA;
}

namespace {
std::shared_ptr<BoosterTimer> FirstTimerOf(const GlobalVariablesHolder_SO::BoosterTimerList_t& timers, int boosterId) {
    for (const auto& t : timers)
        if (t->BoosterId == boosterId) return t;
    return nullptr;
}
} // namespace

std::shared_ptr<BoosterTimer> Card_Booster_SO::GetActiveBoosterTimer() const {
    return FirstTimerOf(GlobalVariablesHolder_SO::Instance().activeBoosterTimers, id);
}

std::shared_ptr<BoosterTimer> Card_Booster_SO::GetCooldownBoosterTimer() const {
    return FirstTimerOf(GlobalVariablesHolder_SO::Instance().boosterCooldownTimers, id);
}

void Card_Booster_SO::UseBooster() {
    if (cardCount.Value() <= 0) return;
    const EconomyQueries& economy = EconomyQueries::Current();
    switch (CategoryOf(boosterType)) {
    case BoosterCategory::Global: EventManager::UseGlobalBooster(this); break;
    case BoosterCategory::Map: EventManager::UseMapBooster(this, economy.GetActiveMap()); break;
    case BoosterCategory::Player:
        if (Card_Player_SO* player = economy.GetActivePlayer()) {
            EventManager::UsePlayerBooster(this, player);
            break;
        }
        // Nothing was used, so nothing is reported.
        VDebug::LogError("You can not use player booster when active player is null");
        return;
    case BoosterCategory::NA: return;
    }
    GameAnalytics::Current().LogButtonClick(ButtonClickType::BoosterAny);
}

void Card_Booster_SO::Load(const engine::DataReader& data) {
    LoadBase(data);
    const auto typeNode = data["boosterType"];
    boosterType = datatables::ReadEnum<BoosterType>(typeNode, datatables::kBoosterTypeNames);
    if (boosterType == BoosterType::NA) typeNode.Fail("a booster card needs a booster type other than NA");
    boostAmount.SetValue(data["boostAmount"].Float(0));
    activeTime.SetValue(data["activeTime"].Float(0));
    cooldownTime.SetValue(data["cooldownTime"].Float(0));
    descriptionLocalizationKey = data["descriptionLocalizationKey"].String();
    descriptionWithTimeInfoLocalizationKey = data["descriptionWithTimeInfoLocalizationKey"].String();
}
