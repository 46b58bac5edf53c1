/*
 * Places paths in layers by their folder prefix and judges an include by comparing two positions.
 * A layer's index in folders_ is its height, so moving a name in the list in Game changes the rule
 * itself. LayerOf finds the index and Breach compares the two.
 */
#include "LayerOrder.h"

#include <algorithm>
#include <utility>

namespace {

// The slash must follow the folder name, so engineering/A.h is not under engine.
bool IsUnder(std::string_view path, std::string_view folder) {
    return path.size() > folder.size() && path.starts_with(folder) && path[folder.size()] == '/';
}

constexpr std::string_view kEngine = "engine";
constexpr std::string_view kDesktop = "engine/desktop";

} // namespace

const LayerOrder& LayerOrder::Game() {
    static const LayerOrder order({"engine", "core", "economy", "court", "ui/shell", "ui/cards", "store", "goals",
                                   "services", "host", "app"});
    return order;
}

LayerOrder::LayerOrder(std::vector<std::string> folders) : folders_(std::move(folders)) {}

std::optional<std::size_t> LayerOrder::LayerOf(std::string_view path) const {
    std::optional<std::size_t> found;
    for (std::size_t i = 0; i < folders_.size(); ++i)
        if (IsUnder(path, folders_[i]) && (!found || folders_[i].size() > folders_[*found].size())) found = i;
    return found;
}

std::vector<std::string> LayerOrder::Roots() const {
    std::vector<std::string> roots;
    for (const std::string& folder : folders_) {
        std::string root = folder.substr(0, folder.find('/'));
        if (std::find(roots.begin(), roots.end(), root) == roots.end()) roots.push_back(std::move(root));
    }
    return roots;
}

std::optional<std::string> LayerOrder::Breach(std::string_view file, std::string_view include) const {
    const std::optional<std::size_t> from = LayerOf(file);
    const std::optional<std::size_t> to = LayerOf(include);
    if (!from || !to) return std::nullopt;
    // In the game's order core is 1 and economy is 2, so core/data/Card.h including
    // economy/Wallet.h is a breach, and the reverse is not.
    if (*to > *from) return Folder(*from) + " includes " + Folder(*to) + ", a higher layer";
    // Both paths are in the engine layer here, so the index comparison lets them through and this
    // rule needs its own test.
    if (IsUnder(include, kDesktop) && IsUnder(file, kEngine) && !IsUnder(file, kDesktop))
        return "the engine includes its desktop wiring, which only the app links";
    return std::nullopt;
}
