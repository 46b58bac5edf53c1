#include "core/data/Card_Currency_SO.h"

#include "core/text/StringParameter.h"
#include "engine/core/Math.h"
#include "engine/text/Localization.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

std::string Card_Currency_SO::LocalizedNameWithColor(const engine::Color& color) const {
    auto byte = [](float channel) { return static_cast<int>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f)); };
    char hex[8];
    std::snprintf(hex, sizeof hex, "#%02X%02X%02X", byte(color.r), byte(color.g), byte(color.b));
    const StringParameter parameters[] = {StringParameter("color", hex)};
    return StringParameter::ReplaceByStringParameters(engine::Localization::Default().Translate(nameLocalizationKey), parameters);
}
