#pragma once

#include "engine/services/FrameDeferredQueue.h"

#include <functional>
#include <optional>
#include <string>

namespace engine {

// The desktop stand-in of the cloud back-end, which only needs initialising with the name of its
// environment. Initialize answers in a later frame (Poll), never inside the call: done() with no
// error, or with the error given to FailInitialization.
class LocalCloudServices {
public:
    using Done = std::function<void(std::optional<std::string> error)>;

    void Initialize(std::string environment, Done done);
    // The environment of the last initialisation that succeeded.
    const std::optional<std::string>& Environment() const { return environment_; }
    void Poll() { queue_.Poll(); }

    // Test control: initialisations from now on fail with this error.
    void FailInitialization(std::string error) { failure_ = std::move(error); }

private:
    FrameDeferredQueue queue_;
    std::optional<std::string> environment_;
    std::optional<std::string> failure_;
};

} // namespace engine
