#pragma once

#include "core/events/HubArguments.h"
#include "engine/core/Component.h"
#include "engine/core/Subscriptions.h"

#include <array>
#include <vector>

class AttentionNotification;

// The gold price of one premium pack of the store (the store's items implement it).
class IPremiumPackPrice {
public:
    virtual ~IPremiumPackPrice() = default;
    virtual double GoldPrice() const = 0;
};

// Starts the HUD's and the store's badges, and raises the store button's badge once while the gold
// buys some premium pack.
class AttentionNotificationManager : public engine::Component {
public:
    std::vector<AttentionNotification*> attentionNotifications;
    IPremiumPackPrice* commonPack = nullptr;
    IPremiumPackPrice* rarePack = nullptr;
    IPremiumPackPrice* epicPack = nullptr;
    IPremiumPackPrice* legendaryPack = nullptr;

    // Once, during start-up: every listed badge, then the gold notices.
    void Init();
    // With isStoreButtonController the badge is raised anew whenever a pack is affordable.
    void CheckPremiumPackNotification(bool isStoreButtonController);
    // The most expensive premium pack the gold buys (LegendaryPack to CommonPack), or NA.
    AttentionNotificationType CheckIsPremiumPackAvailable() const;
    // How many of each pack the gold buys: common, rare, epic, legendary.
    std::array<int, 4> GetAvailablePremiumPackAmounts() const;

private:
    void OnGoldChanged(double amount);

    bool _isPremiumNotificationShown = false;
    engine::Subscriptions subscriptions_;
};
