/*
 * Gathers the sprite names that the constant tables and the catalogues give out and reports those
 * with no picture behind them. NamedSprites collects the names with a note of where each came
 * from, Unresolved tests them against the picture folder, and LogUnresolved chains the two and
 * logs what is left. A name given by address takes one step more: its sprite document is loaded
 * first, and the sprite named there is the one tested. The tables are read through their
 * singletons, so the result reflects what they hold at the moment of the call.
 */
#include "ui/cards/SpriteNameCheck.h"

#include "core/data/AllBoosterCards_SO.h"
#include "core/data/AllCashCurrencyCards_SO.h"
#include "core/data/AllGoldCurrencyCards_SO.h"
#include "core/data/AllMaps_SO.h"
#include "core/data/AllPlayerCards_SO.h"
#include "core/data/Card_Booster_SO.h"
#include "core/data/Card_CashCurrency_SO.h"
#include "core/data/Card_GoldCurrency_SO.h"
#include "core/data/Card_Player_SO.h"
#include "core/data/Fame_SO.h"
#include "core/data/GameContstansHolder_SO.h"
#include "core/data/Map_SO.h"
#include "engine/assets/ResourceLoader.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <system_error>

namespace SpriteNameCheck {

namespace {

// The shapes the UI painter draws itself, with no picture.
constexpr const char* kPainterShapes[] = {"Rounded", "Circle"};

// Compares the whole name with its case: "Circle" is a shape, while "circle" is not and needs a
// file circle.png.
bool IsPainterShape(const std::string& name) {
    return std::any_of(std::begin(kPainterShapes), std::end(kPainterShapes), [&name](const char* shape) { return name == shape; });
}

// Only plain names are looked up as files, as the painter does.
bool IsPlainName(const std::string& name) {
    // Accepts 1 to 128 ASCII letters, digits, underscores and hyphens. Dots and slashes fail, so
    // "star.png" or "icons/star" is refused before the disk is asked, and the path built in
    // PictureExists stays directly inside the folder.
    return !name.empty() && name.size() <= 128 && std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
    });
}

bool PictureExists(const std::string& sprite, const std::filesystem::path& folder) {
    if (IsPainterShape(sprite)) return true;
    // With the error_code overload a failed disk query gives false instead of throwing. The code
    // itself is not read, so a folder that can't be queried counts the same as an absent picture.
    std::error_code error;
    return IsPlainName(sprite) && std::filesystem::is_regular_file(folder / (sprite + ".png"), error);
}

// The sprite a sprite document names, or empty when there is no such document or it names none.
std::string SpriteOfDocument(const std::string& address, engine::ResourceLoader& content) {
    // An empty result is how failure travels: PictureExists refuses an empty name, so an address
    // with no document, with a document that is not an object, or with a "sprite" that is missing
    // or not a string ends up among the unresolved names.
    try {
        const auto document = content.TryLoad("objects/" + address);
        if (!document || !document->is_object()) return {};
        const auto sprite = document->find("sprite");
        return sprite != document->end() && sprite->is_string() ? sprite->get<std::string>() : std::string();
    } catch (const std::exception&) {
        return {}; // a bad name or an unreadable document resolves to nothing
    }
}

} // namespace

