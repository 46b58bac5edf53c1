#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The layers of the source tree, lowest first, and the rule between them: a file includes its own
// layer or a lower one, and inside the engine only the desktop wiring includes the desktop wiring.
// Paths are relative to the tree's root, with '/' between folders.
class LayerOrder {
public:
    // engine, core, economy, court, ui/shell, ui/cards, store, goals, services, host, app.
    static const LayerOrder& Game();

    explicit LayerOrder(std::vector<std::string> folders);

    // The layer a path is in (the deepest folder that holds it), or none outside every layer.
    std::optional<std::size_t> LayerOf(std::string_view path) const;
    // The top folders the layers live in ("ui" for ui/shell): every source file below them must be
    // in a layer.
    std::vector<std::string> Roots() const;
    const std::string& Folder(std::size_t layer) const { return folders_.at(layer); }

    // Why `file` may not include `include` (both from the root), or none when it may. Either in no
    // layer (a library's header) is not this rule's business.
    std::optional<std::string> Breach(std::string_view file, std::string_view include) const;

private:
    std::vector<std::string> folders_;
};
