#pragma once

#include "core/bootstrap/GameSceneParts.h"

// The registry, with the catalogues it hands out, on the object that will carry GameManager.
ReferenceManager& AddReferenceManager(engine::GameObject& gameManagerObject);
// The internet check and the saved countdowns beside the registry; the session timers, the first
// session, the save store and time among the managers.
void AddCoreParts(const GameSceneParts& parts);
