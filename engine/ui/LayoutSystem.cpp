#include "engine/ui/LayoutSystem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Loop.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

LayoutGroup* EnabledGroup(const GameObject& node) {
    for (const auto& c : node.components())
        if (auto* group = dynamic_cast<LayoutGroup*>(c.get()); group && group->enabled()) return group;
    return nullptr;
}

void CalculateSizes(GameObject& node) {
    for (GameObject* child : node.children())
        if (child->activeSelf()) CalculateSizes(*child);
    if (LayoutGroup* group = EnabledGroup(node)) group->CalculateSizes();
    if (auto* fitter = node.GetComponent<ContentSizeFitter>(); fitter && fitter->enabled()) fitter->Fit();
}

void Arrange(GameObject& node) {
    if (LayoutGroup* group = EnabledGroup(node)) group->Arrange();
    for (GameObject* child : node.children())
        if (child->activeSelf()) Arrange(*child);
}

} // namespace

void LayoutSystem::RebuildSubtree(GameObject& root) {
    if (!root.activeInHierarchy()) return;
    CalculateSizes(root);
    Arrange(root);
}

void LayoutSystem::Run() {
    for (Canvas* canvas : Canvas::All())
        if (&canvas->scene() == &scene_ && canvas->isRootCanvas()) RebuildSubtree(canvas->gameObject());
}

void LayoutSystem::Attach(Loop& loop) {
    loop.OnLayout([this] { Run(); });
}

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& rect) {
    GameObject* root = &rect.gameObject();
    while (GameObject* up = root->parent()) {
        if (!EnabledGroup(*up)) break;
        root = up;
    }
    LayoutSystem::RebuildSubtree(*root);
}

} // namespace engine
