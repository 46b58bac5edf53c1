#pragma once

namespace engine {
class Scene;
}
class GameManager;

// Lays out the game scene (the managers, the UI and the registry that ties them together) and has
// each subsystem add its parts to it, lowest layer first.
class GameSceneBuilder {
public:
    static GameManager& Build(engine::Scene& scene);
};
