#include "services/PageLinks.h"

#include "core/bootstrap/PlatformServices.h"
#include "core/text/VDebug.h"
#include "engine/services/Settings.h"
#include "engine/services/UrlOpener.h"
#include "services/ServicesPlatform.h"

#include <string>

bool PageLinks::Open(std::string_view setting) {
    const PlatformServices* services = PlatformServices::Installed();
    const std::string address = services && services->settings ? services->settings->GetString(setting) : std::string();
    if (address.empty()) {
        VDebug::LogWarning("PageLinks - no address set in " + std::string(setting), true);
        return false;
    }
    const ServicesPlatform* platform = ServicesPlatform::Installed();
    return platform && platform->urlOpener && platform->urlOpener->Open(address);
}
