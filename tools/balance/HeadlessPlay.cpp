/*
 * Plays the game in simulated time: each frame advances a manual clock and runs the host once, and
 * taps go in through the input feed. StartFirstSession has to succeed first, because it sets the
 * references that AwayAndBack needs and begins the count of baskets. Play keeps its tap timing and
 * a finger still down from one call to the next. AwayAndBack jumps the clock during a pause and
 * returns the cash gained after coming back.
 */
#include "tools/balance/HeadlessPlay.h"

#include "core/bootstrap/FirstSessionManager.h"
#include "host/GameManager.h"
#include "core/bootstrap/ReferenceManager.h"
#include "core/data/Card_Player_SO.h"
#include "core/data/CurrencyManager_SO.h"
#include "core/data/ShippedContent.h"
#include "core/events/EventManager.h"
#include "economy/players/PlayersManager.h"
#include "engine/core/Scene.h"
#include "engine/input/InputFeed.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "ui/cards/courts/CourtLevelUpPanel.h"
#include "ui/shell/OfflineEarningsPanel.h"
#include "ui/shell/UIManager.h"

namespace {
// Where the player taps: the middle of the 540 x 960 window, on the court.
constexpr engine::Vector2 kTapPoint{270, 480};
constexpr int kFingerDownFrames = 3; // a tap of about 50 ms
// How long the game may take to show its offline earnings offer after coming back.
constexpr double kOfferWaitSeconds = 5;

// Returns a value only so that it can stand in the constructor's comma expression, which puts the
// content in use before the host is built.
bool ShippedContentInUse() {
    ShippedContent::Use();
    return true;
}
} // namespace

HeadlessPlay::HeadlessPlay(double tapsPerSecond)
    : host_((ShippedContentInUse(), PlatformServices{&store_, &unbiased_, &reachability_, &remoteConfig_}),
            [this] { return clock_.Seconds(); }),
      tapInterval_(tapsPerSecond > 0 ? 1 / tapsPerSecond : 0) {
    reachability_.Set(engine::NetworkReachability::ViaLocalAreaNetwork);
}

void HeadlessPlay::Frame() {
    clock_.AdvanceSeconds(kFrame);
    host_.RunFrame(kFrame);
}

bool HeadlessPlay::StartFirstSession() {
    constexpr int kMinute = 60 * 60;
    for (int frames = 0; !host_.gameManager().isGameInitialized || !store_.HasKey(FirstSessionManager::StartGrantDoneKey);
         ++frames) {
        // Gives up with false if the game is not initialised or its start grant not recorded in
        // time; the references are then left unset by this call.
        if (frames > kMinute) return false;
        Frame();
    }
    refs_ = host_.scene().FindWithTag("Manager")->GetComponent<ReferenceManager>();
    subscriptions_.Add(EventManager::OnBasket, this, [this](int playerId) {
        // The controlled player is looked up at each basket, so a change of player is followed,
        // and with none active nothing is counted.
        const Card_Player_SO* controlled = refs_->PlayersManager().ActivePlayer;
        if (controlled && controlled->Id() == playerId) ++tappedBaskets_;
    });
    return true;
}

// True means tap at the given point; false means something else covers the court, and Play presses
// the back key. The level-up panel is handled first, as its close button lies at a point of its
// own.
bool HeadlessPlay::NextTap(engine::Vector2& at) {
    at = kTapPoint;
    engine::Scene& scene = host_.scene();
    const engine::GameObject* popup = scene.Find("UI/CourtLevelUpPanel");
    const CourtLevelUpPanel* levelUp = popup ? popup->GetComponent<CourtLevelUpPanel>() : nullptr;
    if (levelUp && levelUp->IsShown) {
        const engine::GameObject* button = scene.Find("UI/CourtLevelUpPanel/Card/CloseButton");
        if (const auto* rect = button ? button->GetComponent<engine::RectTransform>() : nullptr) at = rect->ScreenCenter();
        return true;
    }
    engine::EventSystem events(scene);
    const engine::GameObject* cover = events.Raycast(kTapPoint);
    const engine::GameObject* loading = scene.Find("UI/LoadingPanel");
    for (const engine::GameObject* o = cover; o; o = o->parent())
        if (o == loading) return true; // the loading cover leaves at a tap
    return cover == nullptr;
}

void HeadlessPlay::Play(double seconds) {
    auto& feed = host_.inputFeed();
    for (const double end = played_ + seconds; played_ < end; played_ += kFrame) {
        // -1 means that no finger is down. After a touch the count runs 3, 2, 1, 0 over the next
        // frames, and the finger is lifted at 0.
        if (fingerUpInFrames_ >= 0 && fingerUpInFrames_-- == 0)
            feed.PushFinger({0, engine::input::FingerPhase::Up, fingerAt_});
        if (tapInterval_ > 0 && played_ >= nextTap_ && fingerUpInFrames_ < 0) {
            if (NextTap(fingerAt_)) {
                feed.PushFinger({0, engine::input::FingerPhase::Down, fingerAt_});
                fingerUpInFrames_ = kFingerDownFrames;
            } else {
                feed.PushBackKey();
            }
            // Counted on from the planned time and not from now, so a tap delayed by a finger
            // still down does not lower the rate. A back key uses up a turn too.
            nextTap_ += tapInterval_;
        }
        Frame();
    }
}

double HeadlessPlay::AwayAndBack(double seconds) {
    // A finger held over the pause would still be down on return, so it is lifted first.
    if (fingerUpInFrames_ >= 0) {
        host_.inputFeed().PushFinger({0, engine::input::FingerPhase::Up, fingerAt_});
        fingerUpInFrames_ = -1;
    }
    host_.SetPaused(true);
    // The whole absence passes in one jump with no frame run, and played time does not include it.
    clock_.AdvanceSeconds(seconds);
    host_.SetPaused(false);
    nextTap_ = played_;
    OfflineEarningsPanel* offer = refs_->UiManager().offlineEarningsPanel;
    // Read after the return, so the result is the claimed offer plus what the courts earn while
    // waiting for it.
    const double cashBefore = CurrencyManager_SO::Instance().TotalCashAmount();
    // The frames waited for the offer are played: the courts earn in them as in any other.
    for (double waited = 0; offer && waited < kOfferWaitSeconds; waited += kFrame, played_ += kFrame) {
        if (offer->IsOpen) {
            offer->ClaimReward();
            break;
        }
        Frame();
    }
    return CurrencyManager_SO::Instance().TotalCashAmount() - cashBefore;
}
