#pragma once

#include <string_view>
#include <vector>

namespace engine {

// Records named calls in order while a recorder is installed; costs one test otherwise.
// Start-up steps and main-loop ticks mark themselves so that their order can be checked.
class CallTrace {
public:
    static void Mark(std::string_view name) {
        if (recorder_) recorder_->push_back(name);
    }
    // Names must be string literals (or otherwise outlive the recording).
    static void Install(std::vector<std::string_view>* recorder) { recorder_ = recorder; }

private:
    static inline std::vector<std::string_view>* recorder_ = nullptr;
};

} // namespace engine
