#include "ui/shell/ScreenStyle.h"

#include "core/data/GameContstansHolder_SO.h"
#include "engine/assets/DataReader.h"

#include <iterator>
#include <string>
#include <utility>

namespace {

using datatables::ReadColor;

float Positive(const engine::DataReader& node) {
    const float value = node.Float();
    if (value <= 0) node.Fail("expected a number above 0");
    return value;
}

float Share(const engine::DataReader& node) { return node.Float(0, 1); }

engine::Vector2 Box(const engine::DataReader& node) {
    node.ExpectSize(2);
    return {Positive(node.At(0)), Positive(node.At(1))};
}

} // namespace

void ScreenStyle::Load(const engine::DataReader& data) {
    const auto f = data["frame"];
    frame.referenceResolution = Box(f["referenceResolution"]);
    frame.sideMargin = f["sideMargin"].Float(0);
    frame.barMargin = f["barMargin"].Float(0);
    frame.edgeMargin = f["edgeMargin"].Float(0);
    frame.topBarHeight = Positive(f["topBarHeight"]);
    frame.upperNavigationHeight = Positive(f["upperNavigationHeight"]);
    frame.slotButtonsHeight = Positive(f["slotButtonsHeight"]);
    frame.lowerNavigationHeight = Positive(f["lowerNavigationHeight"]);
    frame.freeMiddleShare = Share(f["freeMiddleShare"]);

    const std::pair<engine::Color Palette::*, const char*> colours[] = {
        {&Palette::panel, "panel"},         {&Palette::row, "row"},
        {&Palette::popupCard, "popupCard"},
        {&Palette::cash, "cash"},           {&Palette::gold, "gold"},
        {&Palette::xp, "xp"},               {&Palette::warning, "warning"},
        {&Palette::disabled, "disabled"},   {&Palette::button, "button"},
        {&Palette::buttonText, "buttonText"}, {&Palette::backdrop, "backdrop"},
        {&Palette::shade, "shade"},         {&Palette::brand, "brand"},
        {&Palette::mutedText, "mutedText"}, {&Palette::courtChangeCover, "courtChangeCover"},
    };
    for (const auto& [field, name] : colours) palette.*field = ReadColor(data["palette"][name]);

    const std::pair<float Type::*, const char*> typeSizes[] = {
        {&Type::totals, "totals"}, {&Type::panelTitle, "panelTitle"}, {&Type::button, "button"},
        {&Type::body, "body"},     {&Type::smallLabel, "smallLabel"}, {&Type::badge, "badge"},
        {&Type::coverTitle, "coverTitle"}, {&Type::footnote, "footnote"},
    };
    const auto t = data["type"];
    for (const auto& [field, name] : typeSizes) type.*field = Positive(t[name]);
    type.smallestShrink = Share(t["smallestShrink"]);

    const auto s = data["sizes"];
    sizes.buttonHeight = Positive(s["buttonHeight"]);
    sizes.buttonCorner = s["buttonCorner"].Float(0);
    sizes.panelCorner = s["panelCorner"].Float(0);
    sizes.coverTitleBox = Box(s["coverTitleBox"]);
    sizes.footnoteBox = Box(s["footnoteBox"]);

    // Read in drawing order, so that a level authored below the one before it is refused.
    const std::pair<int SortingOrders::*, const char*> levels[] = {
        {&SortingOrders::panels, "panels"}, {&SortingOrders::bars, "bars"}, {&SortingOrders::popups, "popups"},
        {&SortingOrders::courtChangeCover, "courtChangeCover"}, {&SortingOrders::loadingCover, "loadingCover"},
    };
    for (std::size_t i = 0; i < std::size(levels); ++i) {
        const auto node = data["sortingOrders"][levels[i].second];
        sortingOrders.*levels[i].first = node.Int();
        if (i > 0 && sortingOrders.*levels[i].first <= sortingOrders.*levels[i - 1].first)
            node.Fail(std::string("expected an order above ") + levels[i - 1].second);
    }

    const auto m = data["motion"];
    motion.panelOpenSeconds = Positive(m["panelOpenSeconds"]);
    motion.panelOpenFromScale = Positive(m["panelOpenFromScale"]);
    motion.panelCloseSeconds = Positive(m["panelCloseSeconds"]);
    motion.popupCourtBrightness = Share(m["popupCourtBrightness"]);
    motion.pressSeconds = Positive(m["pressSeconds"]);
    motion.pressScale = Positive(m["pressScale"]);
    motion.pressDarken = Share(m["pressDarken"]);
    motion.coinFlightSeconds = Positive(m["coinFlightSeconds"]);
    motion.badgePulseScale = Positive(m["badgePulseScale"]);
    motion.coverFadeSeconds = Positive(m["coverFadeSeconds"]);
}
