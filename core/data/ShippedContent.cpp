#include "core/data/ShippedContent.h"

#include "engine/assets/ResourceLoader.h"
#include "engine/text/Localization.h"

std::filesystem::path ShippedContent::AssetsRoot() { return QV_ASSETS_DIR; }

void ShippedContent::Use() {
    engine::ResourceLoader::SetDefaultRoot(DataRoot());
    auto& localization = engine::Localization::Default();
    localization.SetTableDirectory(AssetsRoot() / "localization");
    if (localization.CurrentLanguage().empty()) localization.SetLanguage("en");
}
