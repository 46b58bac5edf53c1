#include "core/bootstrap/PlatformServices.h"

#include <stdexcept>

namespace {
PlatformServices installed;
bool isInstalled = false;
} // namespace

PlatformServices& PlatformServices::Current() {
    if (!isInstalled) throw std::logic_error("the platform services are not installed");
    return installed;
}

void PlatformServices::Install(const PlatformServices& services) {
    installed = services;
    isInstalled = true;
}

std::optional<PlatformServices> PlatformServices::Installed() {
    return isInstalled ? std::optional<PlatformServices>(installed) : std::nullopt;
}

void PlatformServices::Uninstall() {
    installed = PlatformServices{};
    isInstalled = false;
}
