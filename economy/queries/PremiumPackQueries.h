#pragma once

#include "engine/core/Seam.h"

#include <array>

class NoPremiumPackQueries;

// What the store's premium packs are worth to the player's gold, asked by the economy queries and
// answered by the store (which installs itself here once its packs are known). Until then no pack
// is affordable and nothing is badged.
class PremiumPackQueries : public engine::Seam<PremiumPackQueries, NoPremiumPackQueries> {
public:
    virtual ~PremiumPackQueries() = default;
    // Raises the store button's badge when some premium pack is affordable.
    virtual void CheckPremiumPackNotificationForStoreButton() = 0;
    // How many of each premium pack the gold buys: common, rare, epic, legendary.
    virtual std::array<int, 4> GetAvailablePremiumPackAmounts() const = 0;
};

class NoPremiumPackQueries final : public PremiumPackQueries {
public:
    void CheckPremiumPackNotificationForStoreButton() override {}
    std::array<int, 4> GetAvailablePremiumPackAmounts() const override { return {}; }
};
