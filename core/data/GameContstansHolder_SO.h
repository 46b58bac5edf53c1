#pragma once

#include "core/data/DataAsset.h"
#include "core/data/Fame_SO.h"
#include "core/data/GameEnums.h"
#include "engine/core/Math.h"

#include <array>
#include <cstddef>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class DataReader;
class Localization;
} // namespace engine

// How a booster's amount acts on a stat.
enum class BoosterStatBoostType : int { Multiply = 0, Add = 1 };
// The screen a scrolling background is shown behind (names with the hubs, core/events/HubArguments.h).
enum class ScrollingBackgroundType : int;
// The colour set of a store item's cards (store items): rarity_of_first_pack_in_rewards_list 0,
// daily_free_pack 1, daily_basic_pack 2, daily_ads_pack 3. Declared here, named by its owner.
enum class StoreItemRewardContentType : int;

inline constexpr int kRarityCount = 4;
inline constexpr int kStatTypeCount = 4;
inline constexpr int kBoosterTypeCount = 9; // NA 0 to Income 8
inline constexpr int kStarRowCount = 6;     // star levels 0 to 5

// A table with one entry for every member of an enumeration numbered 0 to N-1: every key is
// present by construction, and the authored file must name each one (checked at load).
template <typename E, typename T, std::size_t N>
struct EnumTable {
    std::array<T, N> values{};

    T& operator[](E key) { return values.at(Index(key)); }
    const T& operator[](E key) const { return values.at(Index(key)); }
    static constexpr std::size_t size() { return N; }
    auto begin() { return values.begin(); }
    auto end() { return values.end(); }
    auto begin() const { return values.begin(); }
    auto end() const { return values.end(); }

private:
    static std::size_t Index(E key) {
        const auto i = static_cast<std::size_t>(key);
        if (i >= N) throw std::out_of_range("enumeration value " + std::to_string(static_cast<long long>(key)) + " has no table entry");
        return i;
    }
};

template <typename T>
using RarityTable = EnumTable<Rarity, T, kRarityCount>;

// Reading the authored tables (shared by the constant and economy holders).
namespace datatables {

inline constexpr std::array<std::string_view, kRarityCount> kRarityNames = {"COMMON", "RARE", "EPIC", "LEGENDARY"};
inline constexpr std::array<std::string_view, kStatTypeCount> kStatTypeNames = {"MONEY_PER_BASKET", "SPEED", "ACCURACY", "CRITICAL"};
inline constexpr std::array<std::string_view, kBoosterTypeCount> kBoosterTypeNames = {
    "NA", "AdsInCourt", "DJ", "Trainer", "Mascot", "Cheerleader", "Marketing", "EnergyDrink", "Income"};
inline constexpr std::array<std::string_view, kFameCount> kFameNames = {"ROOKIE", "PRO", "LEGEND", "MASTER", "TYCOON", "HALL_OF_FAME"};
inline constexpr std::array<std::string_view, 2> kBoosterStatBoostTypeNames = {"Multiply", "Add"};
inline constexpr std::array<std::string_view, 5> kTopInfoMenuThemeNames = {
    "Default", "WhiteFontNoBG", "BlackFontNoBG", "DontShow", "LastThemeStateBeforeDontShow"};
inline constexpr std::array<std::string_view, 4> kScrollingBackgroundTypeNames = {"Player", "OfflineEarnings", "Milestone", "NA"};
inline constexpr std::array<std::string_view, 4> kStoreItemRewardContentTypeNames = {
    "rarity_of_first_pack_in_rewards_list", "daily_free_pack", "daily_basic_pack", "daily_ads_pack"};

// The position of the node's text among names; any other text fails naming the field.
template <std::size_t N>
int EnumIndex(const engine::DataReader& node, const std::array<std::string_view, N>& names) {
    const std::string text = node.String();
    for (std::size_t i = 0; i < N; ++i)
        if (names[i] == text) return static_cast<int>(i);
    std::string known;
    for (std::size_t i = 0; i < N; ++i) known += (i ? ", " : "") + std::string(names[i]);
    node.Fail("unknown name \"" + text + "\" (expected one of " + known + ")");
}

template <typename E, std::size_t N>
E ReadEnum(const engine::DataReader& node, const std::array<std::string_view, N>& names) {
    return static_cast<E>(EnumIndex(node, names));
}

// An object with exactly one member per name (missing and unknown keys both fail).
template <typename E, typename T, std::size_t N, typename Fn>
EnumTable<E, T, N> ReadEnumTable(const engine::DataReader& node, const std::array<std::string_view, N>& names, Fn read) {
    if (!node.Node().is_object()) node.Fail("expected an object");
    for (const auto& item : node.Node().items()) {
        bool known = false;
        for (const auto name : names) known = known || name == item.key();
        if (!known) node.Fail("unknown key \"" + item.key() + "\"");
    }
    EnumTable<E, T, N> table;
    for (std::size_t i = 0; i < N; ++i) table.values[i] = read(node[names[i]]);
    return table;
}

template <typename T, typename Fn>
RarityTable<T> ReadRarityTable(const engine::DataReader& node, Fn read) {
    return ReadEnumTable<Rarity, T>(node, kRarityNames, read);
}

// A colour written "#RRGGBB" or "#RRGGBBAA".
engine::Color ReadColor(const engine::DataReader& node);
// An optional asset name ("" when absent).
inline std::string ReadName(const engine::DataReader& data, std::string_view member) { return data.StringOr(member, ""); }

} // namespace datatables

