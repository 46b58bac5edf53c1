// The heads-up display in the game's window, as the player sees it: the top bar's texts where
// their rects say, the five slot buttons in their states, the overview with its slot markers
// after its button is pressed, and the slot purchase popup. Rects and colours come from the
// builders and the shipped data.
#include "DesktopTestSupport.h"
#include "GameShot.h"
#include "NodeBox.h"

#include "core/data/GameContstansHolder_SO.h"
#include "core/data/ShippedContent.h"
#include "engine/assets/DataReader.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "engine/ui/RectTransform.h"
#include "core/save/AllMapData.h"
#include "core/save/CurrencyData.h"
#include "core/save/SaveManager.h"
#include "engine/platform/DateTime.h"
#include "engine/store/SqlitePreferenceStore.h"
#include "tests/support/RunGame.h"
#include "ui/shell/ScreenStyle.h"
#include "ui/shell/OfflineEarningsPanelBuilder.h"
#include "ui/shell/UnlockSlotPopUpBuilder.h"
#include "ui/shell/hud/LowerNavigationBuilder.h"
#include "ui/shell/hud/OverviewBuilder.h"
#include "ui/shell/hud/TopBarsBuilder.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <ctime>
#include <functional>
#include <string>

namespace {

using engine::desktop::FrameImage;

constexpr int kWidth = 540, kHeight = 960;

using qvtest::Box;
using qvtest::BoxOf;
using qvtest::CountIn;

bool Near(const std::uint8_t* p, engine::Color c, int tolerance = 10) {
    const float channels[3] = {c.r, c.g, c.b};
    for (int i = 0; i < 3; ++i)
        if (std::abs(static_cast<int>(p[i]) - static_cast<int>(std::lround(channels[i] * 255))) > tolerance) return false;
    return true;
}

bool White(const std::uint8_t* p) { return p[0] > 200 && p[1] > 200 && p[2] > 200; }

// The HUD's nodes as the game builds them, laid out for the window.
struct Hud {
    engine::Scene scene;
    engine::GameObject& ui = scene.CreateGameObject("UI");
    Hud() {
        ShippedContent::Use();
        engine::Screen::SetSize(kWidth, kHeight);
        TopBarsBuilder::BuildTopPanel(ui);
        LowerNavigationBuilder::Build(ui);
        UnlockSlotPopUpBuilder::Build(ui);
        OfflineEarningsPanelBuilder::Build(ui);
        OverviewBuilder::Build(ui);
    }
    Box operator[](const std::string& path) {
        const engine::GameObject* node = ui.Find(path);
        EXPECT_NE(node, nullptr) << path;
        return node ? BoxOf(*node) : Box{0, 0, 0, 0};
    }
};

// Past the loading cover, with the court and the bars up.
constexpr long kAfterStartUp = 150;

class HudScreenshotTest : public qvtest::DesktopTest {};

TEST_F(HudScreenshotTest, TopBarShowsCashGoldLevelAndXpWhereTheirRectsSay) {
    const FrameImage shot = qvtest::Screenshot(kAfterStartUp);
    ASSERT_EQ(shot.width, kWidth);
    Hud hud;
    const ScreenStyle& style = ScreenStyle::Instance();
    // The bar itself: its panel colour over the court, under the texts.
    const Box bar = hud["TopPanel/Bar"];
    EXPECT_EQ(bar.y0, 0);
    EXPECT_EQ(bar.y1, static_cast<int>(style.frame.topBarHeight / 2));
    for (const char* text : {"MoneyText", "GoldText", "LevelText", "SubLevelText"}) {
        SCOPED_TRACE(text);
        const Box box = hud[std::string("TopPanel/Bar/") + text];
        EXPECT_GT(CountIn(shot, box, White), 4) << "the text is drawn in its rect";
    }
    // The icons at the height of their amounts, in the cash and gold colours.
    EXPECT_GT(CountIn(shot, hud["TopPanel/Bar/CashIcon"], [](const std::uint8_t* p) { return qvtest::HueOf(p) == qvtest::Hue::Green; }), 20);
    EXPECT_GT(CountIn(shot, hud["TopPanel/Bar/GoldIcon"], [](const std::uint8_t* p) { return qvtest::HueOf(p) == qvtest::Hue::Orange; }), 20);
    // The XP bar's track is drawn in its rect.
    EXPECT_GT(CountIn(shot, hud["TopPanel/Bar/XpBar"], [&](const std::uint8_t* p) { return Near(p, style.palette.row, 12) || Near(p, style.palette.xp, 12); }), 100);
}

TEST_F(HudScreenshotTest, TheFiveSlotButtonsShowTheirStates) {
    const FrameImage shot = qvtest::Screenshot(kAfterStartUp);
    Hud hud;
    const ScreenStyle& style = ScreenStyle::Instance();
    const auto& constants = GameContstansHolder_SO::Instance();
    auto faceShare = [&](int slot, engine::Color colour) {
        const Box box = hud["PlayerLowerNavigationPanel/SlotButtons/Slot" + std::to_string(slot)];
        const long all = static_cast<long>(box.x1 - box.x0) * (box.y1 - box.y0);
        return static_cast<double>(CountIn(shot, box, [&](const std::uint8_t* p) { return Near(p, colour, 6); })) / all;
    };
    // 1: the seated starting player's face picture (skin and jersey in colour, no flat face), with its level text.
    const Box seated = hud["PlayerLowerNavigationPanel/SlotButtons/Slot1"];
    EXPECT_GT(CountIn(shot, seated, [](const std::uint8_t* p) {
        return std::max({p[0], p[1], p[2]}) - std::min({p[0], p[1], p[2]}) > 50;
    }), 200);
    for (Rarity rarity : {Rarity::COMMON, Rarity::RARE, Rarity::EPIC, Rarity::LEGENDARY})
        EXPECT_LT(faceShare(1, constants.RarityColors()[rarity]), 0.3);
    EXPECT_GT(CountIn(shot, hud["PlayerLowerNavigationPanel/SlotButtons/Slot1/Level"], White), 10);
    // 2: the next slot to buy, not affordable yet: the locked face with its price.
    EXPECT_GT(faceShare(2, style.palette.disabled), 0.3);
    EXPECT_GT(CountIn(shot, hud["PlayerLowerNavigationPanel/SlotButtons/Slot2/Price"],
                      [](const std::uint8_t* p) { return qvtest::HueOf(p) == qvtest::Hue::Red; }),
              10)
        << "the price in the warning colour";
    // 3 to 5: locked further on, not shown.
    for (int slot = 3; slot <= 5; ++slot) {
        SCOPED_TRACE(slot);
        EXPECT_LT(faceShare(slot, style.palette.disabled), 0.05);
        EXPECT_LT(faceShare(slot, style.palette.row), 0.05);
    }
}

TEST_F(HudScreenshotTest, TheOverviewButtonShowsTheOverviewWithItsSlotMarkers) {
    const FrameImage court = qvtest::Screenshot(kAfterStartUp + 150);
    const FrameImage shot = qvtest::Screenshot(kAfterStartUp + 150, "2.0 press UI/PlayerLowerNavigationPanel/Navigation/OverviewButton\n");
    Hud hud;
    const ScreenStyle& style = ScreenStyle::Instance();
    // The slot buttons are gone; the overview bar fills the bottom with its panel colour.
    const int barTop = kHeight - static_cast<int>((style.frame.slotButtonsHeight + style.frame.lowerNavigationHeight) / 2);
    const Box bottom{0, barTop + 4, kWidth, kHeight};
    const long all = static_cast<long>(kWidth) * (kHeight - barTop - 4);
    EXPECT_GT(CountIn(shot, bottom, [&](const std::uint8_t* p) { return Near(p, style.palette.panel, 14); }), all / 3);
    EXPECT_LT(CountIn(shot, hud["PlayerLowerNavigationPanel/SlotButtons/Slot2"],
                      [&](const std::uint8_t* p) { return Near(p, style.palette.disabled, 6); }),
              50);
    // Over the court: the marker of the slot to buy (a bright orange, unlike a dark-skinned
    // player's shaded arms) and of the locked ones (grey), which the court view did not have.
    const Box courtArea{0, static_cast<int>((style.frame.topBarHeight + style.frame.upperNavigationHeight) / 2), kWidth, barTop};
    auto orange = [](const std::uint8_t* p) {
        return qvtest::HueOf(p) == qvtest::Hue::Orange && std::max({p[0], p[1], p[2]}) > 150;
    };
    EXPECT_GT(CountIn(shot, courtArea, orange), CountIn(court, courtArea, orange) + 30);
    // The first court's icon on the bar: its picture, in colour.
    const Box icon = hud["OverviewLowerNavigationPanel/Bar/CourtIcon"];
    EXPECT_GT(CountIn(shot, icon, [](const std::uint8_t* p) {
        return std::max({p[0], p[1], p[2]}) - std::min({p[0], p[1], p[2]}) > 80;
    }), (icon.x1 - icon.x0) * (icon.y1 - icon.y0) / 3);
}

// A player who has played a while: a save of a first session with the given cash, last played the
// given seconds ago.
struct SavedPlayer {
    qvtest::TempDir dir;
    std::filesystem::path data = dir / "data";
    explicit SavedPlayer(double cash, std::int64_t secondsAway = 0) {
        const qvtest::RunResult first = qvtest::RunGame("--headless --frames 60 --data-dir " + data.string());
        EXPECT_EQ(first.exitCode, 0) << first.output;
        engine::SqlitePreferenceStore store(data / "preferences.db");
        store.SetString(SaveManager::CurrencyDataKey, nlohmann::json{{"1", cash}, {"2", 0}}.dump());
        if (secondsAway > 0) {
            nlohmann::json global = nlohmann::json::parse(store.GetString(SaveManager::GlobalDataKey, "{}"));
            global["6"] = engine::DateTime::FromUnixSeconds(std::time(nullptr) - secondsAway).ToString();
            store.SetString(SaveManager::GlobalDataKey, global.dump());
        }
        store.Flush();
    }
    template <class Record>
    Record Read(std::string_view key) const {
        engine::SqlitePreferenceStore store(data / "preferences.db");
        return Record::FromJson(nlohmann::json::parse(store.GetString(key, "{}")));
    }
};

constexpr const char* kPressSecondSlot = "3.0 press UI/PlayerLowerNavigationPanel/SlotButtons/Slot2\n";

TEST_F(HudScreenshotTest, AnAffordableSlotButtonOpensThePurchasePopupAndItsBuyPaysOnce) {
    const SavedPlayer player(10000);
    const FrameImage shot = qvtest::Screenshot(240, kPressSecondSlot, player.data);
    Hud hud;
    const ScreenStyle& style = ScreenStyle::Instance();
    // The card over the dimmed court, its header and buttons in white type, the price in cash green.
    const Box card = hud["UnlockSlotPopUp/Card"];
    const long cardArea = static_cast<long>(card.x1 - card.x0) * (card.y1 - card.y0);
    EXPECT_GT(CountIn(shot, card, [&](const std::uint8_t* p) { return Near(p, style.palette.panel, 14); }), cardArea / 3);
    for (const char* text : {"HeaderText", "BuyButton/Caption", "CloseButton/Caption"}) {
        SCOPED_TRACE(text);
        EXPECT_GT(CountIn(shot, hud[std::string("UnlockSlotPopUp/Card/") + text], White), 20);
    }
    EXPECT_GT(CountIn(shot, hud["UnlockSlotPopUp/Card/PriceText"], [](const std::uint8_t* p) { return qvtest::HueOf(p) == qvtest::Hue::Green; }), 20);
    EXPECT_GT(CountIn(shot, hud["UnlockSlotPopUp/Card/BuyButton"], [&](const std::uint8_t* p) { return Near(p, style.palette.button, 12); }), 500);

    // Buy tapped twice where the window shows it: the slot is bought once, and the save says so.
    const Box buy = hud["UnlockSlotPopUp/Card/BuyButton"];
    const std::string at = std::to_string((buy.x0 + buy.x1) / 2) + " " + std::to_string(kHeight - (buy.y0 + buy.y1) / 2);
    qvtest::Screenshot(300, std::string(kPressSecondSlot) + "4.0 tap " + at + "\n4.1 tap " + at + "\n", player.data);
    const auto maps = player.Read<AllMapData>(SaveManager::AllMapDataKey);
    ASSERT_TRUE(maps.mapVariablesDatas.count(0) && maps.mapVariablesDatas.at(0).slots);
    EXPECT_EQ(maps.mapVariablesDatas.at(0).slots->at(1).lockStatus, LockStatus::UNLOCKED);
    const double cash = player.Read<CurrencyData>(SaveManager::CurrencyDataKey).totalCash;
    EXPECT_LT(cash, 10000 - 1000) << "the price was paid";
    EXPECT_GT(cash, 10000 - 2 * 2000) << "and only once";
}

TEST_F(HudScreenshotTest, TheOfflinePopupCountsDownUnderItsFreeClaim) {
    const SavedPlayer player(0, 2 * 3600);
    const FrameImage shot = qvtest::Screenshot(150, "", player.data);
    Hud hud;
    const ScreenStyle& style = ScreenStyle::Instance();
    const Box card = hud["OfflineEarningsPanel/Card"];
    const long cardArea = static_cast<long>(card.x1 - card.x0) * (card.y1 - card.y0);
    EXPECT_GT(CountIn(shot, card, [&](const std::uint8_t* p) { return Near(p, style.palette.panel, 14); }), cardArea / 3);
    EXPECT_GT(CountIn(shot, hud["OfflineEarningsPanel/Card/MoneyText"], [](const std::uint8_t* p) { return qvtest::HueOf(p) == qvtest::Hue::Green; }), 20);
    // The countdown's text, in its own rect under the free claim.
    const Box missOut = hud["OfflineEarningsPanel/Card/MissOutText"];
    const Box claim = hud["OfflineEarningsPanel/Card/ClaimButton"];
    EXPECT_GE(missOut.y0, claim.y1 - 2) << "under the button";
    EXPECT_GT(CountIn(shot, missOut, [&](const std::uint8_t* p) { return Near(p, style.palette.mutedText, 40); }), 15);
}

} // namespace
