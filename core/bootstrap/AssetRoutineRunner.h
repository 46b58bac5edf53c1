#pragma once

#include "engine/core/Component.h"

// Runs timed routines on behalf of data assets, which cannot run them themselves.
// One instance is kept across scene loads.
class AssetRoutineRunner : public engine::Component {
public:
    static AssetRoutineRunner* Instance() { return instance; }

    void Init();
    void OnDestroy() override;

private:
    static inline AssetRoutineRunner* instance = nullptr;
};
