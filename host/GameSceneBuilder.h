#pragma once

namespace engine {
class Scene;
}
class GameManager;

// Lays out the game scene: the managers, the UI and the registry that ties them together.
class GameSceneBuilder {
public:
    static GameManager& Build(engine::Scene& scene);
};
