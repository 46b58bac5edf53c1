#pragma once

#include "host/GameHost.h"
#include "engine/core/Subscriptions.h"
#include "engine/platform/Clocks.h"
#include "engine/platform/Reachability.h"
#include "engine/platform/UnbiasedClock.h"
#include "engine/services/LocalRemoteConfigService.h"
#include "engine/store/MemoryPreferenceStore.h"

class ReferenceManager;

// The real game on fake platform services, played the way a player plays it: frames at 60 per
// second, taps on the middle of the screen at a steady rate, the application sent away and brought
// back, the offline earnings offer claimed when the game makes one.
class HeadlessPlay {
public:
    static constexpr float kFrame = 1.0f / 60.0f;

    // tapsPerSecond: how often the player taps the court while playing (0: never).
    explicit HeadlessPlay(double tapsPerSecond);
    HeadlessPlay(const HeadlessPlay&) = delete;
    HeadlessPlay& operator=(const HeadlessPlay&) = delete;

    // Runs the game's first session until start-up has finished, the first court has loaded and
    // the start grant is done; false when that takes longer than a minute.
    bool StartFirstSession();
    // Plays the given seconds of frames, tapping at the set rate.
    void Play(double seconds);
    // The application goes to the background for the given seconds and comes back; the game's own
    // offline earnings offer, when it makes one, is claimed (the plain claim, no ad). Returns the
    // cash it paid.
    double AwayAndBack(double seconds);

    ReferenceManager& refs() const { return *refs_; }
    // Seconds played (frames run) since the first session started.
    double playedSeconds() const { return played_; }
    // Baskets the player the user controls scored, all told.
    long tappedBaskets() const { return tappedBaskets_; }

private:
    void Frame();
    // The next tap as a player makes it: on the court; on the Continue button of a court level-up
    // popup that a court part's new level brought up over it; or, when another screen the game
    // opened covers the court, the back key instead, which leaves it. False when it is the back key.
    bool NextTap(engine::Vector2& at);

    engine::MemoryPreferenceStore store_;
    engine::ManualClock clock_;
    engine::UnbiasedClock unbiased_{clock_, clock_, "balance"};
    engine::FakeReachability reachability_;
    engine::LocalRemoteConfigService remoteConfig_;
    GameHost host_;
    ReferenceManager* refs_ = nullptr;
    double tapInterval_;
    double played_ = 0;
    double nextTap_ = 0;
    int fingerUpInFrames_ = -1;
    engine::Vector2 fingerAt_{};
    long tappedBaskets_ = 0;
    engine::Subscriptions subscriptions_;
};
