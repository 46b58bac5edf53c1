#pragma once

namespace engine {
class GameObject;
}
class MoneyAnimationController;

// The coin layer over the screens: its own canvas, the start and burst points in the middle of the
// screen and the cash and gold counters' places in the top bar, with the coin template.
namespace MoneyAnimationBuilder {
MoneyAnimationController& Build(engine::GameObject& uiRoot);
}
