#include "core/bootstrap/OnlineTime.h"

#include "engine/core/CallTrace.h"

void OnlineTime::Init() { engine::CallTrace::Mark("OnlineTime::Init"); }
