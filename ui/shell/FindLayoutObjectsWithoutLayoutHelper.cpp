#include "ui/shell/FindLayoutObjectsWithoutLayoutHelper.h"

#include "ui/shell/LayoutHelperManager.h"
#include "core/text/VDebug.h"
#include "engine/core/Scene.h"

namespace {

std::string PathOf(const engine::GameObject& node) {
    std::string path = node.parent() ? PathOf(*node.parent()) : std::string();
    return path + "/" + node.name();
}

template <typename LayoutComponent>
void Collect(const engine::Scene& scene, std::vector<std::string>& out) {
    for (const LayoutComponent* component : scene.FindObjectsOfType<LayoutComponent>()) {
        const engine::GameObject& node = component->gameObject();
        if (node.GetComponent<LayoutHelperManager>()) continue;
        out.push_back(PathOf(node));
        // Run on purpose by a developer, so it always writes.
        VDebug::LogError(out.back() + " has no LayoutHelper!!!", /*isAlwaysWritingEnable=*/true);
    }
}

} // namespace

std::vector<std::string> FindLayoutObjectsWithoutLayoutHelper::FindObjects(const engine::Scene& scene) {
    std::vector<std::string> paths;
    Collect<engine::ContentSizeFitter>(scene, paths);
    Collect<engine::GridLayoutGroup>(scene, paths);
    Collect<engine::HorizontalLayoutGroup>(scene, paths);
    Collect<engine::VerticalLayoutGroup>(scene, paths);
    return paths;
}
