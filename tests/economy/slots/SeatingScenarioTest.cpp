// The real game, headless: seating, swapping and unseating players, buying a slot and a court,
// and the active slot chosen when a court has loaded.
#include "tests/host/HeadlessGame.h"

#include "core/bootstrap/FirstSessionManager.h"
#include "core/bootstrap/ReferenceManager.h"
#include "core/data/AllMaps_SO.h"
#include "core/data/AllPlayerCards_SO.h"
#include "core/data/Card_Player_SO.h"
#include "core/data/CurrencyManager_SO.h"
#include "core/data/Map_SO.h"
#include "core/data/Slot_SO.h"
#include "core/events/EventManager.h"
#include "core/events/UIEventManager.h"
#include "core/data/GlobalVariablesHolder_SO.h"
#include "economy/slots/SlotPlayerContainer.h"
#include "core/save/SaveManager.h"
#include "court/scene/AllMapsManager.h"
#include "economy/queries/CalculatorHelper_SO.h"
#include "economy/slots/GameplayManager.h"
#include "economy/players/ITickable.h"
#include "economy/level/LevelManager.h"
#include "economy/players/PlayersManager.h"
#include "economy/players/Player.h"
#include "economy/players/PlayerCourtPresence.h"
#include "engine/core/Scene.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

#include <string>
#include <vector>

namespace {

// The seating facts as a listener that subscribed after the game's managers hears them (a fact
// raised by a manager's own handler is heard before the fact that caused it reaches this listener).
struct SeatingLog {
    std::vector<std::string> events;
    SeatingLog() {
        EventManager::OnPlayerRemovedFromSlot.Subscribe(this, [this](int player) { events.push_back("Removed p" + std::to_string(player)); });
        EventManager::OnCharacterAssignedToSlot.Subscribe(this, [this](int slot, int player) { Add("Assigned", slot, player); });
        EventManager::OnAssignCharacterToSlotCompleted.Subscribe(this, [this](int slot, int player, bool) { Add("Completed", slot, player); });
        EventManager::OnActiveSlotSwitched.Subscribe(this, [this](Slot_SO* slot) { events.push_back("Active s" + std::to_string(slot->Id())); });
        EventManager::OnSlotUnlocked.Subscribe(this, [this](Slot_SO* slot) { events.push_back("SlotUnlocked s" + std::to_string(slot->Id())); });
        EventManager::OnMapUnlocked.Subscribe(this, [this](int map) { events.push_back("MapUnlocked m" + std::to_string(map)); });
    }
    ~SeatingLog() {
        EventManager::OnPlayerRemovedFromSlot.Unsubscribe(this);
        EventManager::OnCharacterAssignedToSlot.Unsubscribe(this);
        EventManager::OnAssignCharacterToSlotCompleted.Unsubscribe(this);
        EventManager::OnActiveSlotSwitched.Unsubscribe(this);
        EventManager::OnSlotUnlocked.Unsubscribe(this);
        EventManager::OnMapUnlocked.Unsubscribe(this);
    }
    void Add(const char* what, int slot, int player) {
        events.push_back(std::string(what) + " s" + std::to_string(slot) + " p" + std::to_string(player));
    }
    std::vector<std::string> Take() { return std::exchange(events, {}); }
};

// Court play's side of a seated player, recorded: figures are asked for and handed back at once.
struct RecordingPresence final : PlayerCourtPresence {
    struct Figure final : ITickable {
        float ticked = 0;
        void Tick(float dt) override { ticked += dt; }
    };
    std::vector<int> spawned, released;
    std::vector<std::unique_ptr<Figure>> figures;
    RecordingPresence() { Install(this); }
    ~RecordingPresence() override { Install(nullptr); }
    std::unique_ptr<ITickable> CreateInactiveIncome(ReferenceManager&, Card_Player_SO&) override { return std::make_unique<Figure>(); }
    void SpawnFigure(Player& player, engine::GameObject&) override {
        spawned.push_back(player._Player().Id());
        figures.push_back(std::make_unique<Figure>());
        player.FigureReady(*figures.back());
    }
    void ReleaseFigure(Player& player) override { released.push_back(player._Player().Id()); }
};

class SeatingScenarioTest : public ::testing::Test {
protected:
    engine::MemoryPreferenceStore store;
    RecordingPresence presence;
    HeadlessGame game{store};

