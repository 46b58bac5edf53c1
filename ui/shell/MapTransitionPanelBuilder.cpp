#include "ui/shell/MapTransitionPanelBuilder.h"

#include "ui/shell/MapTransitionPanel.h"
#include "ui/shell/PanelAnimatorController.h"
#include "ui/shell/PanelTree.h"
#include "ui/shell/ScreenStyle.h"
#include "ui/shell/TweenPanelAnimator.h"
#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"

MapTransitionPanel& MapTransitionPanelBuilder::Build(engine::GameObject& uiRoot) {
    const ScreenStyle& style = ScreenStyle::Instance();
    // Below the loading cover, above the screens.
    engine::GameObject& root = PanelTree::Root(uiRoot, "MapTransitionPanel", style.sortingOrders.courtChangeCover,
                                               style.frame.referenceResolution);
    engine::GameObject& cover = PanelTree::Stretched(root, "Cover");
    PanelTree::AddImage(cover, style.palette.courtChangeCover);
    cover.AddComponent<engine::CanvasGroup>().alpha = 0;

    auto& fade = cover.AddComponent<TweenPanelAnimator>();
    using Clip = TweenPanelAnimator::Clip;
    fade.clips = {
        Clip{"FadeIn", TweenPanelAnimator::Property::Alpha, 0, 1, style.motion.coverFadeSeconds,
             engine::tween::Ease::OutQuad, "OnLoadOtherMapEvent"},
        Clip{"FadeOut", TweenPanelAnimator::Property::Alpha, 1, 0, style.motion.coverFadeSeconds,
             engine::tween::Ease::InQuad, "OnAnimationCompletedEvent"},
    };
    root.AddComponent<PanelAnimatorController>().Add(fade);

    auto& panel = root.AddComponent<MapTransitionPanel>();
    panel.isPanelFullPanel = true;
    panel.animator = &fade;
    return panel;
}
