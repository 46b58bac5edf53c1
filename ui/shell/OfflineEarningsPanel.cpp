/*
 * Measures how long the game was away, offers the matching cash and XP in a popup, and pays them
 * out. Both ways in, the end of loading and the return after a long absence, go through
 * AddPanelToQueue, which fixes the absence; OpenPanel turns it into amounts, and both claims end
 * in Pay. Init has to come before the rest, as it creates the calculator and stores the registry
 * that Pay needs.
 */
#include "ui/shell/OfflineEarningsPanel.h"

#include "core/bootstrap/PlatformServices.h"
#include "core/bootstrap/ReferenceManager.h"
#include "core/data/CurrencyManager_SO.h"
#include "core/data/GlobalVariablesHolder_SO.h"
#include "core/events/EventManager.h"
#include "core/events/UIEventManager.h"
#include "core/save/SaveManager.h"
#include "core/text/CurrencyStringConverter.h"
#include "core/text/StringHelper.h"
#include "core/text/VDebug.h"
#include "economy/level/LevelManager.h"
#include "engine/platform/UnbiasedClock.h"
#include "engine/text/Localization.h"

void OfflineEarningsPanel::Init(ReferenceManager& refs) {
    referenceManager = &refs;
    offlineEarningsCalculator = std::make_unique<OfflineEarningsCalculator>(refs);
    ReadOfflineTime();
}

void OfflineEarningsPanel::InitStart() {
    startUp_.Add(UIEventManager::OnLoadingPanelClosed, this, &OfflineEarningsPanel::OnLoadingPanelClosed);
}

void OfflineEarningsPanel::ReadOfflineTime() {
    offlineEarningsCalculator->GetOfflineTimeBySeconds();
    offlineTimeSpan = offlineEarningsCalculator->OfflineTimeSpanLimited();
}

void OfflineEarningsPanel::OnLoadingPanelClosed() {
    // Dropping the subscription makes this a one-time step, so a later closing of the loading
    // panel queues nothing.
    startUp_.Clear();
    // Read again because loading has taken time since Init.
    if (offlineEarningsCalculator) ReadOfflineTime();
    VDebug::Log("TIME CONRTOL - offlineTimeSpan=" + std::to_string(offlineTimeSpan.TotalSeconds()));
    if (offlineTimeSpan.TotalSeconds() < TimeToShowOfflineEarningsPanelAfterXSeconds || isOnQueue) {
        // No popup is queued from here, so the notice that HidePanel would send goes out now.
        UIEventManager::DoneWithOfflineEarnings();
        return;
    }
    AddPanelToQueue(QueueType::Popup, {});
}

void OfflineEarningsPanel::DealWithOfflineEarningsAfterSomeTimeSpentAWK() {
    if (isOnQueue) return;
    AddPanelToQueue(QueueType::Original, {});
}

void OfflineEarningsPanel::AddPanelToQueue(QueueType type, std::any obj) {
    if (GlobalVariablesHolder_SO::Instance().panelVisibilityVariables.isTutorialPopUpVisible.Value()) return;
    if (offlineEarningsCalculator) {
        ReadOfflineTime();
        // Tells OpenPanel to keep this measurement instead of measuring again after the wait.
        absenceMeasured = true;
    }
    AddToQueue(type, std::move(obj));
}

void OfflineEarningsPanel::OpenPanel(std::any obj) {
    Queue_Object_Popup_Base::OpenPanel(std::move(obj));
    if (!offlineEarningsCalculator) return;
    // Reached when the popup is opened without passing through the queue step above.
    if (!absenceMeasured) ReadOfflineTime();
    totalEarnings = offlineEarningsCalculator->CalculateEarnings();
    totalXpEarnings = offlineEarningsCalculator->CalculateXpEarnings();
    WriteTexts();
    if (RewardedButton* twice = doubleClaimButton.Get()) {
        twice->Init([this] { ClaimRewardWithRewarded(); }, RewardedType::DoubleOfflineEarnings);
        twice->InitOnEnable();
    }
}

void OfflineEarningsPanel::WriteTexts() {
    if (engine::Text* money = moneyText.Get()) money->SetText(StringHelper::CashPriceText(totalEarnings));
    if (engine::Text* time = offlineTimeText.Get())
        time->SetText(OfflineTimeText(offlineTimeSpan, offlineEarningsCalculator->IsOfflineTimeExceededMax));
    const double extra = offlineEarningsCalculator->extraCashFromTheManager;
    if (engine::GameObject* node = extraCash.Get()) node->SetActive(extra > 0);
    if (engine::Text* text = extraCashText.Get()) text->SetText("+ " + StringHelper::CashPriceText(extra));
    if (engine::Text* info = managerInfoText.Get())
        info->SetTerm(GlobalVariablesHolder_SO::Instance().isTeamManagerBought.Value() ? "THE_MANAGER_INFO_2" : "THE_MANAGER_INFO");
}

