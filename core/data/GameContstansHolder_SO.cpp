#include "core/data/GameContstansHolder_SO.h"

#include "core/bootstrap/PlatformServices.h"
#include "core/data/EconomyVariables_SO.h"
#include "core/text/StringParameter.h"
#include "engine/assets/DataReader.h"
#include "engine/services/Settings.h"
#include "engine/text/Localization.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

namespace datatables {

engine::Color ReadColor(const engine::DataReader& node) {
    const std::string text = node.String();
    const bool shapeOk = (text.size() == 7 || text.size() == 9) && text[0] == '#' &&
                         std::all_of(text.begin() + 1, text.end(), [](unsigned char c) { return std::isxdigit(c) != 0; });
    if (!shapeOk) node.Fail("expected a colour \"#RRGGBB\" or \"#RRGGBBAA\", found \"" + text + "\"");
    auto channel = [&](std::size_t at) { return static_cast<float>(std::stoi(text.substr(at, 2), nullptr, 16)) / 255.0f; };
    return engine::Color{channel(1), channel(3), channel(5), text.size() == 9 ? channel(7) : 1.0f};
}


} // namespace datatables

namespace {

using datatables::ReadColor;
using datatables::ReadName;

StarRarityTable ReadStarRarityTable(const engine::DataReader& node, int min, int max) {
    node.ExpectSize(kStarRowCount);
    StarRarityTable table{};
    for (int star = 0; star < kStarRowCount; ++star) {
        const auto row = node.At(star);
        row.ExpectSize(kRarityCount);
        for (int rarity = 0; rarity < kRarityCount; ++rarity) table[star][rarity] = row.At(rarity).Int(min, max);
    }
    return table;
}

PlayerUIElementsForRarity ReadUiElements(const engine::DataReader& node) {
    PlayerUIElementsForRarity e;
    e.backGroundSprite = ReadName(node, "backGroundSprite");
    e.largeBackGroundSprite = ReadName(node, "largeBackGroundSprite");
    e.cardTextColor = ReadColor(node["cardTextColor"]);
    e.storeItemDetailTextColor = ReadColor(node["storeItemDetailTextColor"]);
    e.starUpReadyGlowColor = ReadColor(node["starUpReadyGlowColor"]);
    e.backGroundColor = ReadColor(node["backGroundColor"]);
    e.scrollingBackGroundColor = ReadColor(node["scrollingBackGroundColor"]);
    e.footerTexColor = ReadColor(node["footerTexColor"]);
    e.storeOfferBackgroundColor = ReadColor(node["storeOfferBackgroundColor"]);
    return e;
}

// An object whose keys are whole numbers written in decimal ("1": ...).
template <typename T, typename Fn>
std::map<int, T> ReadIntKeyed(const engine::DataReader& node, int minKey, Fn read) {
    if (!node.Node().is_object()) node.Fail("expected an object");
    std::map<int, T> result;
    for (const auto& item : node.Node().items()) {
        const std::string& key = item.key();
        const bool digits = !key.empty() && key.size() <= 9 &&
                            std::all_of(key.begin(), key.end(), [](unsigned char c) { return std::isdigit(c) != 0; });
        if (!digits || std::stoi(key) < minKey)
            node.Fail("key \"" + key + "\" is not a whole number from " + std::to_string(minKey));
        result.emplace(std::stoi(key), read(node[key]));
    }
    return result;
}

} // namespace

