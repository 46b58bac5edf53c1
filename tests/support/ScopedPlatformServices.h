#pragma once

#include "core/bootstrap/PlatformServices.h"

// Installs a copy of the given platform services for one test and puts back whatever was
// installed before.
class ScopedPlatformServices {
public:
    explicit ScopedPlatformServices(const PlatformServices& services) : services_(services) {}
    ScopedPlatformServices(const ScopedPlatformServices&) = delete;
    ScopedPlatformServices& operator=(const ScopedPlatformServices&) = delete;

private:
    PlatformServices services_;
    PlatformServices::Installation installed_{&services_};
};
