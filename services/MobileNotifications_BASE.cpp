#include "services/MobileNotifications_BASE.h"

#include "engine/core/CallTrace.h"

void MobileNotifications_BASE::Init(ReferenceManager&, GlobalVariablesHolder_SO&) { engine::CallTrace::Mark("MobileNotifications_BASE::Init"); }
void MobileNotifications_BASE::PrepareAllNotifications() { engine::CallTrace::Mark("MobileNotifications_BASE::PrepareAllNotifications"); }
void MobileNotifications_BASE::PrepareOnPauseNotifications() {}
