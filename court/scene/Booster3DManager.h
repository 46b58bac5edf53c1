#pragma once

#include "core/data/GameEnums.h"
#include "engine/assets/AssetOperation.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Subscriptions.h"

#include <map>
#include <string>
#include <vector>

namespace engine {
class AssetCatalogue;
class GameObject;
} // namespace engine
class Card_Booster_SO;
class Card_Player_SO;
class Map_SO;
class ReferenceManager;

// The props of running court and global boosters on the shown court: one prop per booster type,
// loaded from "<court scene>/<booster asset name>.json", arriving with its spawn effect and leaving
// with its despawn effect. A newer booster of a type replaces the prop of that type; a court switch
// drops the old court's props and loads those that belong on the new one. A player's booster (the
// energy drink) stands beside that player's slot on the shown court and follows the player.
class Booster3DManager : public engine::Component {
public:
    // A player prop's place from the slot: sideways (x), up (y) and towards the hoop (z).
    engine::Vector3 energyDrinkOffset{0.75f, 0, 0.3f};

    // Where the props come from; set by the game host before the first frame.
    void SetAssetCatalogue(engine::AssetCatalogue* catalogue) { catalogue_ = catalogue; }

    void Init(ReferenceManager& referenceManager);
    void OnDisable() override;

    std::string GetBoosterPath(const std::string& boosterName) const;
    // The prop shown for a booster type, none while it loads or when there is none.
    engine::GameObject* PropOf(BoosterType type) const;
    // The prop of a player's booster, none while it loads or when the player has none on the shown court.
    engine::GameObject* PlayerPropOf(int playerId) const;
    // Beside the slot, turned towards the hoop's floor point.
    static engine::Vector3 GetPlayerBoosterPosition(engine::Vector3 slot, engine::Vector3 hoop, engine::Vector3 offset);

private:
    void OnBoosterStarted(Card_Booster_SO* card);
    void OnBoosterEnded(Card_Booster_SO* card);
    void OnMapLoadCompleted(bool isFirstTime);
    void DealWithBoosterLoad(Card_Booster_SO& card, bool isSecondCall);
    void ReleaseAsset(BoosterType type);
    engine::Routine ReleaseLater(engine::AssetHandle handle);
    void DealWithPlayerBoosterLoad(Card_Booster_SO& card, Card_Player_SO& player);
    void ReleasePlayerAsset(int playerId);
    void OnCharacterAssignedToSlot(int slotId, int playerId);
    // The shown court's slot index that seats the player; -1 when none does.
    int ShownSlotIndexOf(int playerId) const;
    engine::Vector3 PlayerPropPoint(int slotIndex) const;
    // The first running global booster of the type, or court booster of it on the shown court.
    Card_Booster_SO* RunningOnShownCourt(BoosterType type) const;

    ReferenceManager* referenceManager = nullptr;
    engine::AssetCatalogue* catalogue_ = nullptr;
    std::map<BoosterType, engine::AssetHandle> _operationHandlesInst;
    std::map<int, engine::AssetHandle> _operationHandlesInstBoosterIds;
    std::map<int, engine::AssetHandle> _playerBoosterDict;
    std::vector<engine::Handle<engine::GameObject>> slotTransforms;
    bool mapLoaded = false;
    engine::Subscriptions subscriptions_;
};
