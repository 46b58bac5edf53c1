// The pictures of the card screens in the game's window, opened by their real controls: the seated
// player's face on its slot button and in the courts list, the court art in colour and in grey with
// its padlock, the card-count icons of the inventory's cards, the booster rows' card art and the
// cooldown-skip popup's booster card. A picture that is missing draws as a bare white square; none
// may. Pixel boxes are the builders' reference rects at the window's 0.5 scale (origin top left).
#include "DesktopTestSupport.h"
#include "GameShot.h"
#include "NodeBox.h"

#include "core/data/ShippedContent.h"
#include "core/save/SaveManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "engine/store/SqlitePreferenceStore.h"
#include "tests/support/RunGame.h"
#include "tests/support/SavedRecord.h"
#include "ui/cards/boosters/BoosterContainerPanel.h"
#include "ui/cards/boosters/BoostersPanel.h"
#include "ui/cards/boosters/BoosterScreensBuilder.h"
#include "ui/cards/courts/CourtScreensBuilder.h"
#include "ui/cards/inventory/InventoryCardItemBuilder.h"
#include "ui/cards/inventory/InventoryPanelBuilder.h"
#include "ui/shell/hud/LowerNavigationBuilder.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using engine::desktop::FrameImage;
using qvtest::Box;
using qvtest::BoxOf;
using qvtest::CountIn;

constexpr float kScale = 0.5f; // the window's pixels per reference unit

Box Inset(Box b, int by) { return {b.x0 + by, b.y0 + by, b.x1 - by, b.y1 - by}; }

double ShareIn(const FrameImage& shot, Box b, bool (*test)(const std::uint8_t*)) {
    const long area = static_cast<long>(b.x1 - b.x0) * (b.y1 - b.y0);
    return area > 0 ? static_cast<double>(CountIn(shot, b, test)) / static_cast<double>(area) : 0;
}

bool NearWhite(const std::uint8_t* p) { return p[0] > 225 && p[1] > 225 && p[2] > 225; }
bool Dark(const std::uint8_t* p) { return std::max({p[0], p[1], p[2]}) < 70; }
int Luma(const std::uint8_t* p) { return (p[0] * 299 + p[1] * 587 + p[2] * 114) / 1000; }
bool Saturated(const std::uint8_t* p) { return std::max({p[0], p[1], p[2]}) - std::min({p[0], p[1], p[2]}) > 60; }
bool Light(const std::uint8_t* p) { return std::min({p[0], p[1], p[2]}) > 170; }

// A drawn picture, not a bare square of its image's white: mostly not white, and not flat (some of
// its pixels far lighter or darker than its middle tone).
void ExpectPicture(const FrameImage& shot, Box b, const std::string& what) {
    EXPECT_LT(ShareIn(shot, b, NearWhite), 0.5) << what << " draws as a white square";
    std::vector<int> lumas;
    for (int y = b.y0; y < b.y1; ++y)
        for (int x = b.x0; x < b.x1; ++x) lumas.push_back(Luma(shot.Pixel(x, y)));
    ASSERT_FALSE(lumas.empty()) << what;
    std::nth_element(lumas.begin(), lumas.begin() + lumas.size() / 2, lumas.end());
    const int middle = lumas[lumas.size() / 2];
    EXPECT_GT(std::count_if(lumas.begin(), lumas.end(), [middle](int l) { return std::abs(l - middle) > 50; }), 12)
        << what << " is flat: no drawn detail";
}

engine::GameObject& BuiltUi(engine::Scene& scene) {
    ShippedContent::Use();
    engine::Screen::SetSize(540, 960);
    return scene.CreateGameObject("UI");
}

class ArtScreenshot : public qvtest::DesktopTest {};

TEST_F(ArtScreenshot, TheSeatedPlayersFaceShowsOnItsSlotButtonAndInTheCourtsList) {
    engine::Scene scene;
    engine::GameObject& ui = BuiltUi(scene);
    LowerNavigationBuilder::Build(ui);
    CourtScreensBuilder::BuildCourtsPanel(ui);

    const FrameImage hud = qvtest::Screenshot(200);
    ASSERT_EQ(hud.width, 540);
    const Box slotFace = Inset(BoxOf(*ui.Find("PlayerLowerNavigationPanel/SlotButtons/Slot1/Face")), 6);
    ExpectPicture(hud, slotFace, "the first slot's face");
    EXPECT_GT(CountIn(hud, slotFace, Saturated), 150) << "the face in colour: skin and jersey";

    const FrameImage courts = qvtest::Screenshot(300, "2.0 press UI/PlayerLowerNavigationPanel/Navigation/CourtsButton\n");
    ASSERT_EQ(courts.width, 540);
    const std::string card = "CourtsPanel/Viewport/Content/Court";
    const Box face = Inset(BoxOf(*ui.Find(card + "0/PlayersBackground/Slot0")), 5);
    ExpectPicture(courts, face, "the seated player's face in the courts list");
    EXPECT_GT(CountIn(courts, face, Saturated), 40);
    // The street court in colour; the next one, still locked, in grey under its padlock.
    const Box open = Inset(BoxOf(*ui.Find(card + "0/CourtImage")), 10);
    EXPECT_GT(ShareIn(courts, open, Saturated), 0.3) << "the unlocked court's art in colour";
    EXPECT_LT(ShareIn(courts, open, NearWhite), 0.3);
    // The left half of the art: the court's badge on its corner keeps its colour.
    Box locked = Inset(BoxOf(*ui.Find(card + "1/CourtImage")), 10);
    locked.x1 = (locked.x0 + locked.x1) / 2;
    EXPECT_LT(ShareIn(courts, locked, Saturated), 0.02) << "the locked court's art in grey";
    EXPECT_GT(CountIn(courts, locked, Light), 100) << "its court lines and padlock drawn";
    EXPECT_LT(ShareIn(courts, locked, NearWhite), 0.5);
}

