/*
 * Connects a view to its saved countdown, from lookup or creation to the done event. A listed
 * countdown is shared, its end limited and its text made; AddUnbiasedTimedObjectToList starts one
 * that is not running and announces it. The done event goes to all subscribers, so the handler
 * first checks that the countdown is the held one.
 */
#include "ui/shell/timers/UnbiasedTimerUI_BASE.h"

#include "core/bootstrap/OnlineTime.h"
#include "core/bootstrap/UnbiasedTimerManager.h"
#include "core/bootstrap/UnbiasedTimerObject.h"
#include "core/events/EventManager.h"
#include "core/text/VDebug.h"

namespace {
constexpr double kClampTolerance = 1; // seconds: a countdown started a moment ago is not clamped
} // namespace

void UnbiasedTimerUI_BASE::OnEnable() { SubscribeTimerDone(); }

void UnbiasedTimerUI_BASE::OnDisable() { timerDoneSubscription_.Clear(); }

void UnbiasedTimerUI_BASE::SubscribeTimerDone() {
    // Clearing first keeps a repeated call from subscribing twice and handling one event two
    // times.
    timerDoneSubscription_.Clear();
    timerDoneSubscription_.Add(EventManager::OnTimerIsDoneForUnbiasedObject, this,
                               &UnbiasedTimerUI_BASE::EventManager_OnTimerIsDoneForUnbiasedObject);
}

void UnbiasedTimerUI_BASE::InitFirstRun(UnbiasedTimerManager& manager, GlobalVariablesHolder_SO&) {
    Forget();
    FindAndGetUnbiasedObjectFromManagerAndReferenceItToMyObject(manager);
}

void UnbiasedTimerUI_BASE::FindAndGetUnbiasedObjectFromManagerAndReferenceItToMyObject(UnbiasedTimerManager& manager) {
    UnbiasedTimerObject* listed = manager.FindAndGetUnbiasedTimerObject(SaveName());
    if (!listed) return;
    // Makes the view a co-owner of the listed object, which must already be held by a shared_ptr
    // for this call to work.
    savedUnbiasedTimedObject = listed->shared_from_this();
    // Runs before the text setter is made, because a new setter writes the remaining time at once.
    ClampSavedEnd();
    // A countdown at zero keeps its saved status: marked IN_PROG, it would be skipped by the early
    // return in AddUnbiasedTimedObjectToList.
    if (!listed->IsTimerZero()) listed->SetStatus(UnbiasedTimerStatus::IN_PROG);
    CreateTextSetter(false);
}

// A saved end further ahead than the countdown can run (an edited save, a clock that was far off)
// would hold the countdown for years: it is brought back to the longest the countdown can last.
void UnbiasedTimerUI_BASE::ClampSavedEnd() {
    const double longest = LongestRemainingSeconds();
    // Zero or less means that no limit is known, so the saved end stays.
    if (longest <= 0) return;
    const double remaining = savedUnbiasedTimedObject->UnbiasedRemaining().TotalSeconds();
    // With a limit of 86400 s, 86400.5 s left is kept, while 90000 s left moves the end to 86400 s
    // from now.
    if (remaining <= longest + kClampTolerance) return;
    VDebug::LogWarning("UnbiasedTimer " + SaveName() + " ends " + std::to_string(static_cast<long long>(remaining)) +
                           " s ahead, more than it can run; it now ends in " +
                           std::to_string(static_cast<long long>(longest)) + " s",
                       true);
    savedUnbiasedTimedObject->SetUnbiasedTimerEndTimestamp(OnlineTime::Now().AddSeconds(longest));
}

void UnbiasedTimerUI_BASE::AddUnbiasedTimedObjectToList() {
    VDebug::Log("UnbiasedTimer " + SaveName() + "- AddUnbiasedTimedObjectToList()");
    // An object already held is reused, so proxies that share it see the new run as well.
    if (!savedUnbiasedTimedObject) savedUnbiasedTimedObject = std::make_shared<UnbiasedTimerObject>(SaveName());
    // A running countdown keeps its end, its text setter and its place in the list.
    if (savedUnbiasedTimedObject->Status() == UnbiasedTimerStatus::IN_PROG) return;
    savedUnbiasedTimedObject->CreateTimerObject(SaveName(), _secondsToAddForTimer);
    // The countdown is set up first because the new setter reads it while being built; true
    // replaces a setter left from the previous run.
    CreateTextSetter(true);
    EventManager::AddUnbiasedTimedObjectToList(savedUnbiasedTimedObject.get());
}

void UnbiasedTimerUI_BASE::CheckForUnbiasedTimerObjectStatus() {
    // Other states are left alone, so a second call changes nothing.
    if (savedUnbiasedTimedObject && savedUnbiasedTimedObject->Status() == UnbiasedTimerStatus::COMPLETED_AND_SHOWN)
        savedUnbiasedTimedObject->SetStatus(UnbiasedTimerStatus::USER_HAS_SEEN);
}

void UnbiasedTimerUI_BASE::EventManager_OnTimerIsDoneForUnbiasedObject(UnbiasedTimerObject* unbiasedTimerObject) {
    if (!IsHeld(unbiasedTimerObject)) return;
    VDebug::Log("UnbiasedTimer - " + SaveName() + "EventManager_OnTimerIsDoneForUnbiasedObject");
    CheckForUnbiasedTimerObjectStatus();
}

void UnbiasedTimerUI_BASE::CreateTextSetter(bool forceCreate) {
    if (textSetter && !forceCreate) return;
    textSetter = std::make_unique<UnbiasedTimerTextSetter>(savedUnbiasedTimedObject, timerTextElements,
                                                           IsContainerPanelVisibleVariable());
}

void UnbiasedTimerUI_BASE::Tick(float deltaTime) {
    // Once IsTimerZero holds, the setter is not ticked, and the last text stays until the
    // countdown is moved or started again.
    if (savedUnbiasedTimedObject && !savedUnbiasedTimedObject->IsTimerZero() && textSetter) textSetter->Tick(deltaTime);
}
