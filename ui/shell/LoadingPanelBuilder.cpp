#include "ui/shell/LoadingPanelBuilder.h"

#include "ui/shell/LoadingPanel.h"
#include "ui/shell/PanelTree.h"
#include "ui/shell/ScreenStyle.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

LoadingPanel& LoadingPanelBuilder::Build(engine::GameObject& uiRoot) {
    const ScreenStyle& style = ScreenStyle::Instance();
    // Above every other screen: nothing may be pressed through the cover.
    engine::GameObject& root =
        PanelTree::Root(uiRoot, "LoadingPanel", style.sortingOrders.loadingCover, style.frame.referenceResolution);
    PanelTree::AddImage(PanelTree::Stretched(root, "Background"), style.palette.backdrop);
    engine::GameObject& shadow = PanelTree::Stretched(root, "Shadow");
    PanelTree::AddImage(shadow, style.palette.shade, false);
    auto& title = PanelTree::AddText(PanelTree::Placed(root, "Title", {0.5f, 0.6f}, style.sizes.coverTitleBox),
                                     "QUORVALE", style.type.coverTitle, style.palette.brand);
    title.bold = true;
    auto& version = PanelTree::AddText(PanelTree::Placed(root, "Version", {0.5f, 0.04f}, style.sizes.footnoteBox), "",
                                       style.type.footnote, style.palette.mutedText);
    title.smallestShrink = version.smallestShrink = style.type.smallestShrink;

    auto& panel = root.AddComponent<LoadingPanel>();
    panel.isPanelFullPanel = true;
    panel.queueType = QueueType::Popup;
    panel.queuePriority = QueuePriority::Highest_Internal;
    panel.shadowGO = &shadow;
    panel.versionText = &version;
    return panel;
}
