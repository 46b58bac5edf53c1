#pragma once

namespace engine {
class GameObject;
namespace camera {
class RenderTexture;
}
} // namespace engine
class BoosterCardWithImageController3D;
class CurrencyCardWithImageController3D;
class PlayerCardWithImageController3D;

// The three large cards every detail, star-up and pack-opening view borrows. They sit on their own
// canvas over the full-screen card screens; each card is hidden until a view shows it, and shows
// the 3D view's texture where its picture goes.
namespace LargeCardsBuilder {

struct Parts {
    PlayerCardWithImageController3D* player = nullptr;
    BoosterCardWithImageController3D* booster = nullptr;
    CurrencyCardWithImageController3D* currency = nullptr;
};

Parts Build(engine::GameObject& uiRoot, const engine::camera::RenderTexture& view);

} // namespace LargeCardsBuilder
