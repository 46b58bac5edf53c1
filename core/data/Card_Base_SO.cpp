#include "core/data/Card_Base_SO.h"

#include "core/data/GameContstansHolder_SO.h"
#include "engine/assets/DataReader.h"
#include "engine/text/Localization.h"

std::string Card_Base_SO::LocalizedName() const { return engine::Localization::Default().Translate(nameLocalizationKey); }

void Card_Base_SO::SetToDefaultValues() { newCardCountAtLastOpen = 0; }

void Card_Base_SO::NewCardIconSeenStatus(SeenStatus value) {
    newCardIconSeenStatus = value;
    if (value == SeenStatus::Seen) {
        newCardCountAtLastOpen = 0;
        newCardCount = 0;
    }
}

void Card_Base_SO::LoadBase(const engine::DataReader& data) {
    id = data["id"].Int(0);
    card_Name = data["name"].String();
    nameLocalizationKey = data["nameLocalizationKey"].String();
    rarity = datatables::ReadEnum<Rarity>(data["rarity"], datatables::kRarityNames);
    small_Card_Visual = data.StringOr("smallCardVisual", "");
    renderTextureTemplate = data.StringOr("renderTextureTemplate", "");
}
