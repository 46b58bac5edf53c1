#include "ui/shell/hud/ScrollingBackgroundSetter.h"

#include "core/data/GameContstansHolder_SO.h"
#include "core/events/UIEventManager.h"
#include "core/text/VDebug.h"
#include "engine/core/CallTrace.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

#include <string>

void ScrollingBackgroundSetter::Init() {
    engine::CallTrace::Mark("ScrollingBackgroundSetter::Init");
    subscriptions_.Add(UIEventManager::OnShowScrollingBackground, this, &ScrollingBackgroundSetter::OnShow);
    subscriptions_.Add(UIEventManager::OnCloseScrollingBackground, this, &ScrollingBackgroundSetter::OnClose);
}

void ScrollingBackgroundSetter::OnDisable() {
    subscriptions_.Clear();
    VDebug::LogError("THIS SHOULD NOT BE DISABLED DURING THE GAME");
}

void ScrollingBackgroundSetter::OnShow(engine::Color color, ScrollingBackgroundType type) {
    const auto index = static_cast<std::size_t>(type);
    if (index >= datatables::kScrollingBackgroundTypeNames.size()) {
        VDebug::LogError("ScrollingBackgroundSetter - unknown type " + std::to_string(index));
        return;
    }
    VDebug::Log("ScrollingBackgroundSetter - " + std::string(datatables::kScrollingBackgroundTypeNames[index]));
    engine::Image* renderer = _renderer.Get();
    if (type != lastScrollingBackgroundType) {
        VDebug::Log("ScrollingBackgroundSetter - MATERIAL CHANGED");
        if (renderer) renderer->material = GameContstansHolder_SO::Instance().ScrollingBgTypeAndMaterialDict()[type];
        lastScrollingBackgroundType = type;
    }
    if (renderer) renderer->color = color;
    SetShown(true);
}

void ScrollingBackgroundSetter::OnClose() { SetShown(false); }

void ScrollingBackgroundSetter::SetShown(bool shown) {
    if (engine::Image* renderer = _renderer.Get()) renderer->SetEnabled(shown);
    if (engine::Canvas* camera = _camera.Get()) camera->SetEnabled(shown);
}
