#pragma once

#include "core/bootstrap/PlatformServices.h"

#include <optional>

// Installs platform services for one test and puts back whatever was installed before.
class ScopedPlatformServices {
public:
    explicit ScopedPlatformServices(const PlatformServices& services) : previous_(PlatformServices::Installed()) {
        PlatformServices::Install(services);
    }
    ~ScopedPlatformServices() {
        if (previous_)
            PlatformServices::Install(*previous_);
        else
            PlatformServices::Uninstall();
    }
    ScopedPlatformServices(const ScopedPlatformServices&) = delete;
    ScopedPlatformServices& operator=(const ScopedPlatformServices&) = delete;

private:
    std::optional<PlatformServices> previous_;
};
