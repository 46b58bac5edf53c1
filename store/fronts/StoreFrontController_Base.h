#pragma once

#include "engine/core/Component.h"

class ReferenceManager;
class StoreItem;

// A store front: one offer of the store page, bound to its store item and drawn by its card.
class StoreFrontController_Base : public engine::Component {
public:
    StoreItem* storeItem = nullptr;

    virtual void OnBuyButtonClicked() = 0;
    virtual void InitAwake(ReferenceManager* referenceManager) = 0;
};
