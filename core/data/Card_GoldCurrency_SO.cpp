#include "core/data/Card_GoldCurrency_SO.h"

#include "core/data/GameContstansHolder_SO.h"
#include "engine/assets/DataReader.h"

std::string Card_GoldCurrency_SO::LocalizedName() const {
    return LocalizedNameWithColor(GameContstansHolder_SO::Instance().GoldCardNameColor());
}

void Card_GoldCurrency_SO::Load(const engine::DataReader& data) {
    LoadBase(data);
    goldAmount = data["goldAmount"].Double(1);
}
