/*
 * Sets the tint of a card's 3D view and the opacity of its lock.
 */
#include "ui/cards/setters/LargeCardLooks.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"

namespace {
constexpr engine::Color kInHand{1, 1, 1, 1};
constexpr engine::Color kGreyedOut{0.45f, 0.45f, 0.45f, 1};
} // namespace

void LargeCardLooks::TintView(engine::RawImage* view, bool inHand) {
    if (view) view->color = inHand ? kInHand : kGreyedOut;
}

void LargeCardLooks::ResetFade(engine::GameObject& lock) {
    // Touches only the alpha, so the lock keeps its colour; an object without an Image is left
    // alone.
    if (auto* image = lock.GetComponent<engine::Image>()) image->color.a = 1;
}
