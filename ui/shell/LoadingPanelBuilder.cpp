#include "ui/shell/LoadingPanelBuilder.h"

#include "ui/shell/LoadingPanel.h"
#include "ui/shell/PanelTree.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace {
// Above every other screen: nothing may be pressed through the cover.
constexpr int kSortingOrder = 1000;
} // namespace

LoadingPanel& LoadingPanelBuilder::Build(engine::GameObject& uiRoot) {
    engine::GameObject& root = PanelTree::Root(uiRoot, "LoadingPanel", kSortingOrder);
    PanelTree::AddImage(PanelTree::Stretched(root, "Background"), {0.07f, 0.09f, 0.16f, 1});
    engine::GameObject& shadow = PanelTree::Stretched(root, "Shadow");
    PanelTree::AddImage(shadow, {0, 0, 0, 0.35f}, false);
    PanelTree::AddText(PanelTree::Placed(root, "Title", {0.5f, 0.6f}, {480, 90}), "QUORVALE", 64, {1, 0.62f, 0.13f, 1});
    auto& version = PanelTree::AddText(PanelTree::Placed(root, "Version", {0.5f, 0.04f}, {300, 40}), "", 22,
                                       {0.8f, 0.8f, 0.85f, 1});

    auto& panel = root.AddComponent<LoadingPanel>();
    panel.isPanelFullPanel = true;
    panel.queueType = QueueType::Popup;
    panel.queuePriority = QueuePriority::Highest_Internal;
    panel.shadowGO = &shadow;
    panel.versionText = &version;
    return panel;
}