// [star level 0..5][rarity 0..3]; cardsNeededForNextStar[star][rarity].
using StarRarityTable = std::array<std::array<int, kRarityCount>, kStarRowCount>;

// The card and store look of one rarity.
struct PlayerUIElementsForRarity {
    std::string backGroundSprite;
    std::string largeBackGroundSprite;
    engine::Color cardTextColor;
    engine::Color storeItemDetailTextColor;
    engine::Color starUpReadyGlowColor;
    engine::Color backGroundColor;
    engine::Color scrollingBackGroundColor;
    engine::Color footerTexColor;
    engine::Color storeOfferBackgroundColor;
};

// Court level at which each court perk slot unlocks.
struct CourtPerkUnlockLevels {
    std::vector<int> levels;
};

// The constant tables of the game model and the presentation constants. Loaded by
// resource name on first use; the contents are authored, the shapes and keys are fixed.
// Sprites, materials and model links are asset names (there is no original art).
class GameContstansHolder_SO {
public:
    static constexpr const char* ResourceName = "_GameConstans Holder";
    static GameContstansHolder_SO& Instance() {
        return DataAsset<GameContstansHolder_SO>::Instance();
    }

    // Reads and validates the authored tables; a missing key or out-of-range value is an
    // engine::AssetError naming the file and the field.
    void Load(const engine::DataReader& data);

