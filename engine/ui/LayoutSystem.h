#pragma once

namespace engine {

class GameObject;
class Loop;
class RectTransform;
class Scene;

// The per-frame layout pass over the UI trees of a scene: first the sizes of every enabled layout
// group and content size fitter, children before parents, then the placing of children by the
// groups, parents first. Inactive subtrees are skipped; disabled components do nothing.
class LayoutSystem {
public:
    explicit LayoutSystem(Scene& scene) : scene_(scene) {}

    void Run();
    void Attach(Loop& loop);

    // Lays out the subtree under root now.
    static void RebuildSubtree(GameObject& root);

private:
    Scene& scene_;
};

class LayoutRebuilder {
public:
    // Lays out rect's layout at once, from the outermost layout group directly above it down, so
    // that its sizes are final when this returns.
    static void ForceRebuildLayoutImmediate(RectTransform& rect);
};

} // namespace engine
