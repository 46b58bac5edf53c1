#include "ui/shell/UIManager.h"

#include "engine/core/CallTrace.h"
#include "engine/core/Log.h"

#include <stdexcept>
#include <string>

namespace {

constexpr std::string_view PhaseName(UiPhase phase) {
    switch (phase) {
    case UiPhase::BeforeServices: return "InitBeforeServices";
    case UiPhase::Init: return "Init";
    case UiPhase::StartBeforeServices: return "InitStartBeforeServices";
    case UiPhase::StartAfterServices: return "InitStartAfterServices";
    }
    return "?";
}

template <class Names>
std::size_t IndexOf(const Names& names, std::string_view name, auto nameOf) {
    for (std::size_t i = 0; i < names.size(); ++i)
        if (nameOf(names[i]) == name) return i;
    throw std::logic_error("the UI has no step \"" + std::string(name) + "\"");
}

} // namespace

void UIManager::ProvideStep(std::string_view call, StepCall step) {
    const std::size_t i = IndexOf(kUiStartSteps, call, [](const UiStartStep& s) { return s.call; });
    if (steps_[i]) throw std::logic_error("the UI step \"" + std::string(call) + "\" is provided twice");
    steps_[i] = std::move(step);
}

void UIManager::ProvideTick(std::string_view tickName, TickCall tick) {
    const std::size_t i = IndexOf(kUiTickOrder, tickName, [](std::string_view s) { return s; });
    if (ticks_[i]) throw std::logic_error("the UI tick \"" + std::string(tickName) + "\" is provided twice");
    ticks_[i] = std::move(tick);
}

void UIManager::RunPhase(UiPhase phase, ReferenceManager& referenceManager) {
    for (std::size_t i = 0; i < kUiStartSteps.size(); ++i) {
        const UiStartStep& step = kUiStartSteps[i];
        if (step.phase != phase) continue;
        std::string line = "UIManager::" + std::string(PhaseName(phase)) + " step " + std::to_string(step.number) +
                           ": " + std::string(step.call);
        if (!steps_[i]) {
            engine::Log::Info(line + " skipped, not in this build");
            continue;
        }
        engine::Log::Info(line);
        steps_[i](referenceManager);
    }
}

void UIManager::InitBeforeServices(ReferenceManager& referenceManager) {
    engine::CallTrace::Mark("UIManager::InitBeforeServices");
    RunPhase(UiPhase::BeforeServices, referenceManager);
}

void UIManager::Init(ReferenceManager& referenceManager) {
    engine::CallTrace::Mark("UIManager::Init");
    referenceManager_ = &referenceManager;
    RunPhase(UiPhase::Init, referenceManager);
}

void UIManager::InitStartBeforeServices() {
    engine::CallTrace::Mark("UIManager::InitStartBeforeServices");
    RunPhase(UiPhase::StartBeforeServices, Registry());
}

void UIManager::InitStartAfterServices() {
    engine::CallTrace::Mark("UIManager::InitStartAfterServices");
    RunPhase(UiPhase::StartAfterServices, Registry());
}

ReferenceManager& UIManager::Registry() const {
    if (!referenceManager_) throw std::logic_error("the UI's late start-up steps run before UIManager::Init");
    return *referenceManager_;
}

void UIManager::Tick(float deltaTime) {
    engine::CallTrace::Mark("UIManager::Tick");
    if (!tickOrderLogged_) {
        LogTickOrder();
        tickOrderLogged_ = true;
    }
    for (const TickCall& tick : ticks_)
        if (tick) tick(deltaTime);
}

void UIManager::LogTickOrder() const {
    std::string line = "UIManager::Tick order:";
    for (std::size_t i = 0; i < kUiTickOrder.size(); ++i) {
        line += (i ? ", " : " ") + std::string(kUiTickOrder[i]);
        if (!ticks_[i]) line += " (not in this build)";
    }
    engine::Log::Info(line);
}
