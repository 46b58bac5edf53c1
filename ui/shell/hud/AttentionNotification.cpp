/*
 * Keeps a running count for one kind of notification, shows it as a number on an icon and pulses
 * the badge while it is up. Requests come in through the two UIEventManager events that Init
 * subscribes to, and one of another kind is ignored. Each change of the count ends in Draw, which
 * copies it to the icon and the text. Init has to run before the first pulse, because StopPulse
 * returns the badge to the position recorded there.
 */
#include "ui/shell/hud/AttentionNotification.h"

#include "core/events/UIEventManager.h"
#include "engine/core/GameObject.h"
#include "engine/tween/TweenRunner.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <charconv>

void AttentionNotification::Init() {
    _rectTransform = gameObject().GetComponent<engine::RectTransform>();
    if (engine::RectTransform* rt = _rectTransform.Get()) _initialPosition = rt->anchoredPosition;
    Draw();
    // Dropping earlier subscriptions first keeps a second Init from making the badge answer one
    // request twice.
    subscriptions_.Clear();
    subscriptions_.Add(UIEventManager::OnShowAttentionNotification, this, &AttentionNotification::OnShow);
    subscriptions_.Add(UIEventManager::OnHideAttentionNotification, this, &AttentionNotification::OnHide);
}

void AttentionNotification::OnShow(AttentionNotificationType type, int amount, bool isOverwrite) {
    if (type != attentionNotificationType) return;
    if (amount == 0) {
        if (_isShown) Hide();
        return;
    }
    // Added amounts stop at the cap: 95 plus 10 shows 99. An overwriting 12 replaces whatever
    // stood there.
    if (!isOverwrite)
        SetCount(std::min(_count + amount, kMaxCount));
    else if (amount < 100)
        SetCount(amount);
    // A badge that is already up keeps its running pulse; restarting it here would make it jump at
    // each new count.
    if (_isShown) return;
    _isShown = true;
    Draw();
    StartPulse();
}

void AttentionNotification::OnHide(AttentionNotificationType type, int amount, bool isOverwrite) {
    if (type != attentionNotificationType || !_isShown) return;
    if (amount != 0 && isOverwrite) {
        if (amount < 100) SetCount(amount);
        return;
    }
    // Lowered by one, whatever the amount.
    if (amount > 0 && !isOverwrite && _count > 1) {
        // A count of 3 becomes 2 and the pulse goes on. A count of 1 falls through to Hide, so a
        // shown 0 is not left behind.
        SetCount(_count - 1);
        return;
    }
    Hide();
}

// A count below zero (a negative amount) reads as none.
void AttentionNotification::SetCount(int count) {
    _count = std::max(count, 0);
    Draw();
}

void AttentionNotification::Hide() {
    _isShown = false;
    _count = 0;
    Draw();
    StopPulse();
}

void AttentionNotification::Draw() {
    const bool visible = _count > 0;
    if (engine::Image* icon = iconImage.Get()) icon->SetEnabled(visible);
    if (engine::Text* text = countText.Get()) {
        text->SetEnabled(visible);
        // Twelve characters hold any 32-bit int with its sign; the view carries its length, so no
        // terminator is written.
        char digits[12];
        const auto end = std::to_chars(digits, digits + sizeof digits, _count).ptr;
        text->SetText(std::string_view(digits, static_cast<std::size_t>(end - digits)));
    }
}

// One endless sequence: a series of pulses, back to the resting place, a pause.
void AttentionNotification::StartPulse() {
    if (!_isShown || !gameObject().activeInHierarchy()) return;
    StopPulse();
    engine::Handle<engine::GameObject> node(&gameObject());
    auto& runner = engine::tween::TweenRunner::Default();
    // With the defaults, 30 loops of 0.35 s take 10.5 s and the pause adds 15 s, so the whole
    // sequence repeats every 25.5 s.
    auto& pulse = runner
                      .To<engine::Vector3>([node] { return node ? node->localScale : engine::Vector3{1, 1, 1}; },
                                           [node](engine::Vector3 scale) {
                                               if (node) node->localScale = scale;
                                           },
                                           engine::Vector3{pulseScale, pulseScale, 1}, pulseSeconds)
                      .SetEase(engine::tween::Ease::OutCubic)
                      .SetLoops(tweenLoopFrequency, engine::tween::LoopType::Yoyo);
    engine::Handle<engine::RectTransform> rect = _rectTransform;
    const engine::Vector2 rest = _initialPosition;
    auto& series = runner.CreateSequence();
    series.Append(pulse)
        .AppendCallback([rect, rest] {
            if (rect) rect->anchoredPosition = rest;
        })
        .AppendInterval(tweenDisplayFrequency);
    series.SetLoops(engine::tween::kInfiniteLoops).SetUpdate(true).SetLink(gameObject());
    _tween = series;
}

void AttentionNotification::StopPulse() {
    if (engine::tween::Tween* running = _tween.Get()) {
        running->Rewind();
        running->Kill();
    }
    _tween = {};
    // Scale and position are also set by hand, so the badge comes to rest even when no tween was
    // active.
    gameObject().localScale = {1, 1, 1};
    if (engine::RectTransform* rt = _rectTransform.Get()) rt->anchoredPosition = _initialPosition;
}

// Clearing _isShown matters as much as the count: with it still set, the next OnShow would return
// before starting a pulse.
void AttentionNotification::OnDisable() {
    _isShown = false;
    _count = 0;
    Draw();
    StopPulse();
}
