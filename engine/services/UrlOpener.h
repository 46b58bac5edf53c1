#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

class ProcessLauncher;

// Opens web addresses in the desktop browser: "xdg-open <address>" started with an argument vector.
//
// Only https addresses open, and only those made of the characters an address may hold (RFC 3986:
// letters, digits and -._~:/?#[]@!$&'()*+,;=%) with a host after "https://". Anything else (another
// scheme, white space, quotes, control characters) is logged without the address and not opened; xdg-open
// hands its argument on to other programs, so nothing it could misread reaches it.
//
// The game's own pages, shipped as files, open through OpenLocalPage: only an existing regular
// file given by an absolute path, handed over as a file:// address with every byte outside the
// unreserved characters and '/' percent-encoded. An address from a setting never opens a file.
class UrlOpener {
public:
    explicit UrlOpener(ProcessLauncher& launcher) : launcher_(launcher) {}

    static bool IsOpenable(std::string_view address);
    // "file://" and the percent-encoded absolute path; "" for a relative path.
    static std::string FileAddress(const std::filesystem::path& file);
    // True when the browser was started.
    bool Open(std::string_view address);
    bool OpenLocalPage(const std::filesystem::path& page);

private:
    ProcessLauncher& launcher_;
};

} // namespace engine
