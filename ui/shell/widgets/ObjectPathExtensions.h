#pragma once

#include <string>

namespace engine {
class RectTransform;
}

// Names a UI node by its place in the tree, for log lines.
namespace ObjectPathExtensions {
// The node's name, then "<" and each parent's name up to the root ("Text<Button<Canvas"); empty for none.
std::string GetPath(const engine::RectTransform* rect);
} // namespace ObjectPathExtensions
