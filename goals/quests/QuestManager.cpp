#include "goals/quests/QuestManager.h"

#include "engine/core/CallTrace.h"

void QuestManager::Init(ReferenceManager&) { engine::CallTrace::Mark("QuestManager::Init"); }
void QuestManager::InitStart() { engine::CallTrace::Mark("QuestManager::InitStart"); }
