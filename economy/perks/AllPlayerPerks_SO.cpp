#include "economy/perks/AllPlayerPerks_SO.h"

#include "core/data/AllPlayerCards_SO.h"
#include "core/data/Card_Player_SO.h"
#include "core/data/DataAsset.h"
#include "economy/perks/PerkLinks.h"
#include "engine/assets/DataReader.h"

#include <algorithm>
#include <string>

AllPlayerPerks_SO& AllPlayerPerks_SO::Instance() { return DataAsset<AllPlayerPerks_SO>::Instance(); }

AllPlayerPerks_SO::~AllPlayerPerks_SO() { Detach(); }

// The cards must not keep pointers to perks that are gone; a card catalogue loaded since holds
// other cards, which never pointed here.
void AllPlayerPerks_SO::Detach() {
    if (!DataAsset<AllPlayerCards_SO>::IsLoaded()) return;
    for (Card_Player_SO* card : AllPlayerCards_SO::Instance().PlayerCards())
        if (std::find(cardIds_.begin(), cardIds_.end(), card->Id()) != cardIds_.end()) card->passiveAbilities.clear();
}

void AllPlayerPerks_SO::Load(const engine::DataReader& data) {
    const auto groups = data["playerPerks"];
    std::vector<std::pair<Card_Player_SO*, std::vector<std::unique_ptr<Player_PassiveAbility_Base_SO>>>> loaded;
    for (std::size_t i = 0; i < groups.Size(); ++i) {
        const auto group = groups.At(i);
        Card_Player_SO* card = perks::ReadPlayerLink(group["player"]);
        for (const auto& [other, unused] : loaded)
            if (other == card) group["player"].Fail("card " + std::to_string(card->Id()) + " is listed twice");
        const auto list = group["perks"];
        std::vector<std::unique_ptr<Player_PassiveAbility_Base_SO>> perks;
        for (std::size_t j = 0; j < list.Size(); ++j) perks.push_back(LoadPlayerPassiveAbility(list.At(j)));
        loaded.emplace_back(card, std::move(perks));
    }
    Detach();
    cardIds_.clear();
    perks_.clear();
    for (auto& [card, perks] : loaded) {
        cardIds_.push_back(card->Id());
        card->passiveAbilities.clear();
        for (auto& perk : perks) {
            perk->player = card;
            card->passiveAbilities.push_back(perk.get());
            perks_.push_back(std::move(perk));
        }
    }
}
