#pragma once

#include "store/page/StorePageBuilder.h"

class StoreManager;

// The cards of the store's fronts on the page, each under its section: the daily and premium packs,
// the offers (featured and guaranteed packs), the gold and cash packs, and the one-time purchases.
// Each front is given its card and its buttons.
namespace StoreFrontsBuilder {

void BuildSections(StorePageBuilder::Page& page, StoreManager& store);

} // namespace StoreFrontsBuilder
