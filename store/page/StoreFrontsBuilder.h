#pragma once

#include "store/page/StorePageBuilder.h"

class AttentionNotificationManager;
class StoreManager;

// The cards of the store's fronts on the page, each under its section: the daily and premium packs,
// the offers (featured and guaranteed packs), the gold and cash packs, and the one-time purchases.
// Each front is given its card and its buttons; the free and ad daily packs and the gold premium
// packs wear their badges, listed with the manager that starts them.
namespace StoreFrontsBuilder {

void BuildSections(StorePageBuilder::Page& page, StoreManager& store, AttentionNotificationManager& badges);

} // namespace StoreFrontsBuilder
