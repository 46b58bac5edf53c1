#include "core/text/StringParameter.h"

#include <vector>

std::string StringParameter::ReplaceByStringParameters(std::string_view localize,
                                                       std::span<const StringParameter> stringParameters,
                                                       const engine::Localization& localization) {
    std::vector<engine::Localization::Parameter> parameters;
    parameters.reserve(stringParameters.size());
    for (const StringParameter& p : stringParameters) parameters.push_back({p.name, p.value});
    return localization.Substitute(localize, parameters, true);
}
