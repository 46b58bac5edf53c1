#pragma once

// An object ticked every frame by its owner (players, the players manager, shooting drivers).
class ITickable {
public:
    virtual ~ITickable() = default;
    virtual void Tick(float deltaTime) = 0;
};
