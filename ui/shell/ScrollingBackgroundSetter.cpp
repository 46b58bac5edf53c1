#include "ui/shell/ScrollingBackgroundSetter.h"

#include "engine/core/CallTrace.h"

void ScrollingBackgroundSetter::Init() { engine::CallTrace::Mark("ScrollingBackgroundSetter::Init"); }
