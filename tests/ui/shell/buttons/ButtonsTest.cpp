/*
 * Presses the shell's buttons through the event system and checks which events they raise, in what
 * order, and how purchases change the player's funds. The fixture subscribes a recorder to static
 * events of the two event managers; Make builds a button on the canvas, and PressAndRead empties
 * the record, presses the button's centre and returns what was raised. Make puts buttons on one
 * and the same spot, so a test that goes on to another button first turns the finished one off.
 * Funds, prices and booster timers live in singletons shared with other tests.
 */
#include "tests/engine/ui/UiTestSupport.h"
#include "tests/support/ScopedPlatformServices.h"

#include "core/data/Card_Booster_SO.h"
#include "core/data/CurrencyManager_SO.h"
#include "core/data/GlobalVariablesHolder_SO.h"
#include "core/data/Map_SO.h"
#include "core/events/EventManager.h"
#include "core/events/UIEventManager.h"
#include "engine/core/Subscriptions.h"
#include "engine/store/MemoryPreferenceStore.h"
#include "core/data/BoosterTimer.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "ui/shell/buttons/ActionButtons.h"
#include "ui/shell/buttons/BuyBoosterCooldownSkip_Button.h"
#include "ui/shell/buttons/BuyCourt_Button.h"
#include "ui/shell/buttons/CloseButtons.h"
#include "ui/shell/buttons/OpenCourtsPanel_Button.h"
#include "ui/shell/buttons/SkipBoosterCooldown_Button.h"

#include <functional>
#include <string>
#include <vector>

namespace {

using Requests = std::vector<std::string>;

// Buttons on a canvas, pressed through the event system as a finger would, with every request
// they may raise written down in order.
struct ButtonsTest : uitest::UiFixture {
    // Declared before services, which is handed its address, so the store is built first and
    // destroyed later.
    engine::MemoryPreferenceStore store; // purchases save at once
    ScopedPlatformServices services{PlatformServices{&store}};
    engine::GameObject& canvas = MakeCanvas("Screen");
    engine::EventSystem events{scene};
    Requests raised;
    // Declared after raised, so it is destroyed first, while the list its handlers write to still
    // exists.
    engine::Subscriptions listening;

    // The handler takes whatever arguments the event carries and drops them, so one recorder fits
    // events of different signatures. A recorded name shows that the event was raised, not with
    // what value.
    template <typename Signature>
    void Record(engine::Event<Signature>& event, std::string name) {
        listening.Add(event, this, [this, name](auto&&...) { raised.push_back(name); });
    }

    ButtonsTest() {
        Record(UIEventManager::OnCloseAssignToSlotPanel, "CloseAssignToSlotPanel");
        Record(UIEventManager::OnOpenUpperNavigationPanel, "OpenUpperNavigationPanel");
        Record(UIEventManager::OnClickOpenOverviewLowerNavigationPanel, "OpenOverviewLowerNavigationPanel");
        Record(EventManager::OnMakeSwitchableToGameview, "MakeSwitchableToGameview");
        Record(UIEventManager::OnCloseBoosterCooldownSkipPanel, "CloseBoosterCooldownSkipPanel");
        Record(UIEventManager::OnClickCloseBoosterPanel, "CloseBoosterPanel");
        Record(UIEventManager::OnCloseQuitPopup, "CloseQuitPopup");
        Record(UIEventManager::OnClickCloseCourtsPanel, "CloseCourtsPanel");
        Record(UIEventManager::OnOpenStorePanel, "OpenStorePanel");
        Record(UIEventManager::OnCloseInventoryPanel, "CloseInventoryPanel");
        Record(UIEventManager::OnOpenInsufficientFundsPopup, "OpenInsufficientFundsPopup");
        Record(UIEventManager::OnCloseInsufficientFundsPopup, "CloseInsufficientFundsPopup");
        Record(UIEventManager::OnOpenStorePanelWithCurrencyTabForInsufficientFunds, "OpenStoreForFunds");
        Record(UIEventManager::OnOpenBoosterCooldownSkipPanel, "OpenBoosterCooldownSkipPanel");
        Record(UIEventManager::OnHideAttentionNotification, "HideAttentionNotification");
        Record(UIEventManager::OnShowAttentionNotification, "ShowAttentionNotification");
        Record(EventManager::OnBoosterCooldownSkipped, "BoosterCooldownSkipped");
        Record(EventManager::OnUnlockMap, "UnlockMap");
        Record(EventManager::OnChangeMap, "ChangeMap");
        Record(UIEventManager::OnClickOnDunkButton, "ClickOnDunkButton");
    }