void GameContstansHolder_SO::Load(const engine::DataReader& data) {
    using namespace datatables;
    const auto color = [](const engine::DataReader& n) { return ReadColor(n); };
    const auto text = [](const engine::DataReader& n) { return n.String(); };

    rarityColors = ReadRarityTable<engine::Color>(data["rarityColors"], color);
    starCounts = ReadRarityTable<int>(data["starCounts"], [](const engine::DataReader& n) { return n.Int(1, MaxStarCount); });
    rarityPlayerLocalizeName = ReadRarityTable<std::string>(data["rarityPlayerLocalizeName"], text);
    rarityPlayerUIElementsDict = ReadRarityTable<PlayerUIElementsForRarity>(data["rarityPlayerUIElementsDict"], ReadUiElements);

    largeGoldCardSprite = ReadName(data, "largeGoldCardSprite");
    largeCashCardSprite = ReadName(data, "largeCashCardSprite");
    smallGoldCardSprite = ReadName(data, "smallGoldCardSprite");
    smallCashCardSprite = ReadName(data, "smallCashCardSprite");
    cashCardNameColor = ReadColor(data["cashCardNameColor"]);
    goldCardNameColor = ReadColor(data["goldCardNameColor"]);
    renderTextureGrayScaleMaterial = ReadName(data, "renderTextureGrayScaleMaterial");
    renderTextureDefaultMaterial = ReadName(data, "renderTextureDefaultMaterial");
    uiGrayScaleMaterial = ReadName(data, "uiGrayScaleMaterial");
    largePlayerCardLockedSprite = ReadName(data, "largePlayerCardLockedSprite");
    smallPlayerCardLockedSprite = ReadName(data, "smallPlayerCardLockedSprite");
    smallPlayerCardLockedStarCountBg = ReadName(data, "smallPlayerCardLockedStarCountBg");
    smallPlayerCardUnLockedStarCountBg = ReadName(data, "smallPlayerCardUnLockedStarCountBg");
    largePlayerCardLockedStarCountBg = ReadName(data, "largePlayerCardLockedStarCountBg");
    largePlayerCardUnLockedStarCountBg = ReadName(data, "largePlayerCardUnLockedStarCountBg");
    smallBoosterCardLockedCardCountBg = ReadName(data, "smallBoosterCardLockedCardCountBg");
    smallBoosterCardUnLockedCardCountBg = ReadName(data, "smallBoosterCardUnLockedCardCountBg");
    existingCardLockedIcon = ReadName(data, "existingCardLockedIcon");
    existingCardUnLockedIcon = ReadName(data, "existingCardUnLockedIcon");

    storeItemRewardContentTypeUIElementsDict = ReadEnumTable<StoreItemRewardContentType, PlayerUIElementsForRarity>(
        data["storeItemRewardContentTypeUIElementsDict"], kStoreItemRewardContentTypeNames, ReadUiElements);

    {
        const auto node = data["playerPerkUnlockStars"];
        playerPerkUnlockStars = node.List<int>([](const engine::DataReader& n) { return n.Int(0, MaxStarCount); });
    }
    courtPerkUnlockLevels.clear();
    if (data.Has("courtPerkUnlockLevels")) {
        const auto node = data["courtPerkUnlockLevels"];
        if (!node.Node().is_object()) node.Fail("expected an object");
        for (const auto& item : node.Node().items()) {
            ::CourtPerkUnlockLevels entry;
            entry.levels = node[item.key()]["levels"].List<int>([](const engine::DataReader& n) { return n.Int(0); });
            courtPerkUnlockLevels.emplace(item.key(), std::move(entry));
        }
    }

    activeStarSprite = ReadName(data, "activeStarSprite");
    inactiveStarSprite = ReadName(data, "inactiveStarSprite");
    staminaBar3 = ReadName(data, "staminaBar3");
    staminaBar2 = ReadName(data, "staminaBar2");
    staminaBar1 = ReadName(data, "staminaBar1");
    staminaBar0 = ReadName(data, "staminaBar0");

    {
        // Cumulative totals: at least one copy unlocks a card, and no row is below the row above.
        const auto node = data["cardsNeededForNextStar"];
        cardsNeededForNextStar = ReadStarRarityTable(node, 0, 1'000'000);
        for (int rarity = 0; rarity < kRarityCount; ++rarity) {
            if (cardsNeededForNextStar[0][rarity] < 1)
                node.At(0).At(rarity).Fail("a card needs at least 1 copy to unlock");
            for (int star = 1; star < kStarRowCount; ++star)
                if (cardsNeededForNextStar[star][rarity] < cardsNeededForNextStar[star - 1][rarity])
                    node.At(star).At(rarity).Fail("cumulative card counts must not fall below the row above (" +
                                                  std::to_string(cardsNeededForNextStar[star - 1][rarity]) + ")");
        }
    }

    {
        const auto node = data["fameLevels"];
        if (node.Size() == 0) node.Fail("needs at least one fame level");
        fameLevels = node.List<FameLevel>([](const engine::DataReader& n) {
            FameLevel level;
            level.milestone = n["milestone"].Int(1);
            level.subLevel = n["subLevel"].Int(1);
            level.numerical = n["numerical"].Int(0, static_cast<int>(FameLevel::romen.size()) - 1);
            level.fame = ReadEnum<Fame>(n["fame"], kFameNames);
            level.badge2D = ReadName(n, "badge2D");
            level.badge3D = ReadName(n, "badge3D");
            return level;
        });
    }
    fameValuesDict = ReadEnumTable<Fame, FameValues>(data["fameValuesDict"], kFameNames, [](const engine::DataReader& n) {
        FameValues values;
        values.name = n["name"].String();
        values.topInfoMenuTheme = ReadEnum<TopInfoMenuTheme>(n["topInfoMenuTheme"], kTopInfoMenuThemeNames);
        values.bgColor = ReadColor(n["bgColor"]);
        values.textColor = ReadColor(n["textColor"]);
        values.backgroundSprite = ReadName(n, "backgroundSprite");
        return values;
    });

    playerMaxStatLevels = ReadStarRarityTable(data["playerMaxStatLevels"], 1, 100'000);

    activeToggleTabTextColor = ReadColor(data["activeToggleTabTextColor"]);
    deActiveToggleTabTextColor = ReadColor(data["deActiveToggleTabTextColor"]);
    scrollingBGTypeAndMaterialDict = ReadEnumTable<ScrollingBackgroundType, std::string>(
        data["scrollingBGTypeAndMaterialDict"], kScrollingBackgroundTypeNames, text);
    notActivePlayersBallSoundMultiplier = data["notActivePlayersBallSoundMultiplier"].Float(0, 1);
    boosterStatBoostTypes = ReadEnumTable<StatType, BoosterStatBoostType>(
        data["boosterStatBoostTypes"], kStatTypeNames,
        [](const engine::DataReader& n) { return ReadEnum<BoosterStatBoostType>(n, kBoosterStatBoostTypeNames); });
    boosterBoostStats = ReadEnumTable<BoosterType, StatType>(data["boosterBoostStats"], kBoosterTypeNames,
                                                             [](const engine::DataReader& n) { return ReadEnum<StatType>(n, kStatTypeNames); });
    boosterIndicatorBackgroundColorByRarity = ReadRarityTable<engine::Color>(data["boosterIndicatorBackgroundColorByRarity"], color);
    boosterTypeIcons = ReadEnumTable<BoosterType, std::string>(data["boosterTypeIcons"], kBoosterTypeNames, text);

    {
        // Court-part levels 1..n, each present, each with at least one sub-level; together more
        // than 1 (the court multiplier divides by 3 x (sum - 1)).
        const auto node = data["courtMaxLevelSubLevels"];
        courtMaxLevelSubLevels = ReadIntKeyed<int>(node, 1, [](const engine::DataReader& n) { return n.Int(1, 1'000'000); });
        if (courtMaxLevelSubLevels.empty()) node.Fail("needs at least court-part level 1");
        int expected = 1;
        long long sum = 0;
        for (const auto& [level, subLevels] : courtMaxLevelSubLevels) {
            if (level != expected) node.Fail("court-part level " + std::to_string(expected) + " is missing");
            ++expected;
            sum += subLevels;
        }
        if (sum <= 1) node.Fail("the sub-levels must add up to more than 1");
    }

    guaranteedPlayerCountForRandomPacks = data["guaranteedPlayerCountForRandomPacks"].Int(0, 1000);
    xpCampaignXpRatio = data["xpCampaignXpRatio"].Float(1, 100);

    mapsPassiveAbilities.clear();
    if (data.Has("mapsPassiveAbilities"))
        mapsPassiveAbilities = ReadIntKeyed<std::vector<int>>(data["mapsPassiveAbilities"], 0, [](const engine::DataReader& n) {
            return n.List<int>([](const engine::DataReader& e) { return e.Int(0); });
        });
    mapsPassiveAbilitiesStatValues.clear();
    if (data.Has("mapsPassiveAbilitiesStatValues"))
        mapsPassiveAbilitiesStatValues =
            ReadIntKeyed<std::string>(data["mapsPassiveAbilitiesStatValues"], 0, [](const engine::DataReader& n) { return n.String(); });

    _swipeDistanceLimit = data.Has("_swipeDistanceLimit") ? data["_swipeDistanceLimit"].Float(1, 100'000) : 1500.0f;
}

std::string GameContstansHolder_SO::SupportAddress() {
    const engine::Settings* settings = nullptr;
    try {
        settings = PlatformServices::Current().settings;
    } catch (const std::logic_error&) {
        return {}; // no platform services installed
    }
    if (!settings) return {};
    return settings->GetString(SupportAddressSetting);
}

int GameContstansHolder_SO::GetMaxStatSubLevel(int, Rarity, int, StatType statType) {
    const auto& economy = EconomyVariables_SO::Instance();
    switch (statType) {
    case StatType::SPEED: return economy.speedSubLevelCountPerLevel;
    case StatType::ACCURACY: return economy.accuracySubLevelCountPerLevel;
    case StatType::CRITICAL: return economy.criticalSubLevelCountPerLevel;
    default: return 25;
    }
}

const FameLevel& GameContstansHolder_SO::FameLevelAt(int fameLevel) const {
    if (fameLevels.empty()) throw std::logic_error(std::string(ResourceName) + ": fameLevels is empty");
    const int last = static_cast<int>(fameLevels.size());
    return fameLevels[static_cast<std::size_t>(std::clamp(fameLevel, 1, last) - 1)];
}

std::string GameContstansHolder_SO::LevelUpRewardPackName(int packLevel) const {
    return LevelUpRewardPackName(packLevel, engine::Localization::Default());
}

std::string GameContstansHolder_SO::LevelUpRewardPackName(int packLevel, const engine::Localization& localization) const {
    const StringParameter parameters[] = {StringParameter("0", FameLevelAt(packLevel).LocalizedName(localization))};
    std::string name = StringParameter::ReplaceByStringParameters(localization.Translate("MILESTONE_REWARD_PACK"), parameters, localization);
    // Upper case of the ASCII letters (the shipped languages' names are ASCII); other bytes stay.
    for (char& c : name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return name;
}
