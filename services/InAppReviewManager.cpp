#include "services/InAppReviewManager.h"

#include "core/text/VDebug.h"
#include "engine/core/Handle.h"
#include "engine/core/CallTrace.h"
#include "engine/services/GameServicesPlatform.h"
#include "services/PageLinks.h"
#include "services/ServicesPlatform.h"

namespace {

engine::ReviewClient* Client() {
    const ServicesPlatform* services = ServicesPlatform::Installed();
    return services ? services->review : nullptr;
}

} // namespace

void InAppReviewManager::Init() {
    engine::CallTrace::Mark("InAppReviewManager::Init");
    engine::ReviewClient* client = Client();
    if (!client) return;
    // The client outlives this scene: its answer reaches only a manager that is still here.
    client->RequestReviewFlow([self = engine::Handle<InAppReviewManager>(this)](bool obtained) {
        if (!self) return;
        self->isRequestSuccess_ = obtained;
        self->hasReviewFlow_ = obtained;
    });
}

void InAppReviewManager::ExecuteLaunchRequest() {
    engine::ReviewClient* client = Client();
    // The kept flow decides, not the request's success: a launched flow is gone.
    if (!hasReviewFlow_ || !client) {
        OpenStorePage();
        return;
    }
    hasReviewFlow_ = false;
    client->LaunchReviewFlow([](bool launched) {
        if (!launched) OpenStorePage();
    });
}

void InAppReviewManager::OpenStorePage() {
    VDebug::Log("InAppReviewManager - opening the store page");
    PageLinks::Open(PageLinks::StorePageSetting);
}
