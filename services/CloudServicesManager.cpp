#include "services/CloudServicesManager.h"

#include "core/bootstrap/PlatformServices.h"
#include "engine/services/LocalCloudServices.h"

#include <optional>

void CloudServicesManager::Start() {
    if (engine::LocalCloudServices* cloud = PlatformServices::Current().cloud)
        cloud->Initialize(environment, [](std::optional<std::string>) {});
}
