/*
 * Holds the one installed pool service as a plain pointer, without owning it.
 */
#include "court/scene/ObjectPools.h"

namespace {
ObjectPools* installed = nullptr;
}

ObjectPools* ObjectPools::Current() { return installed; }

void ObjectPools::Install(ObjectPools* pools) { installed = pools; }
