#pragma once

#include "engine/core/Seam.h"

#include <string_view>
#include <vector>

namespace engine {

// Records named calls in order while a trace is installed; costs one test otherwise.
// Start-up steps and main-loop ticks mark themselves so that their order can be checked.
class CallTrace : public Seam<CallTrace> {
public:
    static void Mark(std::string_view name) {
        if (CallTrace* trace = Installed()) trace->calls.push_back(name);
    }

    // Names must be string literals (or otherwise outlive the recording).
    std::vector<std::string_view> calls;
};

} // namespace engine
