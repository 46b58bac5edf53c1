/*
 * Gives one fixed currency card as the pack's whole loot, and tells cash from gold by the card's
 * runtime type.
 */
#include "store/packs/Pack_Currency_SO.h"

#include "core/data/Card_CashCurrency_SO.h"

#include <stdexcept>

bool Pack_Currency_SO::IsCashPack() const { return dynamic_cast<const Card_CashCurrency_SO*>(currencySO) != nullptr; }

double Pack_Currency_SO::AmountToGive() const { return currencySO ? currencySO->CashAmount() : 0; }

int Pack_Currency_SO::MinutesToGiveForCash() const {
    const auto* cash = dynamic_cast<const Card_CashCurrency_SO*>(currencySO);
    // A pack with no card at all also lands on -1, since the cast of a null pointer is null.
    return cash ? cash->MinutesToGiveForCash() : -1;
}

float Pack_Currency_SO::HoursToGiveForCash() const {
    const int minutes = MinutesToGiveForCash();
    // 90 minutes give 1.5 hours; the -1 marker is passed on whole instead of being divided by 60.
    return minutes < 0 ? -1.0f : static_cast<float>(minutes) / 60.0f;
}

std::vector<Card_Base_SO*> Pack_Currency_SO::GetLoot() const {
    // Without a card the list is empty, not a list with a null in it.
    if (!currencySO) return {};
    return {currencySO};
}

std::vector<Card_Base_SO*> Pack_Currency_SO::GetLootForAdAfterPackOpening() const {
    throw std::logic_error("GetLootForAdAfterPackOpening is not implemented for currency pack " + name);
}
