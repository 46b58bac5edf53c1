#include "store/DailyCashPackPriceSetter.h"

#include "engine/core/CallTrace.h"

void DailyCashPackPriceSetter::Init() {}
