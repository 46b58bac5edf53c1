#pragma once

#include <string_view>

// The save names of the endless countdowns (the store's restocks and the offers' rotation).
enum class UnbiasedTimerSaveNames : int { NONE = 0, DAILY_PACKS = 1, PREMIUM_PACKS = 2, OFFERS = 3 };

constexpr std::string_view UnbiasedTimerSaveName(UnbiasedTimerSaveNames name) {
    switch (name) {
    case UnbiasedTimerSaveNames::NONE: return "NONE";
    case UnbiasedTimerSaveNames::DAILY_PACKS: return "DAILY_PACKS";
    case UnbiasedTimerSaveNames::PREMIUM_PACKS: return "PREMIUM_PACKS";
    case UnbiasedTimerSaveNames::OFFERS: return "OFFERS";
    }
    return "NONE";
}

// How an endless countdown starts again: after its length, at a time of day, or at a time of a
// weekday.
enum class InfiniteUnbiasedTimerType : int { NORMAL = 0, DAILY = 1, WEEKLY = 2 };
