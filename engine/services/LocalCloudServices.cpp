/*
 * Defers each initialisation's answer to a later Poll, with the failure text copied when
 * Initialize is called.
 */
#include "engine/services/LocalCloudServices.h"

namespace engine {

void LocalCloudServices::Initialize(std::string environment, Done done) {
    queue_.Schedule(1, [this, environment = std::move(environment), done = std::move(done), failure = failure_]() {
        if (!failure) environment_ = environment;
        if (done) done(failure);
    });
}

} // namespace engine
