#pragma once

#include <vector>

namespace engine {

class ContentSizeFitter;
class GameObject;
class LayoutGroup;
class Loop;
class RectTransform;
class Scene;

// The per-frame layout pass over the UI trees of a scene: first the sizes of every enabled layout
// group and content size fitter, children before parents, then the placing of children by the
// groups, parents first. Inactive subtrees are skipped; disabled components do nothing. Only the
// nodes that hold a layout group or a fitter are visited (the components list themselves), so
// a tree without them costs nothing. A node's first enabled group in component order counts, and
// its first fitter when that one is enabled.
class LayoutSystem {
public:
    explicit LayoutSystem(Scene& scene) : scene_(scene) {}

    void Run();
    void Attach(Loop& loop);

    // Lays out the subtree under root now.
    static void RebuildSubtree(GameObject& root);

private:
    // A node that holds layout components, and its depth below its scene's root.
    struct Node {
        GameObject* object = nullptr;
        int depth = 0;
        LayoutGroup* group = nullptr;
        ContentSizeFitter* fitter = nullptr;
    };
    class Pass;

    Scene& scene_;
    std::vector<Node> nodes_;        // reused every frame
};

class LayoutRebuilder {
public:
    // Lays out rect's layout at once, from the outermost layout group directly above it down, so
    // that its sizes are final when this returns.
    static void ForceRebuildLayoutImmediate(RectTransform& rect);
};

} // namespace engine
