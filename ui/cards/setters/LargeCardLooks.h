#pragma once

namespace engine {
class GameObject;
class RawImage;
} // namespace engine

// What the large cards share in drawing: their 3D view dimmed for a card not in hand, and a lock
// made opaque again after an unlock animation faded it.
namespace LargeCardLooks {
void TintView(engine::RawImage* view, bool inHand);
void ResetFade(engine::GameObject& lock);
} // namespace LargeCardLooks
