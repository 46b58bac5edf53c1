#include "ui/cards/widgets/RarityLabels.h"

#include "core/data/GameContstansHolder_SO.h"
#include "engine/text/Localization.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

std::string HexColor(const engine::Color& color) {
    const auto byte = [](float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
    char hex[8];
    std::snprintf(hex, sizeof hex, "%02X%02X%02X", byte(color.r), byte(color.g), byte(color.b));
    return hex;
}

} // namespace

std::string TranslatedRarityName(Rarity rarity) {
    return engine::Localization::Default().Translate(datatables::kRarityNames.at(static_cast<std::size_t>(rarity)));
}

void PlayerRarityTextUI::Init(Rarity rarity) {
    if (!playerRarityText) return;
    playerRarityText->SetParameter("X", TranslatedRarityName(rarity));
    playerRarityText->SetParameter("color", "#" + HexColor(GameContstansHolder_SO::Instance().RarityColors()[rarity]));
}

void RarityUIWithBG::Init(Rarity rarity) {
    const auto& constants = GameContstansHolder_SO::Instance();
    if (rarityText) {
        rarityText->SetText(TranslatedRarityName(rarity));
        rarityText->color = constants.RarityPlayerUiElementsDict()[rarity].cardTextColor;
    }
    if (bgImage) bgImage->color = constants.RarityColors()[rarity];
}
