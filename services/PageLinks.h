#pragma once

#include <string_view>

// The pages the settings and the consent panels open: their addresses are settings of the
// installed platform; an unset one is logged and opens nothing.
namespace PageLinks {

inline constexpr std::string_view SupportSetting = "supportAddress";
inline constexpr std::string_view PrivacyPolicySetting = "privacyPolicyAddress";
inline constexpr std::string_view TermsOfUseSetting = "termsOfUseAddress";

// Opens the page named by the setting through the installed link opener; false when nothing opened.
bool Open(std::string_view setting);

} // namespace PageLinks