    // --- tables ---
    RarityTable<engine::Color> rarityColors;
    RarityTable<int> starCounts; // highest star of a player card of that rarity (1 to MaxStarCount)
    static constexpr int MaxStarCount = 5;
    RarityTable<std::string> rarityPlayerLocalizeName;
    RarityTable<PlayerUIElementsForRarity> rarityPlayerUIElementsDict;
    std::string largeGoldCardSprite, largeCashCardSprite, smallGoldCardSprite, smallCashCardSprite;
    engine::Color cashCardNameColor, goldCardNameColor;
    std::string renderTextureGrayScaleMaterial, renderTextureDefaultMaterial, uiGrayScaleMaterial;
    std::string largePlayerCardLockedSprite, smallPlayerCardLockedSprite, smallPlayerCardLockedStarCountBg,
        smallPlayerCardUnLockedStarCountBg, largePlayerCardLockedStarCountBg, largePlayerCardUnLockedStarCountBg,
        smallBoosterCardLockedCardCountBg, smallBoosterCardUnLockedCardCountBg, existingCardLockedIcon,
        existingCardUnLockedIcon;
    EnumTable<StoreItemRewardContentType, PlayerUIElementsForRarity, 4> storeItemRewardContentTypeUIElementsDict;
    std::vector<int> playerPerkUnlockStars;
    // Keyed by the court definition's name (links between definitions are by name).
    std::map<std::string, ::CourtPerkUnlockLevels, std::less<>> courtPerkUnlockLevels;
    std::string activeStarSprite, inactiveStarSprite;
    std::string staminaBar3, staminaBar2, staminaBar1, staminaBar0;
    // Cumulative copies a player card needs to stand at each star level: row 0 unlocks it, row s
    // is the total to reach star s. Overwritten column by column from remote values
    // by PlayerRequiredCardCountManager.
    StarRarityTable cardsNeededForNextStar{};
    std::vector<FameLevel> fameLevels;
    EnumTable<Fame, FameValues, kFameCount> fameValuesDict;
    // Highest level of each player stat at that star level.
    StarRarityTable playerMaxStatLevels{};
    engine::Color activeToggleTabTextColor, deActiveToggleTabTextColor;
    EnumTable<ScrollingBackgroundType, std::string, 4> scrollingBGTypeAndMaterialDict;
    float notActivePlayersBallSoundMultiplier = 0;
    EnumTable<StatType, BoosterStatBoostType, kStatTypeCount> boosterStatBoostTypes;
    EnumTable<BoosterType, StatType, kBoosterTypeCount> boosterBoostStats;
    RarityTable<engine::Color> boosterIndicatorBackgroundColorByRarity;
    EnumTable<BoosterType, std::string, kBoosterTypeCount> boosterTypeIcons;
    // Sub-levels of a court part at court-part level k (k from 1, every level 1..n present).
    std::map<int, int> courtMaxLevelSubLevels;
    int guaranteedPlayerCountForRandomPacks = 0;
    float xpCampaignXpRatio = 0;
    // The court perks of each position in the court order, as court perk ids, and the perk stat
    // values per position (asset names of Stats_SO definitions). Public fields.
    std::map<int, std::vector<int>> mapsPassiveAbilities;
    std::map<int, std::string> mapsPassiveAbilitiesStatValues;

