#pragma once

#include "engine/core/Component.h"

#include <string>
#include <string_view>
#include <vector>

class NotificationBanner;
class Panel_Base;

// Tells the player which parts of the saved game could not be read and started afresh, once per
// run, as a banner as soon as the loading cover has gone.
class SaveResetNotice : public engine::Component {
public:
    SaveResetNotice() : engine::Component(true) {}

    NotificationBanner* banner = nullptr;
    const Panel_Base* loadingCover = nullptr;

    // The banner's two texts for the records started afresh (record keys), in the current
    // language; an empty title when nothing was.
    static std::pair<std::string, std::string> Texts(const std::vector<std::string_view>& recordsStartedAfresh);

    bool Said() const { return said_; }
    void Update() override;

private:
    bool said_ = false;
};
