#include "ui/shell/SafeAreaChangeDetection.h"

#include "core/events/UIEventManager.h"
#include "engine/core/CallTrace.h"

SafeAreaChangeDetection::SafeAreaChangeDetection() : safeArea_(engine::Screen::safeArea()) {
    engine::CallTrace::Mark("SafeAreaChangeDetection::SafeAreaChangeDetection");
}

void SafeAreaChangeDetection::Tick() {
    engine::CallTrace::Mark("SafeAreaChangeDetection::Tick");
    const engine::Rect current = engine::Screen::safeArea();
    if (current == safeArea_) return;
    safeArea_ = current;
    UIEventManager::SafeAreaChanged();
}
