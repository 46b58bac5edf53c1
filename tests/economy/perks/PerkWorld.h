#pragma once

#include "core/data/Card_Player_SO.h"
#include "core/data/Map_SO.h"
#include "core/data/Slot_SO.h"
#include "core/events/EventManager.h"
#include "economy/perks/PerkSupport.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

// One court with five slots and a row of player cards, answering the slot query the perks use
// and recording the final-stat requests they raise.
struct PerkWorld {
    Map_SO court;
    std::array<Slot_SO, 5> slots;
    std::vector<std::unique_ptr<Card_Player_SO>> cards;
    std::vector<std::string> finalStatRequests; // "<card id>:<stat>"

    PerkWorld() {
        court.id = 7;
        court.index = 2;
        court.courtName = "Test Court";
        perks::ResetToNeutral(court.passiveAbilityStatValues); // as a court perk controller leaves it
        for (int i = 0; i < 5; ++i) {
            slots[i].id = 100 + i;
            slots[i].index = i;
            slots[i].map = &court;
            court.slots.push_back(&slots[i]);
        }
        EventManager::OnGetAllSlotsOfTheMapByPlayerId.Subscribe(this, [this](int playerId) {
            for (Slot_SO* slot : court.slots)
                if (slot->AssignedPlayer() && slot->AssignedPlayer()->Id() == playerId) return court.slots;
            return std::vector<Slot_SO*>{};
        });
        EventManager::OnCalculatePlayerFinalStat.Subscribe(this, [this](Card_Player_SO* card, StatType stat) {
            finalStatRequests.push_back(std::to_string(card->Id()) + ":" + std::to_string(static_cast<int>(stat)));
        });
    }
    ~PerkWorld() {
        EventManager::OnGetAllSlotsOfTheMapByPlayerId.Unsubscribe(this);
        EventManager::OnCalculatePlayerFinalStat.Unsubscribe(this);
    }
    PerkWorld(const PerkWorld&) = delete;
    PerkWorld& operator=(const PerkWorld&) = delete;

    Card_Player_SO& Card(int id, Rarity rarity = Rarity::COMMON) {
        auto card = std::make_unique<Card_Player_SO>();
        card->id = id;
        card->rarity = rarity;
        card->card_Name = "Card " + std::to_string(id);
        perks::ResetToNeutral(card->passiveAbilityStatValues);
        cards.push_back(std::move(card));
        return *cards.back();
    }
    void Seat(Card_Player_SO& card, int slot) {
        slots[slot].AssignedPlayer(&card);
        card.Slot(&slots[slot]);
    }
    void Unseat(int slot) {
        if (Card_Player_SO* card = slots[slot].AssignedPlayer()) card->Slot(nullptr);
        slots[slot].AssignedPlayer(nullptr);
    }
};

// A run-time copy of definition for owner, as the controller makes it: the definition sits in the
// owner's perk list and the copy takes its values from there.
template <typename Kind>
std::unique_ptr<Kind> CopyFor(Card_Player_SO& owner, Kind& definition) {
    owner.passiveAbilities.push_back(&definition);
    auto copy = std::make_unique<Kind>();
    copy->Init(static_cast<int>(owner.passiveAbilities.size()) - 1, &owner);
    return copy;
}