    // A pressable button with the given component on it.
    template <typename T>
    T& Make(const std::string& name) {
        engine::GameObject& node = MakeImage(name, canvas, {10, 10}, {100, 60});
        // The Button goes on first, since T ties its handler to the Button's click when it is
        // enabled and has to find one there.
        node.AddComponent<engine::Button>();
        return node.AddComponent<T>();
    }
    // Down and up at one point with the same pointer id make a click. The press is aimed at a
    // position, not sent to the component, so an inactive button does not get it and another one
    // lying there could.
    void Press(engine::Component& button) {
        const engine::Vector2 at = Rt(button.gameObject()).ScreenCenter();
        events.PointerDown(0, at);
        events.PointerUp(0, at);
    }
    // Clears first, so the result holds this press alone and nothing raised by Init or an earlier
    // press. It is a copy, which a later clear does not touch.
    Requests PressAndRead(engine::Component& button) {
        raised.clear();
        Press(button);
        return raised;
    }
};

TEST_F(ButtonsTest, EachButtonRaisesExactlyItsRequestsInOrder) {
    // make is a function so that each button is created when its turn comes, after the one before
    // was turned off. expected is compared as a whole vector, so an extra, missing or reordered
    // request fails.
    struct Case {
        std::function<engine::Component&(ButtonsTest&)> make;
        Requests expected;
    };
    const Case cases[] = {
        {[](ButtonsTest& t) -> engine::Component& { return t.Make<CloseAssignToSlotPanel_Button>("A"); },
         {"CloseAssignToSlotPanel", "OpenUpperNavigationPanel", "OpenOverviewLowerNavigationPanel",
          "MakeSwitchableToGameview"}},
        {[](ButtonsTest& t) -> engine::Component& { return t.Make<CloseBoosterCooldownSkipPanel_Button>("B"); },
         {"CloseBoosterCooldownSkipPanel"}},
        {[](ButtonsTest& t) -> engine::Component& { return t.Make<QuitNo_Button>("C"); }, {"CloseQuitPopup"}},
        {[](ButtonsTest& t) -> engine::Component& { return t.Make<NoBoosterPanelGoToStore_Button>("D"); },
         {"OpenStorePanel", "CloseBoosterPanel"}},
        {[](ButtonsTest& t) -> engine::Component& { return t.Make<OpenStorePanelForNoAvailablePlayer_Button>("E"); },
         {"OpenStorePanel", "CloseInventoryPanel"}},
        {[](ButtonsTest& t) -> engine::Component& {
             auto& b = t.Make<OpenStorePanelForInsufficientFunds_Button>("F");
             b.Init(CurrencyType::Gold);
             return b;
         },
         {"OpenStoreForFunds", "CloseInsufficientFundsPopup"}},
        {[](ButtonsTest& t) -> engine::Component& { return t.Make<Dunk_Button>("G"); }, {"ClickOnDunkButton"}},
    };
    for (const Case& c : cases) {
        engine::Component& button = c.make(*this);
        EXPECT_EQ(PressAndRead(button), c.expected) << button.gameObject().name();
        button.gameObject().SetActive(false); // out of the next one's way
    }
}

TEST_F(ButtonsTest, AListenerPutOnTheButtonElsewhereIsDroppedSoAClickRunsOneHandler) {
    auto& close = Make<CloseCourtsPanel_Button>("Close");
    int strays = 0;
    auto* button = close.gameObject().GetComponent<engine::Button>();
    button->onClick.AddListener([&] { ++strays; }); // added after the enable: runs once, then is gone
    // Going off and on makes the component bind its click afresh and drop the listeners on the
    // Button. That is why strays stays 0, and why the close request comes once although the
    // component was enabled twice.
    close.gameObject().SetActive(false);
    close.gameObject().SetActive(true);
    EXPECT_EQ(PressAndRead(close), Requests{"CloseCourtsPanel"});
    EXPECT_EQ(strays, 0);
    close.gameObject().SetActive(false);
    EXPECT_TRUE(PressAndRead(close).empty()) << "no binding while disabled";
}

// Buying the skip or a court: with the funds the purchase goes through once; without them nothing
// is spent and the player is sent to the insufficient-funds popup.
TEST_F(ButtonsTest, PurchasesSpendOnlyWithTheFundsAndOtherwiseAskForMore) {
    auto& currency = CurrencyManager_SO::Instance();
    auto& globals = GlobalVariablesHolder_SO::Instance();
    globals.BoosterCooldownSkipPrice().SetValue(25);
    Card_Booster_SO booster;
    booster.id = 4;
    // Shared between the global list and this test, which later runs the timer out through its own
    // pointer. The id is the booster's, 4, which links the two.
    auto cooldown = std::make_shared<GlobalBoosterTimer>(booster.id, 600.0f);
    globals.BoosterCooldownTimers().push_back(cooldown);
    auto& skip = Make<BuyBoosterCooldownSkip_Button>("Skip");
    skip.Init(&booster);

    // The price is 25. With 10 gold the button asks for funds and closes both booster panels; with
    // exactly 25 the purchase goes through and leaves 25 - 25 = 0.
    currency.CurrencyHolder().totalGold.SetValue(10);
    EXPECT_EQ(PressAndRead(skip), (Requests{"OpenInsufficientFundsPopup", "CloseBoosterCooldownSkipPanel", "CloseBoosterPanel"}));
    EXPECT_EQ(currency.TotalGoldAmount(), 10);
    currency.CurrencyHolder().totalGold.SetValue(25);
    EXPECT_EQ(PressAndRead(skip), (Requests{"BoosterCooldownSkipped", "CloseBoosterCooldownSkipPanel"}));
    EXPECT_EQ(currency.TotalGoldAmount(), 0) << "spent exactly the price";
    // The cooldown ran out as the press came: nothing to skip, nothing charged.
    currency.CurrencyHolder().totalGold.SetValue(25);
    // Elapsed time equal to the lifetime already counts as finished, so the panel closes without a
    // charge although the gold is there.
    cooldown->ElapsedTime = cooldown->Lifetime;
    EXPECT_EQ(PressAndRead(skip), (Requests{"CloseBoosterCooldownSkipPanel"}));
    EXPECT_EQ(currency.TotalGoldAmount(), 25);
    // The list belongs to a singleton, so the timer is taken out before a later test can meet it.
    globals.BoosterCooldownTimers().clear();
    skip.gameObject().SetActive(false);

    Map_SO court;
    court.id = 7;
    court.price = 1000;
    auto& buy = Make<BuyCourt_Button>("Buy");
    buy.Init(nullptr, &court);
    // 999 is one short of the price and is refused; exactly 1000 is enough, so the check has to
    // accept equality.
    currency.CurrencyHolder().totalCash.SetValue(999);
    EXPECT_EQ(PressAndRead(buy), (Requests{"OpenInsufficientFundsPopup", "CloseCourtsPanel"}));
    currency.CurrencyHolder().totalCash.SetValue(1000);
    EXPECT_EQ(PressAndRead(buy), (Requests{"UnlockMap", "HideAttentionNotification"}));
    // Set by hand, because the fixture's listener merely notes UnlockMap and unlocks nothing.
    court.isUnlocked = true;
    EXPECT_TRUE(PressAndRead(buy).empty()) << "an unlocked court ignores the press";
    currency.CurrencyHolder().totalCash.SetValue(0);
}

TEST_F(ButtonsTest, TheCourtsButtonBadgesEachNewlyAffordableCourtOnceUntilDisabled) {
    auto& courts = Make<OpenCourtsPanel_Button>("Courts");
    Map_SO second, third;
    second.index = 1;
    third.index = 2;
    raised.clear();
    EventManager::NewCourtIsAvailable(&second);
    EventManager::NewCourtIsAvailable(&second);
    EventManager::NewCourtIsAvailable(&third);
    // Three notices give two badges: the repeat for second is ignored, while third is new.
    EXPECT_EQ(raised, (Requests{"ShowAttentionNotification", "ShowAttentionNotification"}));
    courts.gameObject().SetActive(false);
    courts.gameObject().SetActive(true);
    raised.clear();
    EventManager::NewCourtIsAvailable(&second);
    EXPECT_EQ(raised, Requests{"ShowAttentionNotification"}) << "forgotten while disabled";
}

TEST_F(ButtonsTest, TheCooldownSkipButtonKeepsTheFirstBoosterItWasGiven) {
    Card_Booster_SO first, second;
    auto& skip = Make<SkipBoosterCooldown_Button>("Skip");
    Card_Booster_SO* asked = nullptr;
    // The recorder keeps names alone, so this further listener takes the pointer, to tell which
    // booster the panel was asked for.
    listening.Add(UIEventManager::OnOpenBoosterCooldownSkipPanel, this, [&](Card_Booster_SO* b) { asked = b; });
    skip.Init(&first);
    // Has no effect, as a booster is already held: the press below still asks for first.
    skip.Init(&second);
    Press(skip);
    EXPECT_EQ(asked, &first);
}

} // namespace
