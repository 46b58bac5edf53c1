#pragma once

#include "core/data/GameEnums.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <string>

// The translation of a rarity's upper-case name, its term ("COMMON" to "LEGENDARY").
std::string TranslatedRarityName(Rarity rarity);

// A rarity named inside a translated sentence: parameters "X" (the rarity) and "color" ("#RRGGBB").
class PlayerRarityTextUI : public engine::Component {
public:
    engine::Handle<engine::Text> playerRarityText;
    void Init(Rarity rarity);
};

// A rarity name in the rarity's text colour over a background of the rarity's colour.
class RarityUIWithBG : public engine::Component {
public:
    engine::Handle<engine::Text> rarityText;
    engine::Handle<engine::Image> bgImage;
    void Init(Rarity rarity);
};
