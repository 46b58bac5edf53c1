// The panel queue's sounds and the court's silence under full-screen panels, through the sound
// player connected to a silent engine.
#include "tests/court/audio/CourtAudioFixture.h"
#include "tests/ui/shell/QueueTestSupport.h"
#include "ui/shell/LoadingPanel.h"
#include "ui/shell/LoadingPanelBuilder.h"

namespace {

using queuetest::TestPanel;
using queuetest::TestPopup;

struct QueueSounds : CourtAudio {
    engine::GameObject& ui = scene.CreateGameObject("UI");
    QueueManager& queue = ui.AddComponent<QueueManager>();
    queuetest::Log log;

    QueueSounds() { queue.Init(ui.AddComponent<TutorialManager>()); }

    template <typename T>
    T& Item(const std::string& name, bool full, int order) {
        auto& item = PanelTree::Root(ui, name, order).AddComponent<T>();
        item.log = &log;
        item.isPanelFullPanel = full;
        return item;
    }
    float CourtLevel() { return mixer().GetParameter("CourtSoundsVolume"); }
    std::vector<std::string> Clips() const {
        std::vector<std::string> clips;
        for (const Playing& p : PlayingSounds()) clips.push_back(p.clip + " on " + p.group);
        return clips;
    }
};

TEST_F(QueueSounds, OpeningAndClosingClickAndPopupsPlayTheirSoundFlat) {
    auto& panel = Item<TestPanel>("Shop", false, 0);
    auto& popup = Item<TestPopup>("Reward", false, 10);
    panel.AddToQueue(QueueType::Main);
    popup.AddToQueue(QueueType::Popup, std::any{});
    popup.ClosePanel();
    panel.ClosePanel();
    EXPECT_EQ(Clips(), (std::vector<std::string>{"Click_Soft on Click", "UI_Popup on UI", "Click_ExitPanel on Click",
                                                 "Click_ExitPanel on Click"}));
    for (const Playing& p : PlayingSounds()) {
        EXPECT_EQ(p.spatialBlend, 0) << p.clip;
        EXPECT_TRUE(p.bypassReverbZones) << p.clip;
    }
}

// The loading cover is queued as a popup, but it comes up without the popup sound; the popup after it
// still plays its own.
TEST_F(QueueSounds, TheLoadingCoverOpensSilently) {
    LoadingPanel& cover = LoadingPanelBuilder::Build(ui);
    cover.Init();
    ASSERT_TRUE(cover.IsOpen);
    EXPECT_TRUE(Clips().empty());
    auto& popup = Item<TestPopup>("Reward", false, 10);
    popup.AddToQueue(QueueType::Popup, std::any{});
    cover.isStartUpFinished = cover.isMapAssetsLoaded = true;
    cover.DealWithClose();
    EXPECT_EQ(Clips(), (std::vector<std::string>{"UI_Popup on UI"}));
}

// The next main panel opening in place of the closed one is an opening, not an exit.
TEST_F(QueueSounds, AMainPanelThatGivesWayToTheNextClicksOpenOnly) {
    auto& first = Item<TestPanel>("First", false, 0);
    auto& second = Item<TestPanel>("Second", false, 1);
    first.AddToQueue(QueueType::Main);
    second.AddToQueue(QueueType::Main);
    first.ClosePanel();
    EXPECT_EQ(Clips(), (std::vector<std::string>{"Click_Soft on Click", "Click_Soft on Click"}));
}

// A full-screen popup over a main panel: the court is silent from its opening to its closing, and
// comes back at the level it had.
TEST_F(QueueSounds, AFullScreenPopupMutesTheCourtUntilItCloses) {
    mixer().SetParameter("CourtSoundsVolume", -6);
    auto& panel = Item<TestPanel>("Shop", false, 0);
    auto& popup = Item<TestPopup>("Offer", true, 10);
    panel.AddToQueue(QueueType::Main);
    EXPECT_EQ(CourtLevel(), -6) << "a panel that leaves the court visible leaves it audible";
    popup.AddToQueue(QueueType::Popup, std::any{});
    EXPECT_EQ(CourtLevel(), -80);
    popup.ClosePanel();
    EXPECT_EQ(CourtLevel(), -6);
    panel.ClosePanel();
    EXPECT_EQ(CourtLevel(), -6);
}

// Full-screen items in two lanes: the court stays silent until the last of them has closed.
TEST_F(QueueSounds, TheCourtStaysSilentUntilTheLastFullScreenItemCloses) {
    auto& panel = Item<TestPanel>("Cards", true, 0);
    auto& popup = Item<TestPopup>("Offer", true, 10);
    panel.AddToQueue(QueueType::Main);
    popup.AddToQueue(QueueType::Popup, std::any{});
    EXPECT_EQ(CourtLevel(), -80);
    popup.ClosePanel();
    EXPECT_EQ(CourtLevel(), -80) << "the full-screen main panel still covers the court";
    panel.ClosePanel();
    EXPECT_EQ(CourtLevel(), 0);
}

} // namespace
