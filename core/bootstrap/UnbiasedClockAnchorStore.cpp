#include "core/bootstrap/UnbiasedClockAnchorStore.h"

#include "engine/core/Log.h"
#include "engine/platform/UnbiasedClock.h"
#include "engine/store/PreferenceStore.h"

void UnbiasedClockAnchorStore::RestoreAndKeep(engine::PreferenceStore& store, engine::UnbiasedClock& clock) {
    if (store.HasKey(Key)) {
        const auto saved = engine::UnbiasedClock::Anchor::FromText(store.GetString(Key, ""));
        if (saved) {
            clock.Restore(*saved);
        } else {
            engine::Log::Warning("the saved clock anchor cannot be read; the clock starts from the system time");
        }
    }
    store.SetString(Key, clock.CurrentAnchor().ToText());
}
