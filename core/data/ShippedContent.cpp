#include "core/data/ShippedContent.h"

#include "engine/assets/ResourceLoader.h"

void ShippedContent::Use() { engine::ResourceLoader::SetDefaultRoot(DataRoot()); }
