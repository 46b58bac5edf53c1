#pragma once

#include "core/data/GameEnums.h"
#include "engine/assets/AssetOperation.h"
#include "engine/core/Component.h"
#include "engine/core/Subscriptions.h"

#include <map>
#include <string>

namespace engine {
class AssetCatalogue;
class GameObject;
} // namespace engine
class Card_Booster_SO;
class Map_SO;
class ReferenceManager;

// The props of running court and global boosters on the shown court: one prop per booster type,
// loaded from "<court scene>/<booster asset name>.json", arriving with its spawn effect and leaving
// with its despawn effect. A newer booster of a type replaces the prop of that type; a court switch
// drops the old court's props and loads those that belong on the new one.
class Booster3DManager : public engine::Component {
public:
    // Where the props come from; set by the game host before the first frame.
    void SetAssetCatalogue(engine::AssetCatalogue* catalogue) { catalogue_ = catalogue; }

    void Init(ReferenceManager& referenceManager);
    void OnDisable() override;

    std::string GetBoosterPath(const std::string& boosterName) const;
    // The prop shown for a booster type, none while it loads or when there is none.
    engine::GameObject* PropOf(BoosterType type) const;

private:
    void OnBoosterStarted(Card_Booster_SO* card);
    void OnBoosterEnded(Card_Booster_SO* card);
    void OnMapLoadCompleted(bool isFirstTime);
    void DealWithBoosterLoad(Card_Booster_SO& card, bool isSecondCall);
    void ReleaseAsset(BoosterType type);
    engine::Routine ReleaseLater(engine::AssetHandle handle);
    // The first running global booster of the type, or court booster of it on the shown court.
    Card_Booster_SO* RunningOnShownCourt(BoosterType type) const;

    ReferenceManager* referenceManager = nullptr;
    engine::AssetCatalogue* catalogue_ = nullptr;
    std::map<BoosterType, engine::AssetHandle> _operationHandlesInst;
    std::map<int, engine::AssetHandle> _operationHandlesInstBoosterIds;
    bool mapLoaded = false;
    engine::Subscriptions subscriptions_;
};
