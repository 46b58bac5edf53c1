// Simulates a new player's first hours on the shipped data: the game is started headless and run
// through its real first session (the first court loaded, the start grant done), then cash
// and XP come in at the economy query service's per-second figures, and every few seconds a
// simple policy buys the cheapest useful thing (a stat upgrade of a seated player, the slot for
// sale with a player for it, a court part, the next court once its requirements are met).
// Prints when each milestone was reached.
//
//   balance [hours=6] [tapShare=1]   (tapShare scales the income: 1 = everyone shoots at their rhythm)
#include "host/GameHost.h"
#include "core/bootstrap/FirstSessionManager.h"
#include "core/bootstrap/GameManager.h"
#include "core/bootstrap/ReferenceManager.h"
#include "core/data/AllMaps_SO.h"
#include "core/data/AllPlayerCards_SO.h"
#include "core/data/Card_Player_SO.h"
#include "core/data/CurrencyManager_SO.h"
#include "core/data/GlobalVariablesHolder_SO.h"
#include "core/data/Map_SO.h"
#include "core/data/ShippedContent.h"
#include "core/data/Slot_SO.h"
#include "core/events/EventManager.h"
#include "core/events/UIEventManager.h"
#include "court/scene/AllMapsManager.h"
#include "economy/queries/CalculatorHelper_SO.h"
#include "economy/level/LevelManager.h"
#include "engine/core/Scene.h"
#include "engine/platform/Clocks.h"
#include "engine/platform/Reachability.h"
#include "engine/platform/UnbiasedClock.h"
#include "engine/services/LocalRemoteConfigService.h"
#include "engine/store/MemoryPreferenceStore.h"

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace {

std::string Clock(double seconds) {
    char text[32];
    const long s = static_cast<long>(seconds);
    std::snprintf(text, sizeof text, "%ld:%02ld:%02ld", s / 3600, s / 60 % 60, s % 60);
    return text;
}

struct Milestones {
    std::vector<std::pair<std::string, double>> reached;
    void Mark(const std::string& what, double at) {
        for (const auto& [name, _] : reached)
            if (name == what) return;
        reached.emplace_back(what, at);
        std::printf("%10s  %s\n", Clock(at).c_str(), what.c_str());
    }
};

// One purchase the policy may make: its price and how to make it (after the price is spent).
struct Offer {
    double price = std::numeric_limits<double>::infinity();
    std::function<void()> buy;
    std::string what;
};

} // namespace

