#include "ui/shell/FullScreenAdPanelBuilder.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/shell/FullScreenAdPanel.h"
#include "ui/shell/PanelTree.h"
#include "ui/shell/ScreenStyle.h"
#include "ui/shell/buttons/Button_Base.h"
#include "ui/shell/hud/HudTree.h"

namespace {

class CloseFullScreenAd_Button final : public Button_Base {
public:
    engine::Handle<FullScreenAdPanel> panel;

protected:
    void OnClick() override {
        if (FullScreenAdPanel* target = panel.Get()) target->Close();
    }
};

} // namespace

FullScreenAdPanel& FullScreenAdPanelBuilder::Build(engine::GameObject& uiRoot, engine::SimulatedAdNetwork& network) {
    const ScreenStyle& style = ScreenStyle::Instance();
    const auto& p = style.palette;
    const engine::Color white{1, 1, 1, 1};
    // Above the loading cover too: an ad covers whatever the game shows.
    engine::GameObject& root = PanelTree::Root(uiRoot, "FullScreenAdPanel", style.sortingOrders.loadingCover + 1,
                                               style.frame.referenceResolution);
    PanelTree::AddImage(PanelTree::Stretched(root, "Screen"), {0.04f, 0.04f, 0.07f, 1});

    HudTree::Label(root, "Badge", {0, 1}, {160, 70}, {110, -90}, "", style.type.smallLabel, p.warning).SetTerm("AD_BADGE");
    auto& title = HudTree::Label(root, "Title", {0.5f, 0.6f}, {900, 130}, {}, "", style.type.panelTitle * 1.3f, white);
    title.SetTerm("AD_SIMULATED_TITLE");
    title.bold = true;
    auto& placement =
        HudTree::Label(root, "Placement", {0.5f, 0.6f}, {900, 70}, {0, -120}, "", style.type.body, p.mutedText);

    engine::GameObject& track = PanelTree::Placed(root, "ProgressTrack", {0.5f, 0.4f}, {820, 28});
    PanelTree::AddImage(track, p.row, false);
    engine::GameObject& fill = PanelTree::Stretched(track, "Fill");
    PanelTree::AddImage(fill, p.xp, false);
    auto* fillRect = fill.GetComponent<engine::RectTransform>();
    fillRect->anchorMax.x = 0;
    auto& countdown =
        HudTree::Label(root, "Countdown", {0.5f, 0.4f}, {900, 70}, {0, -80}, "", style.type.body, white);

    engine::GameObject& close = HudTree::ButtonFace(root, "CloseButton", {1, 1}, {240, style.sizes.buttonHeight},
                                                    {-160, -100}, "", p.row);
    PanelTree::AddText(PanelTree::Stretched(close, "Caption"), "", style.type.button, white).SetTerm("AD_CLOSE");

    auto& panel = root.AddComponent<FullScreenAdPanel>();
    panel.network = &network;
    panel.progressFill = fillRect;
    panel.placementText = &placement;
    panel.countdownText = &countdown;
    close.AddComponent<CloseFullScreenAd_Button>().panel = &panel;
    return panel;
}
