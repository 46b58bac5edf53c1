#pragma once

#include "core/events/HubArguments.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/core/Math.h"
#include "engine/core/Subscriptions.h"
#include "engine/tween/TweenRunner.h"
#include "ui/shell/Panel_Base.h"

class Fame_SO;
class ReferenceManager;

// The always-present bar at the top: the cash and gold totals, the fame level with its sub-level
// progress and the XP bar. It is opened directly, never through the panel queue, and changes its
// look when full-screen panels ask for a theme.
class TopPanel : public Panel_Base {
public:
    static constexpr float RefreshInterval = 0.2f; // seconds between rewrites of the totals

    engine::Handle<engine::Text> moneyText, goldText, levelText, subLevelText;
    engine::Handle<engine::GameObject> background;
    engine::Handle<engine::Image> xpFill; // the XP bar of the current sub-level, filled from the left
    engine::Color whiteFontColor{1, 1, 1, 1};
    engine::Color blackFontColor{0, 0, 0, 1};
    float moneyBumpScale = 1.15f, moneyBumpSeconds = 0.12f;

    TopInfoMenuTheme lastThemeState = TopInfoMenuTheme::Default;
    float time = 0;

    // Subscribes, writes the level texts and the totals, and opens the bar.
    void Init(ReferenceManager& referenceManager);
    // Rewrites the totals once more than RefreshInterval has gathered; the XP bar every frame.
    void Tick(float deltaTime);

    void SetLevelText(const Fame_SO& fame);
    void UIEventManagerOnOnShowTopMenu(TopInfoMenuTheme theme);
    void OnPlayTopPanelMoneyTween();
    void OnSetTopPanelInteraction(bool isEnabled);
    bool IsMoneyTweenPlaying() const { return moneyTween_.IsPlaying(); }

    void OnDisable() override;

private:
    void WriteTotals();
    void ApplyFontColor(engine::Color color);
    void OnMoneyTweenCompleted();

    ReferenceManager* referenceManager_ = nullptr;
    engine::Subscriptions subscriptions_;
    // The lower-navigation clicks stay subscribed when the bar is disabled, as the bars' clicks
    // must reach it whenever it comes back.
    engine::Subscriptions navigationSubscriptions_;
    engine::tween::TweenHandle moneyTween_;
};
