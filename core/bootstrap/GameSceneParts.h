#pragma once

namespace engine {
class GameObject;
class Scene;
} // namespace engine
class ReferenceManager;

// Where a subsystem adds its parts to the game scene: the objects the host lays out, and the
// registry every part is recorded in. Each subsystem has one Add...Parts function taking it.
struct GameSceneParts {
    engine::Scene& scene;
    engine::GameObject& gameManager; // the registry's object; GameManager joins it last
    engine::GameObject& managers;
    engine::GameObject& ui;
    ReferenceManager& references;
};
