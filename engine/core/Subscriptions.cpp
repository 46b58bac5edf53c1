#include "engine/core/Subscriptions.h"

namespace engine {

void Subscriptions::Clear() {
    for (auto entry = entries_.rbegin(); entry != entries_.rend(); ++entry) entry->unsubscribe(entry->event, entry->key);
    entries_.clear();
}

} // namespace engine
