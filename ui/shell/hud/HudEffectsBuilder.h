#pragma once

namespace engine {
class GameObject;
}
class MoneyAnimationController;
class ScrollingBackgroundSetter;

// The HUD effects' own layers over and under the screens.
namespace HudEffectsBuilder {
// The coin layer over the screens: its own canvas, the start and burst points in the middle of the
// screen and the cash and gold counters' places in the top bar, with the coin template.
MoneyAnimationController& BuildMoneyAnimation(engine::GameObject& uiRoot);
// The background behind the full screens, on a canvas of its own, off until a screen shows it.
ScrollingBackgroundSetter& BuildScrollingBackground(engine::GameObject& uiRoot);
} // namespace HudEffectsBuilder