// Duplicates stay in the list: a sprite named by two fields appears twice with different origins,
// so both places show up in the log. Empty names stay too and are later reported as unresolved.
std::vector<NamedSprite> NamedSprites() {
    std::vector<NamedSprite> names;
    // The two helpers differ only in the last flag, which decides how Unresolved reads the name:
    // sprite("abc", ...) leads to abc.png, address("abc", ...) to the document objects/abc and the
    // sprite it names.
    auto sprite = [&names](const std::string& name, std::string where) { names.push_back({name, std::move(where), false}); };
    auto address = [&names](const std::string& name, std::string where) { names.push_back({name, std::move(where), true}); };

    const std::string constants = "_GameConstans Holder: ";
    const GameContstansHolder_SO& c = GameContstansHolder_SO::Instance();
    for (const PlayerUIElementsForRarity& look : c.RarityPlayerUiElementsDict()) {
        sprite(look.backGroundSprite, constants + "rarityPlayerUIElementsDict.backGroundSprite");
        sprite(look.largeBackGroundSprite, constants + "rarityPlayerUIElementsDict.largeBackGroundSprite");
    }
    for (const PlayerUIElementsForRarity& look : c.StoreItemRewardContentTypeUiElementsDict()) {
        sprite(look.backGroundSprite, constants + "storeItemRewardContentTypeUIElementsDict.backGroundSprite");
        sprite(look.largeBackGroundSprite, constants + "storeItemRewardContentTypeUIElementsDict.largeBackGroundSprite");
    }
    // The second half of each pair is only the label for the log. The list is kept by hand, so a
    // sprite field added to the constants goes unchecked until it gets a row here.
    const std::pair<const std::string&, const char*> fields[] = {
        {c.LargeGoldCardSprite(), "largeGoldCardSprite"},
        {c.LargeCashCardSprite(), "largeCashCardSprite"},
        {c.SmallGoldCardSprite(), "smallGoldCardSprite"},
        {c.SmallCashCardSprite(), "smallCashCardSprite"},
        {c.LargePlayerCardLockedSprite(), "largePlayerCardLockedSprite"},
        {c.SmallPlayerCardLockedSprite(), "smallPlayerCardLockedSprite"},
        {c.SmallPlayerCardLockedStarCountBg(), "smallPlayerCardLockedStarCountBg"},
        {c.SmallPlayerCardUnLockedStarCountBg(), "smallPlayerCardUnLockedStarCountBg"},
        {c.LargePlayerCardLockedStarCountBg(), "largePlayerCardLockedStarCountBg"},
        {c.LargePlayerCardUnLockedStarCountBg(), "largePlayerCardUnLockedStarCountBg"},
        {c.SmallBoosterCardLockedCardCountBg(), "smallBoosterCardLockedCardCountBg"},
        {c.SmallBoosterCardUnLockedCardCountBg(), "smallBoosterCardUnLockedCardCountBg"},
        {c.ExistingCardLockedIcon(), "existingCardLockedIcon"},
        {c.ExistingCardUnLockedIcon(), "existingCardUnLockedIcon"},
        {c.ActiveStarSprite(), "activeStarSprite"},
        {c.InactiveStarSprite(), "inactiveStarSprite"},
        {c.StaminaBar0(), "staminaBar0"},
        {c.StaminaBar1(), "staminaBar1"},
        {c.StaminaBar2(), "staminaBar2"},
        {c.StaminaBar3(), "staminaBar3"},
    };
    for (const auto& [name, field] : fields) sprite(name, constants + field);
    for (const FameValues& fame : c.FameValuesDict()) sprite(fame.backgroundSprite, constants + "fameValuesDict.backgroundSprite");
    for (const std::string& icon : c.BoosterTypeIcons()) sprite(icon, constants + "boosterTypeIcons");

    for (const Card_Player_SO* card : AllPlayerCards_SO::Instance().PlayerCards()) {
        // The trailing space joins the origin to the field name: card 7 gives "AllPlayerCards:
        // card 7 smallCardVisual". A player card's small picture is an address but its button
        // picture a plain sprite name, so the helpers are not interchangeable.
        const std::string where = "AllPlayerCards: card " + std::to_string(card->Id()) + " ";
        address(card->SmallCardVisual(), where + "smallCardVisual");
        sprite(card->ButtonVisual(), where + "buttonVisual");
    }
    for (const Card_Booster_SO* card : AllBoosterCards_SO::Instance().BoosterCards())
        address(card->SmallCardVisual(), "AllBoosterCards: card " + std::to_string(card->Id()) + " smallCardVisual");
    for (const Card_CashCurrency_SO* card : AllCashCurrencyCards_SO::Instance().CashCards())
        address(card->SmallCardVisual(), "AllCashCurrencyCards: card " + std::to_string(card->Id()) + " smallCardVisual");
    for (const Card_GoldCurrency_SO* card : AllGoldCurrencyCards_SO::Instance().GoldCards())
        address(card->SmallCardVisual(), "AllGoldCurrencyCards: card " + std::to_string(card->Id()) + " smallCardVisual");
    for (const Map_SO* court : AllMaps_SO::Instance().Map_SOs()) {
        const std::string where = "AllMaps: court " + std::to_string(court->id) + " ";
        sprite(court->visual, where + "visual");
        address(court->icon, where + "icon");
    }
    return names;
}

std::vector<NamedSprite> Unresolved(const std::vector<NamedSprite>& names, const std::filesystem::path& pictureFolder,
                                    engine::ResourceLoader& content) {
    std::vector<NamedSprite> missing;
    for (const NamedSprite& named : names) {
        // The entry is passed on unchanged. If address "a" leads to sprite "b" and b.png is
        // absent, the result names "a", the value that stands in the data.
        const std::string sprite = named.byAddress ? SpriteOfDocument(named.name, content) : named.name;
        if (!PictureExists(sprite, pictureFolder)) missing.push_back(named);
    }
    return missing;
}

// Counts entries, not distinct names: one absent sprite named by three fields gives three log
// lines and a result of 3.
std::size_t LogUnresolved(const std::filesystem::path& pictureFolder, engine::ResourceLoader& content) {
    const std::vector<NamedSprite> missing = Unresolved(NamedSprites(), pictureFolder, content);
    for (const NamedSprite& named : missing)
        engine::Log::Error("no picture for " + std::string(named.byAddress ? "the sprite address \"" : "the sprite \"") +
                           named.name + "\" (" + named.where + ")");
    return missing.size();
}

} // namespace SpriteNameCheck
