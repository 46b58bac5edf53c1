#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"

// Switches one kind of layout component of a node on and off.
class LayoutHelper_Base {
public:
    virtual ~LayoutHelper_Base() = default;
    // Takes the node's component of this kind; false when it has none.
    virtual bool IsLayoutAvailableInObject(engine::GameObject& t) = 0;
    // Enables or disables the held component while it still exists.
    virtual void EnableElement(bool value) = 0;
};

template <typename LayoutComponent>
class LayoutComponentHelper final : public LayoutHelper_Base {
public:
    bool IsLayoutAvailableInObject(engine::GameObject& t) override {
        component = t.GetComponent<LayoutComponent>();
        return component.Get() != nullptr;
    }
    void EnableElement(bool value) override {
        if (LayoutComponent* c = component.Get()) c->SetEnabled(value);
    }

private:
    engine::Handle<LayoutComponent> component;
};

using ContentSizeFitterHelper = LayoutComponentHelper<engine::ContentSizeFitter>;
using GridLayoutGroupHelper = LayoutComponentHelper<engine::GridLayoutGroup>;
using HorizontalLayoutGroupHelper = LayoutComponentHelper<engine::HorizontalLayoutGroup>;
using VerticalLayoutGroupHelper = LayoutComponentHelper<engine::VerticalLayoutGroup>;
using LayoutElementGroupHelper = LayoutComponentHelper<engine::LayoutElement>;
