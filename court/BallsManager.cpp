#include "court/BallsManager.h"

#include "engine/core/CallTrace.h"

void BallsManager::Tick(float) { engine::CallTrace::Mark("BallsManager::Tick"); }

Ball* BallsManager::InstantiateBall(ShootBasketIncome_Active&, engine::Vector3, bool, bool, bool) { return nullptr; }
