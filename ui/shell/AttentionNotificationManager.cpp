#include "ui/shell/AttentionNotificationManager.h"

#include "engine/core/CallTrace.h"

void AttentionNotificationManager::Init() { engine::CallTrace::Mark("AttentionNotificationManager::Init"); }
