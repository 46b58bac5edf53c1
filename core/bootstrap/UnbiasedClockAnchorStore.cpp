#include "core/bootstrap/UnbiasedClockAnchorStore.h"

#include "engine/core/Log.h"
#include "engine/platform/UnbiasedClock.h"
#include "engine/store/PreferenceStore.h"

void UnbiasedClockAnchorStore::RestoreAndKeep(engine::PreferenceStore& store, engine::UnbiasedClock& clock) {
    if (store.HasKey(Key)) {
        const auto saved = engine::UnbiasedClock::Anchor::FromText(store.GetString(Key, ""));
        if (!saved) engine::Log::Warning("the saved clock anchor cannot be read; the clock starts from the system time");
        // An unreadable anchor is a lost timeline too (restoring the empty anchor says so).
        clock.Restore(saved.value_or(engine::UnbiasedClock::Anchor{}));
    }
    Keep(store, clock);
}

void UnbiasedClockAnchorStore::Keep(engine::PreferenceStore& store, const engine::UnbiasedClock& clock) {
    store.SetString(Key, clock.CurrentAnchor().ToText());
}
