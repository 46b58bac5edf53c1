#include "store/PackOpener.h"

#include "engine/core/CallTrace.h"

void PackOpener::Init() { engine::CallTrace::Mark("PackOpener::Init"); }
