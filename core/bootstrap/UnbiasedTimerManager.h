#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Subscriptions.h"

#include <memory>
#include <string_view>
#include <vector>

class GlobalVariablesHolder_SO;
class ISavedCountdownView;
class UnbiasedTimerObject;

// Keeps the running saved countdowns (the list of the global record, so that the record saves exactly
// what is held), checks them every 0.2 s and announces elapsed ones until their screen has seen them.
// The countdown views of the scene are started by it and ticked on the frames it does not check.
class UnbiasedTimerManager : public engine::Component {
public:
    using List = std::vector<std::shared_ptr<UnbiasedTimerObject>>;

    static constexpr float timeToWaitForUpdate = 0.2f;

    // Takes the global list as its own, starts serving registrations and starts every countdown view
    // of the scene.
    void Init(GlobalVariablesHolder_SO& globalVariables);
    // Each frame: the zero check once more than 0.2 s have gathered, else the views' tick.
    void Tick(float deltaTime);

    // The first listed countdown of that name (ordinal comparison), or null.
    UnbiasedTimerObject* FindAndGetUnbiasedTimerObject(std::string_view objectName) const;
    // Lists the countdown and returns it; when one of that name is listed already, the listed one is
    // kept and returned, and the caller should use it in place of its own.
    UnbiasedTimerObject* Register(UnbiasedTimerObject* unbiasedTimerObject);
    void TimerIsDone(UnbiasedTimerObject& item);
    // Drops every countdown its screen has seen.
    void ClearClaimedObjectsFromList();

    void OnDisable() override;
    void OnApplicationQuit() override;

private:
    void EventManager_OnAddUnbiasedTimedObjectToList(UnbiasedTimerObject* unbiasedTimerObject);
    void CheckTimers();

    struct View {
        engine::Handle<engine::Component> component;
        ISavedCountdownView* view;
    };
    void InitViews(GlobalVariablesHolder_SO& globalVariables);

    List* unbiasedTimerList = nullptr;
    std::vector<View> views;
    float timer = 0;
    engine::Subscriptions subscriptions_;
};
