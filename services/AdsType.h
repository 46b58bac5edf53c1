#pragma once

// The kinds of ad the ads mediation service shows; the numbers are part of its reports.
enum class AdsType : int { Rewarded = 0, Interstitial = 1 };
