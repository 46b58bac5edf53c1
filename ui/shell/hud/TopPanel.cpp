/*
 * Keeps the top bar's numbers, colours and visibility in step with the game. Init wires the events
 * and writes everything once; from then on Tick polls the totals and the XP progress, while level,
 * language, theme and dunk changes arrive as events. Theme requests run through one switch that
 * sets the background and the font colour and remembers the last theme shown, so that a hidden bar
 * can come back as it was. The money bump is a single kept tween that is rewound after it
 * completes.
 */
#include "ui/shell/hud/TopPanel.h"

#include "core/data/CurrencyManager_SO.h"
#include "core/data/Fame_SO.h"
#include "core/data/GlobalVariablesHolder_SO.h"
#include "core/events/EventManager.h"
#include "core/events/UIEventManager.h"
#include "core/text/CurrencyStringConverter.h"
#include "core/text/StringHelper.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/shell/hud/ScaleTween.h"

void TopPanel::Init(ReferenceManager& referenceManager) {
    referenceManager_ = &referenceManager;
    // The event may carry no fame, and the texts then stay as they are.
    subscriptions_.Add(EventManager::OnLevelIncreased, this, [this](Fame_SO* fame) {
        if (fame) SetLevelText(*fame);
    });
    // The tier name is localized, so a change of language has to write it again.
    subscriptions_.Add(EventManager::OnLanguageChanged, this,
                       [this](const std::string&) { SetLevelText(GlobalVariablesHolder_SO::Instance().fame); });
    navigationSubscriptions_.Add(UIEventManager::OnClickClosePlayerLowerNavigationPanel, this,
                                 [this] { DisableInteraction(); });
    navigationSubscriptions_.Add(UIEventManager::OnClickOpenOverviewLowerNavigationPanel, this,
                                 [this] { EnableInteraction(); });
    navigationSubscriptions_.Add(UIEventManager::OnClickOpenPlayerLowerNavigationPanel, this,
                                 [this] { EnableInteraction(); });
    subscriptions_.Add(UIEventManager::OnShowUIAfterDunk, this, [this] { OpenPanel(); });
    subscriptions_.Add(UIEventManager::OnHideUIForDunk, this, [this] { ClosePanel(); });
    subscriptions_.Add(UIEventManager::OnShowTopMenu, this, &TopPanel::UIEventManagerOnOnShowTopMenu);
    subscriptions_.Add(UIEventManager::OnPlayTopPanelMoneyTween, this, &TopPanel::OnPlayTopPanelMoneyTween);
    subscriptions_.Add(UIEventManager::OnSetTopPanelInteraction, this, &TopPanel::OnSetTopPanelInteraction);
    SetLevelText(GlobalVariablesHolder_SO::Instance().fame);
    WriteTotals();
    // Adds no time, but sets the XP bar before the panel opens.
    Tick(0);
    OpenPanel();
}

void TopPanel::OnDisable() { subscriptions_.Clear(); }

void TopPanel::Tick(float deltaTime) {
    time += deltaTime;
    // Frames of 0.08 seconds reach 0.24 on the third one, which writes the totals and starts again
    // from zero. The surplus of 0.04 is dropped, so the interval is a minimum and not an exact
    // pace.
    if (time > RefreshInterval) {
        WriteTotals();
        time = 0;
    }
    if (engine::Image* fill = xpFill.Get()) {
        const auto& globals = GlobalVariablesHolder_SO::Instance();
        const double required = globals.XPRequiredForNextLevel.Value();
        // 150 of 600 XP gives 0.25. A requirement of zero or less shows an empty bar and avoids
        // the division.
        fill->SetFillAmount(required > 0 ? static_cast<float>(globals.XPGainedInCurrentLevel.Value() / required) : 0);
    }
}

void TopPanel::WriteTotals() {
    const auto& currency = CurrencyManager_SO::Instance();
    if (engine::Text* money = moneyText.Get())
        money->SetText(CurrencyStringConverter::ConvertCurrencyToStringFromTopPanel(currency.TotalCashAmount()));
    if (engine::Text* gold = goldText.Get())
        gold->SetText(CurrencyStringConverter::ConvertCurrencyToString(currency.TotalGoldAmount()));
}

void TopPanel::SetLevelText(const Fame_SO& fame) {
    if (engine::Text* level = levelText.Get()) level->SetText(fame.CurrentTier().LocalizedName());
    if (engine::Text* subLevel = subLevelText.Get())
        subLevel->SetText(StringHelper::SubLevelText(fame.subLevel, fame.maxSubLevel()));
}

void TopPanel::ApplyFontColor(engine::Color color) {
    for (engine::Text* text : {goldText.Get(), levelText.Get(), moneyText.Get(), subLevelText.Get()})
        if (text) text->color = color;
}

void TopPanel::UIEventManagerOnOnShowTopMenu(TopInfoMenuTheme theme) {
    switch (theme) {
    case TopInfoMenuTheme::Default:
    case TopInfoMenuTheme::WhiteFontNoBG:
    case TopInfoMenuTheme::BlackFontNoBG:
        // Only the default theme has a background, and only BlackFontNoBG turns the texts black.
        if (engine::GameObject* bg = background.Get()) bg->SetActive(theme == TopInfoMenuTheme::Default);
        ApplyFontColor(theme == TopInfoMenuTheme::BlackFontNoBG ? blackFontColor : whiteFontColor);
        if (!IsOpen) OpenPanel();
        lastThemeState = theme;
        return;
    case TopInfoMenuTheme::DontShow:
        // Not remembered: the theme in force before comes back with LastThemeStateBeforeDontShow.
        if (IsOpen) ClosePanel();
        return;
    case TopInfoMenuTheme::LastThemeStateBeforeDontShow:
        // Only 0 to 2 or an unknown value are ever stored, so this never recurses twice.
        if (lastThemeState != TopInfoMenuTheme::LastThemeStateBeforeDontShow) UIEventManagerOnOnShowTopMenu(lastThemeState);
        return;
    }
    // Reached only by a value that has no case above, since every case returns; it is stored
    // without a change to the look.
    lastThemeState = theme;
}

// One tween, made at the first bump and played again for every later one, so that a bump
// allocates nothing.
void TopPanel::OnPlayTopPanelMoneyTween() {
    // A bump asked for during a run is dropped, not queued.
    if (IsMoneyTweenPlaying()) return;
    if (engine::tween::Tween* tween = moneyTween_.Get()) {
        tween->Play();
        return;
    }
    engine::Text* money = moneyText.Get();
    if (!money) return;
    // Two loops of 0.12 seconds, out and back, take 0.24 in all with the default values. Scale and
    // duration are read only here, so a later change of the two fields does not reach the kept
    // tween.
    moneyTween_ = ScaleTween(money->gameObject(), moneyBumpScale, moneyBumpSeconds)
                      .SetEase(engine::tween::Ease::OutQuad)
                      .SetLoops(2, engine::tween::LoopType::Yoyo)
                      .SetAutoKill(false)
                      .OnComplete([this] { OnMoneyTweenCompleted(); });
}

// Takes the kept tween back to its start, where the next Play begins.
void TopPanel::OnMoneyTweenCompleted() {
    if (engine::tween::Tween* tween = moneyTween_.Get()) tween->Rewind();
}

void TopPanel::OnSetTopPanelInteraction(bool isEnabled) {
    if (isEnabled)
        EnableInteraction();
    else
        DisableInteraction();
}