int main(int argc, char** argv) {
    const double hours = argc > 1 ? std::atof(argv[1]) : 6;
    const double tapShare = argc > 2 ? std::atof(argv[2]) : 1;
    ShippedContent::Use();
    engine::MemoryPreferenceStore store;
    engine::ManualClock clock;
    engine::UnbiasedClock unbiased(clock, clock, "balance");
    engine::FakeReachability reachability;
    engine::LocalRemoteConfigService remoteConfig;
    GameHost host(PlatformServices{&store, &unbiased, &reachability, &remoteConfig}, [&] { return clock.Seconds(); });
    // The real first session: start-up, the first court's load and the start grant after it.
    auto frame = [&] {
        clock.AdvanceSeconds(1.0 / 60.0);
        host.RunFrame(1.0f / 60.0f);
    };
    while (!host.gameManager().isGameInitialized) frame();
    for (int frames = 0; !store.HasKey(FirstSessionManager::StartGrantDoneKey); ++frames) {
        if (frames > 60 * 60) {
            std::fprintf(stderr, "the first court and the start grant did not come within a minute\n");
            return 1;
        }
        frame();
    }
    ReferenceManager& refs = *host.scene().FindWithTag("Manager")->GetComponent<ReferenceManager>();

    auto& helper = CalculatorHelper_SO::Instance();
    auto& currency = CurrencyManager_SO::Instance();
    auto& globals = GlobalVariablesHolder_SO::Instance();
    const auto& courts = AllMaps_SO::Instance().Map_SOs();
    const auto& cards = AllPlayerCards_SO::Instance().PlayerCards();

    // A bought slot takes a card the player owns and has not seated (the start grant's second
    // card), else one the player is assumed to have got by then, in catalogue order (packs are not
    // simulated).
    auto seatNewCard = [&](Slot_SO& slot) {
        Card_Player_SO* owned = nullptr;
        Card_Player_SO* assumed = nullptr;
        for (Card_Player_SO* card : cards) {
            if (card->Slot()) continue;
            if (card->GetLockStatus() == LockStatus::UNLOCKED) {
                owned = card;
                break;
            }
            if (!assumed) assumed = card;
        }
        Card_Player_SO* card = owned ? owned : assumed;
        if (!card) return;
        if (!owned) {
            card->SetLockStatus(LockStatus::UNLOCKED);
            if (card->StarLevel().Value() < 1) card->StarLevel().SetValue(1);
            card->SetMaxStatLevels();
        }
        EventManager::AssignCharacterToSlot(slot.Id(), card->Id(), false, true, true);
    };
    for (Slot_SO* slot : courts.front()->slots)
        if (slot->GetLockStatus() == LockStatus::UNLOCKED && !slot->AssignedPlayer()) seatNewCard(*slot);

    std::printf("simulating %.1f h, income share %.2f, start cash %.0f\n", hours, tapShare, currency.TotalCashAmount());
    Milestones milestones;
    int statUpgrades = 0, slotsBought = 0, courtsBought = 0, partsBought = 0;
    constexpr double kStep = 1;        // simulated seconds per step
    constexpr double kDecideEvery = 5; // the player looks at the shop every few seconds
    for (double t = 0; t < hours * 3600; t += kStep) {
        currency.AddCash(helper.FinalIncomePerSecond() * tapShare * kStep);
        refs.LevelManager().AddXp(helper.GetXpPerSecond() * tapShare * kStep);
        if (static_cast<long>(t) % static_cast<long>(kDecideEvery) != 0) continue;

        for (;;) {
            Offer best;
            auto consider = [&](double price, std::function<void()> buy, std::string what) {
                if (price > 0 && price < best.price) best = {price, std::move(buy), std::move(what)};
            };
            for (Map_SO* court : courts) {
                if (!court->isUnlocked) {
                    if (helper.CheckCourtIsUnlockableExceptCashRequirement(*court))
                        consider(court->price, [&, court] { EventManager::UnlockMap(court->Id()); }, "court");
                    break;
                }
                for (Slot_SO* slot : court->slots) {
                    if (slot->GetLockStatus() == LockStatus::LOCKED_BUT_UNLOCKABLE)
                        consider(slot->UnlockPrice(), [&, slot] {
                            currency.SpendCash(slot->UnlockPrice());
                            EventManager::UnlockSlot(slot);
                            seatNewCard(*slot);
                        }, "slot");
                    Card_Player_SO* card = slot->AssignedPlayer();
                    if (!card) continue;
                    EventManager::CalculatePlayerUpgradePrice(card, StatType::MONEY_PER_BASKET);
                    // Alternate money and speed, the two stats that lift income most.
                    const StatType stat = card->StatLevelsSo().MoneyPerShot_ActualLevel() >
                                                  3 * card->StatLevelsSo().Speed_ActualLevel()
                                              ? StatType::SPEED
                                              : StatType::MONEY_PER_BASKET;
                    if (card->GetStatUpgradeState(stat) == PlayerUpgradeAvailableState::Available)
                        consider(card->UpgradePricesSo().X1Price, [&, card, stat] {
                            currency.SpendCash(card->UpgradePricesSo().X1Price);
                            EventManager::UpgradePlayer(card, stat);
                            EventManager::CalculatePlayerUpgradePrice(card, stat);
                        }, "stat");
                }
                for (MapUpgradeType part : {MapUpgradeType::FLOOR, MapUpgradeType::SPECTATOR, MapUpgradeType::HOOP}) {
                    if (court->GetStatUpgradeState(part) != MapUpgradeAvailableState::Available) continue;
                    const auto& prices = court->upgradePrices;
                    const double price = part == MapUpgradeType::FLOOR       ? prices.floorUpgradePrice.Value()
                                         : part == MapUpgradeType::SPECTATOR ? prices.spectatorUpgradePrice.Value()
                                                                             : prices.hoopUpgradePrice.Value();
                    consider(price, [&, court, part, price] {
                        currency.SpendCash(price);
                        EventManager::UpgradeMap(court, part);
                        UIEventManager::UpdateCourtUpgradePanel(court);
                    }, "part");
                }
            }
            if (!best.buy || best.price > currency.TotalCashAmount()) break;
            best.buy();
            if (best.what == "stat" && ++statUpgrades == 1) milestones.Mark("first stat upgrade", t);
            if (best.what == "slot") milestones.Mark("slot " + std::to_string(++slotsBought + 1) + " unlocked", t);
            if (best.what == "court") milestones.Mark("court " + std::to_string(++courtsBought + 1) + " unlocked", t);
            if (best.what == "part" && ++partsBought == 1) milestones.Mark("first court part upgrade", t);
        }
        if (static_cast<long>(t) % 1800 == 0)
            std::printf("%10s  income %.1f/s, cash %.0f, level %d, %d stat upgrades, %d court parts\n", Clock(t).c_str(),
                        helper.FinalIncomePerSecond() * tapShare, currency.TotalCashAmount(), globals.level.Value(),
                        statUpgrades, partsBought);
    }
    std::printf("end: %d stat upgrades, %d slots, %d courts bought, level %d\n", statUpgrades, slotsBought, courtsBought,
                globals.level.Value());
    return 0;
}
