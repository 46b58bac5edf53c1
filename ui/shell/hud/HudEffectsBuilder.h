#pragma once

namespace engine {
class GameObject;
}
class MoneyAnimationController;
class ScrollingBackgroundSetter;
class SwipeBarUI;

// The HUD effects' own layers over and under the screens.
namespace HudEffectsBuilder {
// The coin layer over the screens: its own canvas, the start and burst points in the middle of the
// screen and the cash and gold counters' places in the top bar, with the coin template.
MoneyAnimationController& BuildMoneyAnimation(engine::GameObject& uiRoot);
// The background behind the full screens, on a canvas of its own, off until a screen shows it.
ScrollingBackgroundSetter& BuildScrollingBackground(engine::GameObject& uiRoot);
// The swipe power bar on the court view's right edge, on a canvas of its own under the bars; the
// bar itself shows only in the swipe mode.
SwipeBarUI& BuildSwipeBar(engine::GameObject& uiRoot);
} // namespace HudEffectsBuilder
