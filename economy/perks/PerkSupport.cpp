#include "economy/perks/PerkSupport.h"

#include "core/data/GameContstansHolder_SO.h"
#include "engine/assets/DataReader.h"
#include "engine/text/Localization.h"

#include <cctype>
#include <charconv>

namespace perks {

float PercentFactor(float amount) { return 1.0f + amount * 0.01f; }

void ApplyFactor(Stats_SO& values, StatType stat, float factor, bool divide) {
    switch (stat) {
    case StatType::MONEY_PER_BASKET: {
        const double f = factor;
        values.moneyPerShot.SetValue(divide ? values.moneyPerShot.Value() / f : values.moneyPerShot.Value() * f);
        break;
    }
    case StatType::SPEED: values.speed.SetValue(divide ? values.speed.Value() / factor : values.speed.Value() * factor); break;
    case StatType::ACCURACY:
        values.accuracy.SetValue(divide ? values.accuracy.Value() / factor : values.accuracy.Value() * factor);
        break;
    case StatType::CRITICAL:
        values.criticalChance.SetValue(divide ? values.criticalChance.Value() / factor : values.criticalChance.Value() * factor);
        break;
    }
}

void ResetToNeutral(Stats_SO& values) {
    values.moneyPerShot.SetValue(1.0);
    values.speed.SetValue(1.0f);
    values.accuracy.SetValue(1.0f);
    values.criticalChance.SetValue(1.0f);
}

std::string ShortestText(float value) {
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

std::string_view StatName(StatType stat) { return datatables::kStatTypeNames.at(static_cast<std::size_t>(stat)); }
std::string_view RarityName(Rarity rarity) { return datatables::kRarityNames.at(static_cast<std::size_t>(rarity)); }
std::string_view BoosterTypeName(BoosterType type) { return datatables::kBoosterTypeNames.at(static_cast<std::size_t>(type)); }

std::string UpperDescription(std::string_view key, const std::vector<StringParameter>& parameters) {
    const engine::Localization& localization = engine::Localization::Default();
    std::string text = StringParameter::ReplaceByStringParameters(localization.Translate(key), parameters, localization);
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

std::vector<StringParameter> BonusParameters(float amount, StatType stat) {
    return {StringParameter("BonusAmount", ShortestText(amount)),
            StringParameter("BonusType", engine::Localization::Default().Translate(StatName(stat)))};
}

StatType ReadStat(const engine::DataReader& node) { return datatables::ReadEnum<StatType>(node, datatables::kStatTypeNames); }
Rarity ReadRarity(const engine::DataReader& node) { return datatables::ReadEnum<Rarity>(node, datatables::kRarityNames); }
BoosterType ReadBoosterType(const engine::DataReader& node) {
    return datatables::ReadEnum<BoosterType>(node, datatables::kBoosterTypeNames);
}

} // namespace perks