    void SetUp() override {
        // The scenario seats its own players: the first session's start grant is taken as given.
        store.SetInt(FirstSessionManager::StartGrantDoneKey, 1);
        game.StartUp();
    }
    ReferenceManager& Refs() { return *game.host->scene().FindWithTag("Manager")->GetComponent<ReferenceManager>(); }
    static Map_SO& Court(int position) { return *AllMaps_SO::Instance().Map_SOs().at(static_cast<std::size_t>(position)); }
    static Slot_SO& SlotOf(int position, int index) { return *Court(position).slots.at(static_cast<std::size_t>(index)); }
    static Card_Player_SO& CardAt(int position) { return *AllPlayerCards_SO::Instance().PlayerCards().at(static_cast<std::size_t>(position)); }
    static void SetCash(double cash) { CurrencyManager_SO::Instance().CurrencyHolder().totalCash.SetValue(cash); }

    // The first court is shown and its scene hands over its five slot points.
    void ShowFirstCourt() {
        Refs().AllMapsManager().SelectMap(0);
        std::vector<engine::GameObject*> points;
        for (int i = 0; i < 5; ++i) points.push_back(&game.host->scene().CreateGameObject("SlotPoint" + std::to_string(i)));
        EventManager::SendMapSlotTransformsOnSceneLoaded(points);
        EventManager::MapLoadCompleted(true);
    }
};

TEST_F(SeatingScenarioTest, SeatsSwapsAndUnseatsWithTheEventsInOrder) {
    Card_Player_SO& first = CardAt(0);
    Card_Player_SO& second = CardAt(1);
    Slot_SO& slot0 = SlotOf(0, 0);
    Slot_SO& slot1 = SlotOf(0, 1);
    slot1.SetLockStatus(LockStatus::UNLOCKED);
    first.SetLockStatus(LockStatus::UNLOCKED);
    second.SetLockStatus(LockStatus::UNLOCKED);
    EventManager::AssignCharacterToSlot(slot0.Id(), first.Id(), false, false, true);
    ASSERT_EQ(slot0.AssignedPlayer(), &first);

    SeatingLog log;
    ShowFirstCourt();
    EXPECT_EQ(log.Take(), std::vector<std::string>{"Active s" + std::to_string(slot0.Id())})
        << "the active slot on court load is the first seated one";
    EXPECT_EQ(presence.spawned, std::vector<int>{first.Id()}) << "the seated player of the shown court gets its figure";

    bool called = false;
    EventManager::RequestAssignCharacterToSlot(&slot1, &second, [&] { called = true; }, false, true);
    EXPECT_TRUE(called);
    const std::string s0 = std::to_string(slot0.Id()), s1 = std::to_string(slot1.Id());
    const std::string p1 = std::to_string(first.Id()), p2 = std::to_string(second.Id());
    EXPECT_EQ(log.Take(), (std::vector<std::string>{"Assigned s" + s1 + " p" + p2, "Completed s" + s1 + " p" + p2}));
    EXPECT_EQ(presence.spawned.back(), second.Id()) << "a seating on the shown court places the figure at once";
    EXPECT_TRUE(Refs().PlayersManager().GetPlayerById(second.Id())->IsPlayerActive()) << "the figure drives its income";

    // Moving the first player onto the second's slot with swap on: both leave, then both sit down again.
    EventManager::AssignCharacterToSlot(slot1.Id(), first.Id(), true, true, true);
    EXPECT_EQ(log.Take(), (std::vector<std::string>{
                              "Removed p" + p1,                  // out of its old slot
                              "Removed p" + p2,                  // the occupant leaves
                              "Assigned s" + s1 + " p" + p1,
                              "Active s" + s1,                   // the seating asked to follow the player
                              "Completed s" + s1 + " p" + p1,
                              "Assigned s" + s0 + " p" + p2,     // the swap: the occupant takes the old slot
                              "Completed s" + s0 + " p" + p2}));
    EXPECT_EQ(slot0.AssignedPlayer(), &second);
    EXPECT_EQ(slot1.AssignedPlayer(), &first);
    EXPECT_EQ(first.Slot(), &slot1);

    // A request for a player already seated on the shown court asks for confirmation instead.
    int popups = 0;
    UIEventManager::OnOpenAssignedToSlotPopup.Subscribe(this, [&](const SlotPlayerContainer&) { ++popups; });
    EventManager::RequestAssignCharacterToSlot(&slot0, &first, [] {}, false, false);
    UIEventManager::OnOpenAssignedToSlotPopup.Unsubscribe(this);
    EXPECT_EQ(popups, 1);
    EXPECT_TRUE(log.Take().empty());

    second.IsTired = true;
    EventManager::RemovePlayerFromSlot(slot0.Id(), second.Id());
    EXPECT_EQ(log.Take(), std::vector<std::string>{"Removed p" + p2});
    EXPECT_EQ(slot0.AssignedPlayer(), nullptr);
    EXPECT_EQ(slot0.assignedPlayerId, -1);
    EXPECT_EQ(second.Slot(), nullptr);
    EXPECT_EQ(second.Stamina().Value(), 0) << "a tired player leaves with no stamina";
    EXPECT_FALSE(Refs().PlayersManager().GetPlayerById(second.Id())->IsPlacedInSlot());
    EXPECT_NE(std::find(presence.released.begin(), presence.released.end(), second.Id()), presence.released.end());

    // Next and previous skip the empty slots and wrap; with one seated player they do nothing.
    UIEventManager::SwitchNextPlayer(&slot1);
    EXPECT_TRUE(log.Take().empty());
}

TEST_F(SeatingScenarioTest, WithSwapOffTheOccupantIsUnseated) {
    Card_Player_SO& first = CardAt(0);
    Card_Player_SO& second = CardAt(1);
    for (int i = 0; i < 3; ++i) SlotOf(0, i).SetLockStatus(LockStatus::UNLOCKED);
    EventManager::AssignCharacterToSlot(SlotOf(0, 0).Id(), first.Id(), false, false, true);
    EventManager::AssignCharacterToSlot(SlotOf(0, 2).Id(), second.Id(), false, false, true);

    EventManager::AssignCharacterToSlot(SlotOf(0, 2).Id(), first.Id(), false, false, false);
    EXPECT_EQ(SlotOf(0, 2).AssignedPlayer(), &first);
    EXPECT_EQ(SlotOf(0, 0).AssignedPlayer(), nullptr);
    EXPECT_EQ(second.Slot(), nullptr);
    EXPECT_FALSE(Refs().PlayersManager().GetPlayerById(second.Id())->IsPlacedInSlot());
}

TEST_F(SeatingScenarioTest, ASlotIsBoughtSpendFirstAndSavedWithTheCashInOneFlush) {
    Slot_SO& slot1 = SlotOf(0, 1);
    ASSERT_EQ(slot1.GetLockStatus(), LockStatus::LOCKED_BUT_UNLOCKABLE) << "the slot after the unlocked one is for sale";
    ASSERT_EQ(SlotOf(0, 2).GetLockStatus(), LockStatus::LOCKED);
    const double price = slot1.UnlockPrice();
    ASSERT_GT(price, 0);
    SetCash(price + 7);

    SeatingLog log;
    const std::size_t flushes = store.FlushCount();
    // The unlock popup: the price is spent, then the request is raised.
    CurrencyManager_SO::Instance().SpendCash(price);
    EventManager::UnlockSlot(&slot1);
    EXPECT_EQ(store.FlushCount(), flushes + 1);
    EXPECT_EQ(log.Take(), std::vector<std::string>{"SlotUnlocked s" + std::to_string(slot1.Id())});
    EXPECT_EQ(SlotOf(0, 2).GetLockStatus(), LockStatus::LOCKED_BUT_UNLOCKABLE) << "the next slot is for sale";

    // A second request for the same slot changes nothing and saves nothing.
    EventManager::UnlockSlot(&slot1);
    EXPECT_EQ(store.FlushCount(), flushes + 1);
    EXPECT_TRUE(log.Take().empty());

    // A crash right after the purchase: a restart sees both the slot and the cash spent.
    store.DiscardUnflushed();
    game.host.reset();
    HeadlessGame restarted{store};
    restarted.StartUp();
    EXPECT_EQ(SlotOf(0, 1).GetLockStatus(), LockStatus::UNLOCKED);
    EXPECT_DOUBLE_EQ(CurrencyManager_SO::Instance().TotalCashAmount(), 7);
}

TEST_F(SeatingScenarioTest, ACourtIsBoughtOnlyWhenItsRequirementsAreMetAndSavedWithTheCash) {
    Map_SO& second = Court(1);
    const double price = second.price;
    ASSERT_GT(price, 0);
    SetCash(price);
    SeatingLog log;

    EventManager::UnlockMap(second.Id());
    EXPECT_FALSE(second.isUnlocked) << "the level and slot requirements are not met yet";
    EXPECT_DOUBLE_EQ(CurrencyManager_SO::Instance().TotalCashAmount(), price) << "a refused purchase spends nothing";

    // Meet the requirements: three unlocked slots and the user level.
    for (int i = 1; i <= 2; ++i) {
        SlotOf(0, i).SetLockStatus(LockStatus::LOCKED_BUT_UNLOCKABLE);
        EventManager::UnlockSlot(&SlotOf(0, i));
    }
    while (!CalculatorHelper_SO::Instance().CheckCourtIsUnlockable(second) && GlobalVariablesHolder_SO::Instance().level.Value() < 60)
        Refs().LevelManager().AddXp(GlobalVariablesHolder_SO::Instance().XPRequiredForNextLevel.Value());
    SetCash(price);
    CurrencyManager_SO::Instance().AddCash(0); // cash requirements follow the cash events
    ASSERT_TRUE(CalculatorHelper_SO::Instance().CheckCourtIsUnlockable(second));
    log.Take();

    const std::size_t flushes = store.FlushCount();
    EventManager::UnlockMap(second.Id());
    EXPECT_TRUE(second.isUnlocked);
    EXPECT_DOUBLE_EQ(CurrencyManager_SO::Instance().TotalCashAmount(), 0);
    EXPECT_EQ(store.FlushCount(), flushes + 1);
    EXPECT_EQ(log.Take(), std::vector<std::string>{"MapUnlocked m" + std::to_string(second.Id())});

    SetCash(price);
    EventManager::UnlockMap(second.Id());
    EXPECT_DOUBLE_EQ(CurrencyManager_SO::Instance().TotalCashAmount(), price) << "an unlocked court is not bought twice";

    store.DiscardUnflushed();
    game.host.reset();
    HeadlessGame restarted{store};
    restarted.StartUp();
    EXPECT_TRUE(Court(1).isUnlocked);
    EXPECT_DOUBLE_EQ(CurrencyManager_SO::Instance().TotalCashAmount(), 0);
}

TEST_F(SeatingScenarioTest, TheActiveSlotOnCourtLoadIsTheFirstSeatedOneOrElseTheFirst) {
    Slot_SO& slot0 = SlotOf(0, 0);
    Card_Player_SO& first = CardAt(0);
    SlotOf(0, 3).SetLockStatus(LockStatus::UNLOCKED);
    EventManager::AssignCharacterToSlot(SlotOf(0, 3).Id(), first.Id(), false, false, true);
    ASSERT_EQ(slot0.AssignedPlayer(), nullptr);

    SeatingLog log;
    ShowFirstCourt();
    EXPECT_EQ(log.Take(), std::vector<std::string>{"Active s" + std::to_string(SlotOf(0, 3).Id())});
    EXPECT_EQ(Refs().GameplayManager().GetActiveSlot(), &SlotOf(0, 3));
    EXPECT_EQ(EventManager::GetActiveSlot(), &SlotOf(0, 3));

    EventManager::RemovePlayerFromSlot(SlotOf(0, 3).Id(), first.Id());
    EventManager::MapLoadCompleted(false);
    EXPECT_EQ(Refs().GameplayManager().GetActiveSlot(), &slot0) << "an empty court starts on its first slot";
}

} // namespace