TEST_F(ArtScreenshot, TheInventoryCardsCountIconsAreDrawn) {
    engine::Scene scene;
    engine::GameObject& ui = BuiltUi(scene);
    InventoryPanelBuilder::Build(ui);
    const FrameImage shot = qvtest::Screenshot(300, "2.0 press UI/PlayerLowerNavigationPanel/Navigation/CardsButton\n");
    ASSERT_EQ(shot.width, 540);
    const Box view = BoxOf(*ui.Find("InventoryPanel/ScrollView"));
    const float cardWidth = InventoryCardItemBuilder::kCardSize.x * kScale;
    const float cardHeight = InventoryCardItemBuilder::kCardSize.y * kScale;
    const float left = view.x0 + (view.x1 - view.x0 - 4 * cardWidth - 3 * 8) / 2;
    const float top = view.y0 + 4;
    // The count bar's card icon: 28 wide, 18 in from the bar's left end; the bar 210 wide, 32 over the card's bottom.
    for (int column = 0; column < 4; ++column) {
        const float centreX = left + column * (cardWidth + 8) + cardWidth / 2 - 105 * kScale + 18 * kScale;
        const float centreY = top + cardHeight - 32 * kScale;
        const Box icon{static_cast<int>(centreX - 7), static_cast<int>(centreY - 7), static_cast<int>(centreX + 7),
                       static_cast<int>(centreY + 7)};
        EXPECT_LT(ShareIn(shot, icon, NearWhite), 0.7) << "card " << column << "'s count icon draws as a white square";
        EXPECT_GT(CountIn(shot, icon, [](const std::uint8_t* p) { return std::min({p[0], p[1], p[2]}) > 120; }), 15)
            << "card " << column << "'s count icon is drawn";
    }
}

TEST_F(ArtScreenshot, TheBoosterRowsAndTheSkipPopupShowTheBoostersCards) {
    engine::Scene scene;
    engine::GameObject& ui = BuiltUi(scene);
    BoostersPanel& list = BoosterScreensBuilder::BuildBoostersPanel(ui);
    BoosterContainerPanel& firstRow = list.boosterContainerTemplate(*list.boosterContainerParent.Get(), 0);
    BoosterScreensBuilder::BuildCooldownSkipPanel(ui);

    qvtest::TempDir dir;
    const auto data = dir / "data";
    ASSERT_EQ(qvtest::RunGame("--headless --seconds 1 --data-dir " + data.string()).exitCode, 0);
    qvtest::EditSavedRecord(data, SaveManager::AllBoosterDataKey, [](nlohmann::json& boosters) { boosters["1"]["5"]["1"] = 1; });
    {
        // The one booster cooling down, with five minutes left.
        engine::SqlitePreferenceStore store(data / "preferences.db");
        store.SetString(SaveManager::BoosterCooldownTimerDataKey, R"({"1":[{"tp":2,"id":0,"1":false,"2":5,"3":600.0,"4":300.0}]})");
        store.Flush();
    }
    const std::string open = "1.2 press UI/UpperNavigationPanel/Bar/BoostersButton\n";
    const FrameImage rows = qvtest::Screenshot(150, open, data);
    ASSERT_EQ(rows.width, 540);
    const Box art = Inset(BoxOf(*firstRow.gameObject().Find("BoosterArt")), 4);
    ExpectPicture(rows, art, "the booster row's card art");

    const FrameImage popup =
        qvtest::Screenshot(150, open + "1.6 press UI/BoostersPanel/Content/List/BoosterRow1/SkipCooldownButton\n", data);
    const Box card = Inset(BoxOf(*ui.Find("BoosterCooldownSkipPanel/Card/BoosterCard")), 4);
    ExpectPicture(popup, card, "the skip popup's booster card");
    const Box plate = Inset(BoxOf(*ui.Find("BoosterCooldownSkipPanel/Card/BoosterCard/NamePlate")), 4);
    EXPECT_GT(CountIn(popup, plate, Dark), 40) << "the booster's name in black on its plate";
}

} // namespace
