#pragma once

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/core/Subscriptions.h"

class ReferenceManager;

// Counts the sessions and gives a new player their start: two player cards, the first seated in
// slot 0 of the shown court. It also sends the first-launch event once both the first court is on
// screen and the platform services are up.
//
// The start grant is tied to the plain preference "startGrantDone", written in the same flush as
// the granted cards, so that a run stopped between the session count and the grant still grants
// at the next run.
class FirstSessionManager : public engine::Component {
public:
    static constexpr const char* StartGrantDoneKey = "startGrantDone";
    static constexpr int FirstPlayerId = 43;
    static constexpr int SecondPlayerPosition = 50; // position in the player catalogue, not an id

    bool isServicesInit = false;
    bool isFirstSceneLoaded = false;

    void InitAwake(ReferenceManager& referenceManager);
    void InitStartAfterServicesInit();
    void DealWithFirstSessionLog();
    void OpenFirstPlayerAndAssingToSlot();
    void OpenSecondPlayer();
    // Not part of the start: every COMMON booster card to one.
    void GiveBoosters();

    void OnDisable() override;

private:
    void EventManager_OnMapLoadCompleted(bool isFirstTime);
    engine::Routine GrantAtEndOfFrame();
    void GiveStartGrant();

    ReferenceManager* referenceManager = nullptr;
    bool firstLaunchLogged = false;
    engine::Subscriptions subscriptions_;
};
