#pragma once

// An object ticked by its owner every frame (the runtime players, their manager, the shooting drivers).
class ITickable {
public:
    virtual ~ITickable() = default;
    virtual void Tick(float deltaTime) = 0;
};
