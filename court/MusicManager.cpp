#include "court/MusicManager.h"

#include "engine/core/CallTrace.h"

void MusicManager::InitStart() { engine::CallTrace::Mark("MusicManager::InitStart"); }
