#include "ui/shell/MapTransitionPanelBuilder.h"

#include "ui/shell/MapTransitionPanel.h"
#include "ui/shell/PanelAnimatorController.h"
#include "ui/shell/PanelTree.h"
#include "ui/shell/TweenPanelAnimator.h"
#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"

namespace {
// Below the loading cover, above the screens.
constexpr int kSortingOrder = 900;
constexpr float kFadeSeconds = 0.35f;
} // namespace

MapTransitionPanel& MapTransitionPanelBuilder::Build(engine::GameObject& uiRoot) {
    engine::GameObject& root = PanelTree::Root(uiRoot, "MapTransitionPanel", kSortingOrder);
    engine::GameObject& cover = PanelTree::Stretched(root, "Cover");
    PanelTree::AddImage(cover, {0.02f, 0.02f, 0.05f, 1});
    cover.AddComponent<engine::CanvasGroup>().alpha = 0;

    auto& fade = cover.AddComponent<TweenPanelAnimator>();
    using Clip = TweenPanelAnimator::Clip;
    fade.clips = {
        Clip{"FadeIn", TweenPanelAnimator::Property::Alpha, 0, 1, kFadeSeconds, engine::tween::Ease::OutQuad,
             "OnLoadOtherMapEvent"},
        Clip{"FadeOut", TweenPanelAnimator::Property::Alpha, 1, 0, kFadeSeconds, engine::tween::Ease::InQuad,
             "OnAnimationCompletedEvent"},
    };
    root.AddComponent<PanelAnimatorController>().Add(fade);

    auto& panel = root.AddComponent<MapTransitionPanel>();
    panel.isPanelFullPanel = true;
    panel.animator = &fade;
    return panel;
}
