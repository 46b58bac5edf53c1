#include "core/data/ShippedContent.h"

#include "engine/assets/ResourceLoader.h"
#include "engine/text/Localization.h"

void ShippedContent::Use() {
    engine::ResourceLoader::SetDefaultRoot(DataRoot());
    auto& localization = engine::Localization::Default();
    localization.SetTableDirectory(AssetsRoot() / "localization");
    if (localization.CurrentLanguage().empty()) localization.SetLanguage("en");
}
