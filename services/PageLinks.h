#pragma once

#include <string_view>

// The pages the settings, consent and rate-us panels open, through the installed link opener. An
// https address in the page's setting opens; without one (or with one that cannot open) the game's
// own page, shipped in assets/pages/, opens instead, so that a panel never names a page it cannot
// show. The store page, which the rate-us prompt opens, has no page of its own: without an address
// set, the store's own address is tried (and the desktop, which cannot open it, says so).
namespace PageLinks {

inline constexpr std::string_view SupportSetting = "supportAddress";
inline constexpr std::string_view PrivacyPolicySetting = "privacyPolicyAddress";
inline constexpr std::string_view TermsOfUseSetting = "termsOfUseAddress";
inline constexpr std::string_view StorePageSetting = "rateUsAddress";

// The shipped page that stands in for the setting's address; "" when there is none.
std::string_view ShippedPage(std::string_view setting);

// Opens the page named by the setting; false when nothing opened.
bool Open(std::string_view setting);

} // namespace PageLinks
