#include "engine/services/UrlOpener.h"

#include "engine/core/Log.h"
#include "engine/services/ProcessLauncher.h"

#include <string>
#include <system_error>

namespace engine {

namespace {

constexpr std::string_view kScheme = "https://";

bool IsAddressCharacter(char c) {
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) return true;
    // Quotes are left out on purpose although RFC 3986 lets "'" through: openers quote with it.
    return std::string_view("-._~:/?#[]@!$&()*+,;=%").find(c) != std::string_view::npos;
}

// The scheme before ':' when it is a well-formed one (a letter, then letters, digits, '+', '-', '.').
std::string_view SchemeOf(std::string_view address) {
    const std::size_t colon = address.find(':');
    if (colon == 0 || colon == std::string_view::npos || colon > 32) return {};
    const std::string_view scheme = address.substr(0, colon);
    for (std::size_t i = 0; i < scheme.size(); ++i) {
        const char c = scheme[i];
        const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        if (!letter && (i == 0 || !((c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.'))) return {};
    }
    return scheme;
}

} // namespace

bool UrlOpener::IsOpenable(std::string_view address) {
    if (address.size() <= kScheme.size() || address.substr(0, kScheme.size()) != kScheme) return false;
    const char first = address[kScheme.size()];
    if (first == '/' || first == '?' || first == '#' || first == '-') return false;
    for (const char c : address)
        if (!IsAddressCharacter(c)) return false;
    return true;
}

std::string UrlOpener::FileAddress(const std::filesystem::path& file) {
    if (!file.is_absolute()) return {};
    std::string address = "file://";
    for (const unsigned char c : file.lexically_normal().string()) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                           std::string_view("-._~/").find(static_cast<char>(c)) != std::string_view::npos;
        if (plain) {
            address += static_cast<char>(c);
        } else {
            constexpr char kHex[] = "0123456789ABCDEF";
            address += '%';
            address += kHex[c >> 4];
            address += kHex[c & 0xF];
        }
    }
    return address;
}

bool UrlOpener::OpenLocalPage(const std::filesystem::path& page) {
    std::error_code error;
    if (!page.is_absolute() || !std::filesystem::is_regular_file(page, error)) {
        Log::Warning("page not opened: " + page.filename().string() + " is not among the game's files");
        return false;
    }
    if (!launcher_.Launch({"xdg-open", FileAddress(page)})) {
        Log::Warning("page not opened: xdg-open could not be started");
        return false;
    }
    return true;
}

bool UrlOpener::Open(std::string_view address) {
    if (!IsOpenable(address)) {
        const std::string_view scheme = SchemeOf(address);
        if (!scheme.empty() && scheme != "https")
            Log::Warning("link not opened: the scheme " + std::string(scheme) + " does not open on this desktop");
        else
            Log::Warning("link not opened: not a well-formed https address");
        return false;
    }
    if (!launcher_.Launch({"xdg-open", std::string(address)})) {
        Log::Warning("link not opened: xdg-open could not be started");
        return false;
    }
    return true;
}

} // namespace engine
