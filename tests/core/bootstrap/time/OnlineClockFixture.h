#pragma once

#include "core/bootstrap/OnlineTime.h"
#include "core/bootstrap/PlatformServices.h"
#include "core/data/GlobalVariablesHolder_SO.h"
#include "engine/platform/Clocks.h"
#include "engine/platform/UnbiasedClock.h"
#include "engine/services/Settings.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

// A hand-driven device clock behind the unbiased clock, a fresh run of the online clock, and the
// saved difference and countdown list of the global record cleared.
class OnlineClockFixture : public testing::Test {
protected:
    OnlineClockFixture() {
        Install();
        Fresh();
    }
    ~OnlineClockFixture() override { Fresh(); }

    void UseServer(const std::string& address) {
        settings = engine::Settings::FromValues({{OnlineTime::ServerSetting, address}});
        Install();
    }

    engine::ManualClock clock{engine::DateTime::FromUtc(2026, 3, 1, 12)};
    engine::UnbiasedClock unbiased{clock, clock, "test-boot"};
    std::optional<engine::Settings> settings;
    GlobalVariablesHolder_SO& globals = GlobalVariablesHolder_SO::Instance();

private:
    PlatformServices services;
    PlatformServices::Installation installed{&services};

    void Install() {
        services.unbiasedClock = &unbiased;
        services.settings = settings ? &*settings : nullptr;
    }
    void Fresh() {
        OnlineTime::ResetForNewRun();
        globals.lastOnlineTimeDifference = {};
        globals.unbiasedTimerList.clear();
    }
};
