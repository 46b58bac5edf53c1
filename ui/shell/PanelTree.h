#pragma once

#include "engine/core/Math.h"
#include "engine/ui/Vector2.h"

#include <string>

namespace engine {
class GameObject;
class Image;
class Text;
} // namespace engine

// Small steps shared by the panel builders: every screen is a tree of UI nodes made in code.
namespace PanelTree {

// A panel's own root canvas (with scaler and hit-tester), hidden until the panel shows itself; its
// sizes are in units of the scaler's reference resolution (the engine's default unless given).
engine::GameObject& Root(engine::GameObject& parent, std::string name, int sortingOrder);
engine::GameObject& Root(engine::GameObject& parent, std::string name, int sortingOrder,
                         engine::Vector2 referenceResolution);
// A node filling its parent.
engine::GameObject& Stretched(engine::GameObject& parent, std::string name);
// A node anchored at a normalised point of its parent, centred on it.
engine::GameObject& Placed(engine::GameObject& parent, std::string name, engine::Vector2 anchor,
                           engine::Vector2 size, engine::Vector2 offset = {});
engine::Image& AddImage(engine::GameObject& node, engine::Color color, bool raycastTarget = true);
engine::Text& AddText(engine::GameObject& node, std::string text, float fontSize, engine::Color color);

} // namespace PanelTree
