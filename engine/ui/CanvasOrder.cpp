#include "engine/ui/CanvasOrder.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"

namespace engine::CanvasOrder {
namespace {

int Depth(const GameObject* o) {
    int d = 0;
    for (; o->parent(); o = o->parent()) ++d;
    return d;
}

std::size_t SiblingIndex(const GameObject* o) {
    const auto& siblings = o->parent()->children();
    for (std::size_t i = 0; i < siblings.size(); ++i)
        if (siblings[i] == o) return i;
    return siblings.size();
}

// Whether a comes before b in a depth-first walk of their common tree; false across trees.
bool PrecedesInHierarchy(const GameObject* a, const GameObject* b) {
    int da = Depth(a), db = Depth(b);
    const bool bDeeper = db > da;
    while (da > db) a = a->parent(), --da;
    while (db > da) b = b->parent(), --db;
    if (a == b) return bDeeper; // an ancestor comes before its descendants
    while (a->parent() != b->parent()) a = a->parent(), b = b->parent();
    if (!a->parent()) return false;
    return SiblingIndex(a) < SiblingIndex(b);
}

} // namespace

bool SortsAlone(const Canvas& canvas) { return canvas.overrideSorting || canvas.isRootCanvas(); }

bool DrawsBefore(const Canvas& a, const Canvas& b) {
    const int la = a.effectiveSortingLayer(), lb = b.effectiveSortingLayer();
    if (la != lb) return la < lb;
    const int oa = a.effectiveSortingOrder(), ob = b.effectiveSortingOrder();
    if (oa != ob) return oa < ob;
    return PrecedesInHierarchy(&a.gameObject(), &b.gameObject());
}

void CollectShown(const Scene& scene, std::vector<Canvas*>& out) {
    out.clear();
    for (Canvas* c : Canvas::All()) {
        if (&c->scene() != &scene || !SortsAlone(*c) || !c->IsShown()) continue;
        // Insertion sort: stable (canvases of separate trees keep creation order) and allocation-free.
        auto pos = out.end();
        while (pos != out.begin() && DrawsBefore(*c, **(pos - 1))) --pos;
        out.insert(pos, c);
    }
}

} // namespace engine::CanvasOrder
