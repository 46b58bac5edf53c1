#pragma once

#include "engine/anim/AnimationEventReceiver.h"
#include "engine/anim/AnimatorGraph.h"
#include "engine/assets/ResourceLoader.h"
#include "engine/core/Component.h"
#include "engine/core/Log.h"

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace animtest {

using Log = std::vector<std::string>;

// A component whose named operations write their names to a log.
struct Recorder : engine::Component, engine::anim::AnimationEventReceiver {
    Log* log;
    Recorder(Log* l, std::initializer_list<const char*> operations) : log(l) {
        for (const char* name : operations) RegisterAnimationEvent(name, [this, name] { log->push_back(name); });
    }
    // Registers an operation that logs its name and then runs `then`.
    void Add(const char* name, std::function<void()> then) {
        RegisterAnimationEvent(name, [this, name, then = std::move(then)] {
            log->push_back(name);
            then();
        });
    }
};

inline engine::ResourceLoader& Fixtures() {
    static engine::ResourceLoader loader(QV_TEST_FIXTURES);
    return loader;
}

inline std::shared_ptr<const engine::anim::AnimatorGraph> FixtureGraph(const std::string& name) {
    return engine::anim::AnimatorGraph::FromJson(*Fixtures().Load("anim/" + name), "anim/" + name);
}

// Collects log lines of one level while it lives.
struct LogCapture {
    std::vector<std::string> lines;
    engine::Log::Sink previous;
    explicit LogCapture(engine::LogLevel level) {
        previous = engine::Log::SetSink([this, level](engine::LogLevel l, std::string_view text) {
            if (l == level) lines.emplace_back(text);
        });
    }
    ~LogCapture() { engine::Log::SetSink(previous); }
};

} // namespace animtest
