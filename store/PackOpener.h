#pragma once

#include "engine/core/Component.h"
#include "engine/core/Subscriptions.h"

#include <vector>

class Card_Base_SO;
class Pack_SO_Base;

// Turns a pack into owned cards and currency: on EventManager::OpenPack it draws the pack's loot,
// grants every copy, advances a guaranteed-in-X pack's counter and announces the loot once per
// card with EventManager::PackOpeningLootDecided, all before it returns. It saves nothing: the
// one who asked for the opening saves what the grant changed.
class PackOpener : public engine::Component {
public:
    void Init();
    void OnDisable() override;

    void OpenPack(Pack_SO_Base* pack);
    // Grants every entry in order, duplicates included.
    void DealWithLoot(const std::vector<Card_Base_SO*>& loot);
    void PackOpenCompleted(const std::vector<Card_Base_SO*>& loot);
    // Each card once, at its first place; cards compare by identity.
    static std::vector<Card_Base_SO*> StripDuplicateCardsBeforeSending(const std::vector<Card_Base_SO*>& loot);
    // Draws the loot of a further pack for an ad and grants nothing (nothing offers one yet).
    void GiveLootForAdAfterPackOpened(Pack_SO_Base* pack);

private:
    engine::Subscriptions subscriptions_;
};
