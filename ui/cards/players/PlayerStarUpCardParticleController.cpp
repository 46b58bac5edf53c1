/*
 * Plays the star-up effects as tweens over images that already exist, showing each image at its
 * start and hiding it at its end. Each Spawn method raises playing_ once per tween or delayed
 * call, and the matching callback lowers it through Ended, which is what IsPlaying reports. Every
 * tween also goes through Track, so InitOnDisable can stop whatever still runs and return the
 * images to their hidden state.
 */
#include "ui/cards/players/PlayerStarUpCardParticleController.h"

#include "core/data/Card_Player_SO.h"
#include "court/audio/AudioPlayer_SO.h"
#include "engine/core/GameObject.h"
#include "engine/tween/TweenRunner.h"
#include "engine/ui/RectTransform.h"
#include "ui/cards/widgets/PlayerCardStarUI.h"

#include <cmath>
#include <numbers>

namespace {

engine::RectTransform* RectOf(engine::Image& image) { return image.gameObject().GetComponent<engine::RectTransform>(); }

void Fade(engine::Image& image, float alpha) { image.color.a = alpha; }

} // namespace

engine::tween::Tween& PlayerStarUpCardParticleController::Track(engine::tween::Tween& tween) {
    // Only a weak pointer is kept, so the list does not prolong a tween's life; InitOnDisable
    // skips entries that have already expired.
    tweens_.push_back(tween.weak_from_this());
    return tween;
}

void PlayerStarUpCardParticleController::Init(Card_Player_SO& player) {
    player_ = &player;
    // Ends any show left from the previous player, so the new one starts with hidden images and a
    // zero count.
    InitOnDisable();
}

void PlayerStarUpCardParticleController::Spawn() {
    const float count = static_cast<float>(burstSparks.size());
    for (std::size_t i = 0; i < burstSparks.size(); ++i) {
        engine::Image* spark = burstSparks[i].Get();
        engine::RectTransform* rect = spark ? RectOf(*spark) : nullptr;
        if (!rect) continue;
        // Spreads the sparks evenly round a circle by their index: with 8 handles, spark 2 gets a
        // quarter turn and flies straight up. An empty handle leaves a gap in the ring, because
        // the count includes it.
        const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / count;
        const engine::Vector2 direction{std::cos(angle), std::sin(angle)};
        rect->anchoredPosition = {};
        Fade(*spark, 1);
        spark->gameObject().SetActive(true);
        ++playing_;
        Track(engine::tween::TweenRunner::Default()
            .To<float>([] { return 0.0f; },
                       [spark, rect, direction](float t) {
                           rect->anchoredPosition = {direction.x * kBurstReach * t, direction.y * kBurstReach * t};
                           Fade(*spark, 1 - t);
                       },
                       1.0f, kBurstSeconds))
            .SetLink(spark->gameObject())
            .OnComplete([this, spark] {
                spark->gameObject().SetActive(false);
                Ended();
            });
    }
}

void PlayerStarUpCardParticleController::SpawnFallingStar() {
    PlayerCardStarUI* stars = afterStars.Get();
    engine::Image* meteor = meteorParticle.Get();
    if (!player_ || !stars || !meteor) return;
    const int star = player_->StarLevel().Value();
    // Star levels count from 1 and the images from 0, so star 3 lands on image 2. A level of 0, or
    // one past the row, has no image to land on and plays nothing.
    if (star < 1 || static_cast<std::size_t>(star) > stars->starImages.size()) return;
    engine::Image* target = stars->starImages[static_cast<std::size_t>(star - 1)].Get();
    engine::RectTransform* to = target ? RectOf(*target) : nullptr;
    engine::RectTransform* rect = RectOf(*meteor);
    if (!to || !rect) return;
    stars->SetStars(1, false); // the new star waits for the meteor
    const engine::Vector2 landing = to->anchoredPosition;
    rect->anchoredPosition = {landing.x, landing.y + kFallHeight};
    Fade(*meteor, 1);
    meteor->gameObject().SetActive(true);
    ++playing_;
    AudioPlayer_SO& audio = AudioPlayer_SO::Instance();
    engine::SoundController fall = audio.PlaySound(FxSoundType::Dunk_SFX_Pt1, FxSoundGroup::Card_Opening, false);
    // The height left is kFallHeight * (1 - t), and the quadratic ease makes the star gather
    // speed: halfway through the time t is 0.25, so 270 of the 360 units still remain.
    Track(engine::tween::TweenRunner::Default()
        .To<float>([] { return 0.0f; },
                   [rect, landing](float t) { rect->anchoredPosition = {landing.x, landing.y + kFallHeight * (1 - t)}; }, 1.0f,
                   kSoundStepSeconds))
        .SetEase(engine::tween::Ease::InQuad)
        .SetLink(meteor->gameObject())
        .OnComplete([this, meteor, stars = afterStars, fall]() mutable {
            meteor->gameObject().SetActive(false);
            // The row is looked up again through its handle on landing, since it may have gone
            // during the fall; the 0 lights the star held back above.
            if (PlayerCardStarUI* row = stars.Get()) row->SetStars(0, false);
            fall.Stop();
            AudioPlayer_SO::Instance().PlaySound(FxSoundType::Dunk_SFX_Pt2, FxSoundGroup::Card_Opening, false);
            Ended();
        });
}

