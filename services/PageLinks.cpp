/*
 * Finds something to open for a page setting: the configured address first, then the page shipped
 * with the game. Open logs a warning and returns false when there is no link opener or neither
 * source has anything; otherwise the result is the opener's own.
 */
#include "services/PageLinks.h"

#include "core/bootstrap/PlatformServices.h"
#include "core/data/GameContstansHolder_SO.h"
#include "core/data/ShippedContent.h"
#include "core/text/VDebug.h"
#include "engine/services/Settings.h"
#include "engine/services/UrlOpener.h"
#include "services/ServicesPlatform.h"

#include <string>

std::string_view PageLinks::ShippedPage(std::string_view setting) {
    if (setting == SupportSetting) return "support.html";
    if (setting == PrivacyPolicySetting) return "privacy-policy.html";
    if (setting == TermsOfUseSetting) return "terms-of-use.html";
    // The store page and unknown settings end here; Open reads the empty result as having no page
    // of its own.
    return {};
}

bool PageLinks::Open(std::string_view setting) {
    const ServicesPlatform* platform = ServicesPlatform::Installed();
    engine::UrlOpener* opener = platform ? platform->urlOpener : nullptr;
    if (!opener) {
        VDebug::LogWarning("PageLinks - no link opener; " + std::string(setting) + " not opened", true);
        return false;
    }
    const PlatformServices* services = PlatformServices::Installed();
    // Only the store page has a built-in address. For the others an empty fallback leads on to the
    // shipped page.
    const std::string_view fallback = setting == StorePageSetting ? GameContstansHolder_SO::RateUsAddress : "";
    const std::string address =
        services && services->settings ? services->settings->GetString(setting, fallback) : std::string(fallback);
    const std::string_view shipped = ShippedPage(setting);
    // Without a page of its own, the address is tried as it is, so that the opener says why it refuses.
    if (!address.empty() && (shipped.empty() || engine::UrlOpener::IsOpenable(address))) return opener->Open(address);
    if (shipped.empty()) {
        VDebug::LogWarning("PageLinks - no address set in " + std::string(setting), true);
        return false;
    }
    // An address still set at this point was found not openable. An empty one is an ordinary case
    // and passes without a warning.
    if (!address.empty())
        VDebug::LogWarning("PageLinks - " + std::string(setting) + " is not an https address; the game's own page opens", true);
    return opener->OpenLocalPage(ShippedContent::AssetsRoot() / "pages" / shipped);
}
