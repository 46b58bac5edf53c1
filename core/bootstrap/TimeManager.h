#pragma once

#include "engine/core/Component.h"
#include "engine/core/Subscriptions.h"

class GlobalVariablesHolder_SO;

// Keeps the session clocks and sets the game's time scale.
class TimeManager : public engine::Component {
public:
    void Init();
    void Tick(float deltaTime);

    void ChangeTimeScale(float time);
    void PauseGame();
    void UnpauseGame();
    void PauseGame(bool value) { value ? PauseGame() : UnpauseGame(); }

    void OnDisable() override;

private:
    GlobalVariablesHolder_SO* globalVariables = nullptr;
    engine::Subscriptions subscriptions_;
};