    // --- read-only properties ---
    const RarityTable<engine::Color>& RarityColors() const { return rarityColors; }
    const RarityTable<int>& StarCounts() const { return starCounts; }
    const RarityTable<std::string>& RarityPlayerLocalizeName() const { return rarityPlayerLocalizeName; }
    const RarityTable<PlayerUIElementsForRarity>& RarityPlayerUiElementsDict() const { return rarityPlayerUIElementsDict; }
    const std::string& LargeGoldCardSprite() const { return largeGoldCardSprite; }
    const std::string& LargeCashCardSprite() const { return largeCashCardSprite; }
    const std::string& SmallGoldCardSprite() const { return smallGoldCardSprite; }
    const std::string& SmallCashCardSprite() const { return smallCashCardSprite; }
    engine::Color CashCardNameColor() const { return cashCardNameColor; }
    engine::Color GoldCardNameColor() const { return goldCardNameColor; }
    const std::string& RenderTextureGrayScaleMaterial() const { return renderTextureGrayScaleMaterial; }
    const std::string& RenderTextureDefaultMaterial() const { return renderTextureDefaultMaterial; }
    const std::string& UiGrayScaleMaterial() const { return uiGrayScaleMaterial; }
    const std::string& LargePlayerCardLockedSprite() const { return largePlayerCardLockedSprite; }
    const std::string& SmallPlayerCardLockedSprite() const { return smallPlayerCardLockedSprite; }
    const std::string& SmallPlayerCardLockedStarCountBg() const { return smallPlayerCardLockedStarCountBg; }
    const std::string& SmallPlayerCardUnLockedStarCountBg() const { return smallPlayerCardUnLockedStarCountBg; }
    const std::string& LargePlayerCardLockedStarCountBg() const { return largePlayerCardLockedStarCountBg; }
    const std::string& LargePlayerCardUnLockedStarCountBg() const { return largePlayerCardUnLockedStarCountBg; }
    const std::string& SmallBoosterCardLockedCardCountBg() const { return smallBoosterCardLockedCardCountBg; }
    const std::string& SmallBoosterCardUnLockedCardCountBg() const { return smallBoosterCardUnLockedCardCountBg; }
    const std::string& ExistingCardLockedIcon() const { return existingCardLockedIcon; }
    const std::string& ExistingCardUnLockedIcon() const { return existingCardUnLockedIcon; }
    const EnumTable<StoreItemRewardContentType, PlayerUIElementsForRarity, 4>& StoreItemRewardContentTypeUiElementsDict() const {
        return storeItemRewardContentTypeUIElementsDict;
    }
    const std::vector<int>& PlayerPerkUnlockStars() const { return playerPerkUnlockStars; }
    const std::map<std::string, ::CourtPerkUnlockLevels, std::less<>>& CourtPerkUnlockLevels() const { return courtPerkUnlockLevels; }
    const std::string& ActiveStarSprite() const { return activeStarSprite; }
    const std::string& InactiveStarSprite() const { return inactiveStarSprite; }
    const std::string& StaminaBar3() const { return staminaBar3; }
    const std::string& StaminaBar2() const { return staminaBar2; }
    const std::string& StaminaBar1() const { return staminaBar1; }
    const std::string& StaminaBar0() const { return staminaBar0; }
    const StarRarityTable& CardsNeededForNextStar() const { return cardsNeededForNextStar; }
    const std::vector<FameLevel>& FameLevels() const { return fameLevels; }
    const EnumTable<Fame, FameValues, kFameCount>& FameValuesDict() const { return fameValuesDict; }
    const StarRarityTable& PlayerMaxStatLevels() const { return playerMaxStatLevels; }
    engine::Color ActiveToggleTabTextColor() const { return activeToggleTabTextColor; }
    engine::Color DeactiveToggleTabTextColor() const { return deActiveToggleTabTextColor; }
    const EnumTable<ScrollingBackgroundType, std::string, 4>& ScrollingBgTypeAndMaterialDict() const { return scrollingBGTypeAndMaterialDict; }
    float NotActivePlayersBallSoundMultiplier() const { return notActivePlayersBallSoundMultiplier; }
    const EnumTable<StatType, BoosterStatBoostType, kStatTypeCount>& BoosterStatBoostTypes() const { return boosterStatBoostTypes; }
    const EnumTable<BoosterType, StatType, kBoosterTypeCount>& BoosterBoostStats() const { return boosterBoostStats; }
    const RarityTable<engine::Color>& BoosterIndicatorBackgroundColorByRarity() const { return boosterIndicatorBackgroundColorByRarity; }
    const EnumTable<BoosterType, std::string, kBoosterTypeCount>& BoosterTypeIcons() const { return boosterTypeIcons; }
    const std::map<int, int>& CourtMaxLevelSubLevels() const { return courtMaxLevelSubLevels; }
    int GuaranteedPlayerCountForRandomPacks() const { return guaranteedPlayerCountForRandomPacks; }
    float XpCampaignXpRatio() const { return xpCampaignXpRatio; }
    float SwipeDistanceLimit() const { return _swipeDistanceLimit; }

    // --- fixed texts ---
    static constexpr std::string_view GoldIconString = "<sprite=0>";
    static constexpr std::string_view CashIconString = "<sprite=1>";
    static constexpr std::string_view WatchVideoIconString = "<sprite=2>";
    static constexpr std::string_view CardIconString = "<sprite=6>";
    static constexpr std::string_view RateUsAddress = "market://details?id=com.Varnhold.Quorvale";
    // The support request page: the setting "supportAddress" of the installed platform settings
    // ("" when none is set).
    static std::string SupportAddress();

    // --- reads ---
    // Sub-levels in one level of the stat: SPEED, ACCURACY and CRITICAL give the economy
    // constants' counts; MONEY_PER_BASKET and any other value give 25. The star level, rarity and
    // stat level do not change the result.
    static int GetMaxStatSubLevel(int starLevel, Rarity rarity, int statLevel, StatType statType);
    // "MILESTONE_REWARD_PACK" translated, its parameter "0" set to the name of fame level
    // packLevel (fameLevels[packLevel - 1], clamped to the list like the Fame_SO reads), upper-cased.
    std::string LevelUpRewardPackName(int packLevel) const;
    std::string LevelUpRewardPackName(int packLevel, const engine::Localization& localization) const;

    // The tier of fameLevels for a 1-based fame level; past the list the last tier, below 1 the
    // first. Throws std::logic_error when the list is empty (Load refuses that).
    const FameLevel& FameLevelAt(int fameLevel) const;

    static constexpr const char* SupportAddressSetting = "supportAddress";

private:
    float _swipeDistanceLimit = 1500;
};
