#include "core/data/AllBoosterCards_SO.h"

#include "engine/core/CallTrace.h"

AllBoosterCards_SO& AllBoosterCards_SO::Instance() { return DataAsset<AllBoosterCards_SO>::Instance(); }

void AllBoosterCards_SO::SetToDefaultValues() {
    engine::CallTrace::Mark("AllBoosterCards_SO::SetToDefaultValues");
    for (Card_Booster_SO* card : boosterCards) card->Card_Base_SO::SetToDefaultValues();
}

void AllBoosterCards_SO::Load(const engine::DataReader& data) {
    cards_ = LoadDefinitionList<Card_Booster_SO>(data["boosterCards"]);
    boosterCards = Pointers(cards_);
}