std::string OfflineEarningsPanel::OfflineTimeText(engine::TimeSpan span, bool exceededMax) {
    const auto pair = [](int first, const std::string& firstUnit, int second, const std::string& secondUnit) {
        return std::to_string(first) + " " + firstUnit + " " + std::to_string(second) + " " + secondUnit;
    };
    std::string text;
    // 27 hours are 1.125 days and give "1 d 3 h"; 125 minutes are 2.08 hours and give "2 h 5 m".
    // The comparisons are strict, so exactly 60 minutes still reads as 60 minutes and 0 seconds.
    // The hour branch takes the total hours, not the hours part, so exactly 24 hours reads 24 and
    // not 0.
    if (span.TotalDays() > 1)
        text = pair(span.Days(), StringHelper::DayLocalizedString(), span.Hours(), StringHelper::HourLocalizedString());
    else if (span.TotalHours() > 1)
        text = pair(static_cast<int>(span.TotalHours()), StringHelper::HourLocalizedString(), span.Minutes(),
                    StringHelper::MinuteLocalizedString());
    else
        text = pair(static_cast<int>(span.TotalMinutes()), StringHelper::MinuteLocalizedString(), span.Seconds(),
                    StringHelper::SecondLocalizedString());
    if (exceededMax) text += " - " + engine::Localization::Default().Translate("MAX");
    return text;
}

void OfflineEarningsPanel::ShowPanel() {
    GlobalVariablesHolder_SO::Instance().panelVisibilityVariables.isOfflineEarningsPopupVisible.SetValue(true);
    UIEventManager::ShowTopMenu(TopInfoMenuTheme::WhiteFontNoBG);
    UIEventManager::ShowScrollingBackground(backgroundColor, ScrollingBackgroundType::OfflineEarnings);
    EventManager::EnableTheManagerRenderTexture(RenderTextureCameraState::HalfBody);
    if (MissOutTextUI* missOut = missOutTextUI.Get()) missOut->StartCount();
    Queue_Object_Popup_Base::ShowPanel();
}

void OfflineEarningsPanel::HidePanel() {
    GlobalVariablesHolder_SO::Instance().panelVisibilityVariables.isOfflineEarningsPopupVisible.SetValue(false);
    UIEventManager::CloseScrollingBackground();
    EventManager::DisableTheManagerRenderTexture();
    UIEventManager::DoneWithOfflineEarnings();
    Queue_Object_Popup_Base::HidePanel();
}

void OfflineEarningsPanel::ClosePanel() {
    // Pairs with the InitOnEnable in OpenPanel.
    if (RewardedButton* twice = doubleClaimButton.Get()) twice->InitOnDisable();
    UIEventManager::ShowTopMenu(TopInfoMenuTheme::Default);
    Queue_Object_Popup_Base::ClosePanel();
}

void OfflineEarningsPanel::ClaimReward() { Pay(1); }
void OfflineEarningsPanel::ClaimRewardWithRewarded() { Pay(2); }

void OfflineEarningsPanel::Pay(double factor) {
    // A claim that arrives with the panel closed, or before Init, pays nothing.
    if (!IsOpen || !referenceManager) return;
    const double cash = totalEarnings * factor;
    const double xp = totalXpEarnings * factor;
    // The amounts are copied and cleared before anything is paid, so a repeated call would hand
    // out zero.
    totalEarnings = totalXpEarnings = 0;
    absenceMeasured = false;
    auto& globals = GlobalVariablesHolder_SO::Instance();
    // Moves the start of the next absence to now; it is saved below together with the cash.
    globals.lastPlayTime = PlatformServices::Current().unbiasedClock->Now();
    CurrencyManager_SO::Instance().AddCash(cash);
    // The offer already counts the double-XP window where it overlapped the absence; AddXp applies
    // the running campaign's multiplier, which must not double the offer a second time.
    const double multiplier = globals.doubleXpRewardedMultiplier.Value();
    // With 300 XP and a multiplier of 2, AddXp gets 150 and makes it 300 again. A multiplier of 0
    // or less is not divided by.
    referenceManager->LevelManager().AddXp(multiplier > 0 ? xp / multiplier : xp);
    // Saved after all the changes, and only the second call asks for the flush, so time and cash
    // are written out together.
    SaveManager::SaveGlobalGameData(false);
    SaveManager::SaveCurrencyData(true);
    ClosePanel();
}
