/*
 * Leaves a trace mark when Init runs, and nothing else.
 */
#include "ui/shell/hud/ScrollingBackgroundSetter.h"

#include "engine/core/CallTrace.h"

void ScrollingBackgroundSetter::Init() { engine::CallTrace::Mark("ScrollingBackgroundSetter::Init"); }
