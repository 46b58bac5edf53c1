#pragma once

#include "engine/text/Localization.h"

#include <span>
#include <string>
#include <string_view>
#include <utility>

// One named parameter of a translated text: "{name}" becomes value.
struct StringParameter {
    StringParameter(std::string name_, std::string value_) : name(std::move(name_)), value(std::move(value_)) {}

    std::string name;
    std::string value;

    // localize with every "{name}" replaced; a value that is itself a translation key is
    // translated. A name given twice is std::invalid_argument.
    static std::string ReplaceByStringParameters(std::string_view localize,
                                                 std::span<const StringParameter> stringParameters,
                                                 const engine::Localization& localization = engine::Localization::Default());
};
