#include "engine/ui/LayoutSystem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Loop.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace engine {

// One layout pass over the nodes below a root (or below any canvas): gathers the nodes whose
// layout components are reached through active objects only, then sizes them deepest first and
// places them shallowest first. A node's sizes depend only on what lies below it and its placing
// only on what lies above it, so this order gives what a walk of the whole trees would.
class LayoutSystem::Pass {
public:
    // With no root, the nodes below any canvas count.
    Pass(const GameObject* root, std::vector<Node>& nodes) : root_(root), nodes_(nodes) { nodes_.clear(); }

    void Gather(Scene* scene) {
        for (LayoutGroup* group : LayoutGroup::All())
            if (group->enabled()) Add(*group, scene, &Node::group);
        for (ContentSizeFitter* fitter : ContentSizeFitter::All()) Add(*fitter, scene, &Node::fitter);
        std::sort(nodes_.begin(), nodes_.end(), [](const Node& a, const Node& b) {
            return a.depth != b.depth ? a.depth > b.depth : a.object < b.object;
        });
        MergeNodes();
    }

    void LayOut() {
        for (const Node& node : nodes_) {
            if (node.group) node.group->CalculateSizes();
            if (node.fitter && node.fitter->enabled()) node.fitter->Fit();
        }
        for (auto it = nodes_.rbegin(); it != nodes_.rend(); ++it)
            if (it->group) it->group->Arrange();
    }

private:
    // Walks up from the component rather than down from the canvases: a scene holds many
    // canvases and few layout components.
    template <typename C>
    void Add(C& component, Scene* scene, C* Node::*slot) {
        GameObject& object = component.gameObject();
        if (scene && &object.scene() != scene) return;
        if (!object.activeInHierarchy()) return;
        int depth = 0;
        bool underRoot = false;
        for (const GameObject* up = &object; up; up = up->parent(), ++depth)
            if (!underRoot) underRoot = root_ ? up == root_ : up->GetComponent<Canvas>() != nullptr;
        if (!underRoot) return;
        Node node;
        node.object = &object;
        node.depth = depth;
        node.*slot = &component;
        nodes_.push_back(node);
    }

    // Where a component stands among its node's components.
    static std::size_t IndexOn(const GameObject& object, const Component* component) {
        const auto& list = object.components();
        for (std::size_t i = 0; i < list.size(); ++i)
            if (list[i].get() == component) return i;
        return list.size();
    }

    template <typename C>
    static void KeepEarlier(const GameObject& object, C*& kept, C* other) {
        if (!other) return;
        if (!kept || IndexOn(object, other) < IndexOn(object, kept)) kept = other;
    }

    // Entries of one node (adjacent after sorting) become one.
    void MergeNodes() {
        std::size_t out = 0;
        for (std::size_t i = 0; i < nodes_.size(); ++i) {
            if (out > 0 && nodes_[out - 1].object == nodes_[i].object) {
                Node& kept = nodes_[out - 1];
                KeepEarlier(*kept.object, kept.group, nodes_[i].group);
                KeepEarlier(*kept.object, kept.fitter, nodes_[i].fitter);
                continue;
            }
            nodes_[out++] = nodes_[i];
        }
        nodes_.resize(out);
    }

    const GameObject* root_;
    std::vector<Node>& nodes_;
};

void LayoutSystem::RebuildSubtree(GameObject& root) {
    if (!root.activeInHierarchy()) return;
    std::vector<Node> nodes;
    Pass pass(&root, nodes);
    pass.Gather(nullptr);
    pass.LayOut();
}

void LayoutSystem::Run() {
    if (LayoutGroup::All().empty() && ContentSizeFitter::All().empty()) return;
    Pass pass(nullptr, nodes_);
    pass.Gather(&scene_);
    pass.LayOut();
}

void LayoutSystem::Attach(Loop& loop) {
    loop.OnLayout([this] { Run(); });
}

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& rect) {
    GameObject* root = &rect.gameObject();
    while (GameObject* up = root->parent()) {
        const bool grouped = std::any_of(LayoutGroup::All().begin(), LayoutGroup::All().end(),
                                         [up](const LayoutGroup* group) { return &group->gameObject() == up && group->enabled(); });
        if (!grouped) break;
        root = up;
    }
    LayoutSystem::RebuildSubtree(*root);
}

} // namespace engine
