#include "core/bootstrap/UnbiasedTimerManager.h"

#include "core/bootstrap/SavedCountdownView.h"
#include "core/bootstrap/UnbiasedTimerObject.h"
#include "core/data/GlobalVariablesHolder_SO.h"
#include "core/events/EventManager.h"
#include "core/text/VDebug.h"
#include "engine/core/CallTrace.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

#include <string>

void UnbiasedTimerManager::Init(GlobalVariablesHolder_SO& globalVariables) {
    engine::CallTrace::Mark("UnbiasedTimerManager::Init");
    // A second Init must not serve each registration twice.
    subscriptions_.Clear();
    subscriptions_.Add(EventManager::OnAddUnbiasedTimedObjectToList, this,
                       &UnbiasedTimerManager::EventManager_OnAddUnbiasedTimedObjectToList);
    unbiasedTimerList = &globalVariables.unbiasedTimerList;
    for (const auto& item : *unbiasedTimerList)
        if (item) item->isOnTimerList = true;
    InitViews(globalVariables);
}

void UnbiasedTimerManager::InitViews(GlobalVariablesHolder_SO& globalVariables) {
    views.clear();
    for (ISavedCountdownView* view : gameObject().scene().FindObjectsOfType<ISavedCountdownView>())
        views.push_back({dynamic_cast<engine::Component*>(view), view});
    for (const View& entry : views) entry.view->InitFirstRun(*this, globalVariables);
}

void UnbiasedTimerManager::Tick(float deltaTime) {
    engine::CallTrace::Mark("UnbiasedTimerManager::Tick");
    timer += deltaTime;
    if (timer > timeToWaitForUpdate) {
        if (unbiasedTimerList && !unbiasedTimerList->empty()) CheckTimers();
        timer = 0;
        return;
    }
    for (const View& entry : views)
        if (entry.component) entry.view->Tick(deltaTime);
}

void UnbiasedTimerManager::CheckTimers() {
    // Index walk: listeners may register countdowns (appended, checked in this pass) while it runs.
    List& list = *unbiasedTimerList;
    for (std::size_t i = 0; i < list.size(); ++i) {
        UnbiasedTimerObject* item = list[i].get();
        if (!item) continue;
        if (item->IsTimerZero() && item->Status() != UnbiasedTimerStatus::USER_HAS_SEEN) {
            TimerIsDone(*item);
        } else if (item->Status() == UnbiasedTimerStatus::USER_HAS_SEEN) {
            // The next position of the shortened list comes next; a countdown skipped that way is
            // checked at the next pass.
            ClearClaimedObjectsFromList();
        }
    }
}

void UnbiasedTimerManager::TimerIsDone(UnbiasedTimerObject& item) {
    item.SetStatus(UnbiasedTimerStatus::COMPLETED_AND_SHOWN);
    EventManager::TimerIsDoneForUnbiasedObject(&item);
}

void UnbiasedTimerManager::ClearClaimedObjectsFromList() {
    if (!unbiasedTimerList) return;
    List& list = *unbiasedTimerList;
    for (std::size_t i = list.size(); i-- > 0;) {
        if (list[i] && list[i]->Status() == UnbiasedTimerStatus::USER_HAS_SEEN) {
            list[i]->isOnTimerList = false;
            list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
}

UnbiasedTimerObject* UnbiasedTimerManager::FindAndGetUnbiasedTimerObject(std::string_view objectName) const {
    if (!unbiasedTimerList) return nullptr;
    for (const auto& item : *unbiasedTimerList)
        if (item && item->SaveName() == objectName) return item.get();
    return nullptr;
}

UnbiasedTimerObject* UnbiasedTimerManager::Register(UnbiasedTimerObject* unbiasedTimerObject) {
    if (!unbiasedTimerObject || !unbiasedTimerList) return nullptr;
    if (unbiasedTimerObject->SaveName().empty()) VDebug::LogError("errro");
    if (UnbiasedTimerObject* listed = FindAndGetUnbiasedTimerObject(unbiasedTimerObject->SaveName())) {
        if (listed != unbiasedTimerObject)
            VDebug::LogWarning("A countdown of this name is listed already; the listed one is kept",
                               unbiasedTimerObject->SaveName());
        return listed;
    }
    std::shared_ptr<UnbiasedTimerObject> shared = unbiasedTimerObject->weak_from_this().lock();
    if (!shared) {
        // The list shares its countdowns with the saves and the screens; a countdown nobody shares
        // could vanish while listed.
        VDebug::LogError("A countdown must be held by a shared pointer to be listed", unbiasedTimerObject->SaveName());
        return nullptr;
    }
    shared->isOnTimerList = true;
    unbiasedTimerList->push_back(std::move(shared));
    return unbiasedTimerObject;
}

void UnbiasedTimerManager::EventManager_OnAddUnbiasedTimedObjectToList(UnbiasedTimerObject* unbiasedTimerObject) {
    Register(unbiasedTimerObject);
}

void UnbiasedTimerManager::OnDisable() {
    subscriptions_.Clear();
    ClearClaimedObjectsFromList();
}

void UnbiasedTimerManager::OnApplicationQuit() { ClearClaimedObjectsFromList(); }