void PlayerStarUpCardParticleController::SpawnMultiplierSparks() {
    AudioPlayer_SO& audio = AudioPlayer_SO::Instance();
    engine::SoundController flare = audio.PlaySound(FxSoundType::Card_Epic_Flare, FxSoundGroup::Card_Opening, false);
    ++playing_;
    // The delayed call counts as playing too, so IsPlaying holds until the unlock sound even when
    // no spark image is set.
    Track(engine::tween::TweenRunner::Default()
        .DelayedCall(kSoundStepSeconds,
                     [this, flare]() mutable {
                         flare.Stop();
                         AudioPlayer_SO::Instance().PlaySound(FxSoundType::Key_Unlock, FxSoundGroup::Card_Opening, false);
                         Ended();
                     }))
        .SetLink(gameObject());
    for (const engine::Handle<engine::Image>& handle : multiplierSparksParticle) {
        engine::Image* spark = handle.Get();
        if (!spark) continue;
        spark->gameObject().SetActive(true);
        spark->gameObject().localScale = {0, 0, 1};
        ++playing_;
        Track(engine::tween::TweenRunner::Default()
            .To<float>([] { return 0.0f; },
                       [spark](float t) {
                           // Half a sine wave grows the spark from nothing to full size at t = 0.5
                           // and shrinks it back to nothing by the end.
                           const float size = std::sin(std::numbers::pi_v<float> * t);
                           spark->gameObject().localScale = {size, size, 1};
                       },
                       1.0f, kSoundStepSeconds))
            .SetLink(spark->gameObject())
            .OnComplete([this, spark] {
                spark->gameObject().SetActive(false);
                Ended();
            });
    }
}

void PlayerStarUpCardParticleController::SpawnFallingGlow() {
    engine::Image* glow = multiplierGlowParticle.Get();
    if (!glow) return;
    Fade(*glow, 0);
    glow->gameObject().SetActive(true);
    ++playing_;
    // The glow rises to an alpha of 0.8 at the midpoint and fades out again over 1.46 seconds,
    // twice as long as the sparks it accompanies.
    Track(engine::tween::TweenRunner::Default()
        .To<float>([] { return 0.0f; }, [glow](float t) { Fade(*glow, 0.8f * std::sin(std::numbers::pi_v<float> * t)); }, 1.0f,
                   2 * kSoundStepSeconds))
        .SetLink(glow->gameObject())
        .OnComplete([this, glow] {
            glow->gameObject().SetActive(false);
            Ended();
        });
}

void PlayerStarUpCardParticleController::InitOnDisable() {
    for (const auto& tracked : tweens_)
        if (const auto tween = tracked.lock()) tween->Kill();
    tweens_.clear();
    auto hide = [](engine::Image* image) {
        if (image) image->gameObject().SetActive(false);
    };
    for (const auto& spark : burstSparks) hide(spark.Get());
    for (const auto& spark : multiplierSparksParticle) hide(spark.Get());
    hide(meteorParticle.Get());
    hide(multiplierGlowParticle.Get());
    // Reset outright because stopped tweens need not have reached their Ended call; a leftover
    // count would keep IsPlaying true.
    playing_ = 0;
}
