#include "core/data/AllPlayerCards_SO.h"

#include "engine/core/CallTrace.h"

AllPlayerCards_SO& AllPlayerCards_SO::Instance() { return DataAsset<AllPlayerCards_SO>::Instance(); }

void AllPlayerCards_SO::SetToDefaultValues() {
    engine::CallTrace::Mark("AllPlayerCards_SO::SetToDefaultValues");
    for (Card_Player_SO* card : playerCards) card->SetToDefaultValues();
}

void AllPlayerCards_SO::Load(const engine::DataReader& data) {
    cards_ = LoadDefinitionList<Card_Player_SO>(data["playerCards"]);
    playerCards = Pointers(cards_);
}
