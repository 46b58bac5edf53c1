#pragma once

#include "engine/platform/DateTime.h"

namespace engine {

// The span a real clock reading can fall in: from a date before this program existed to one far
// beyond any machine it runs on. A time server's answer or a saved clock moment outside it is
// broken or forged, never the time.
struct PlausibleTime {
    static DateTime Earliest() { return DateTime::FromUtc(2015, 1, 1); }
    static DateTime Latest() { return DateTime::FromUtc(2100, 1, 1); }
    static bool Contains(DateTime moment) { return moment >= Earliest() && moment < Latest(); }
};

} // namespace engine
