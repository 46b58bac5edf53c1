#include "core/bootstrap/AssetRoutineRunner.h"

#include "engine/core/CallTrace.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

void AssetRoutineRunner::Init() {
    engine::CallTrace::Mark("AssetRoutineRunner::Init");
    if (instance && instance != this) {
        scene().DestroyImmediate(gameObject());
        return;
    }
    instance = this;
    scene().DontDestroyOnLoad(gameObject());
}

void AssetRoutineRunner::OnDestroy() {
    if (instance == this) instance = nullptr;
}
