#include "court/Hoop.h"

#include "core/events/EventManager.h"
#include "court/NetCloth.h"

void Hoop::OnEnable() { EventManager::HoopEnabled(this); }
