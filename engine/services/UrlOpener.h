#pragma once

#include <string_view>

namespace engine {

class ProcessLauncher;

// Opens web addresses in the desktop browser: "xdg-open <address>" started with an argument vector.
//
// Only https addresses open, and only those made of the characters an address may hold (RFC 3986:
// letters, digits and -._~:/?#[]@!$&'()*+,;=%) with a host after "https://". Anything else (another
// scheme, white space, quotes, control characters) is logged without the address and not opened; xdg-open
// hands its argument on to other programs, so nothing it could misread reaches it.
class UrlOpener {
public:
    explicit UrlOpener(ProcessLauncher& launcher) : launcher_(launcher) {}

    static bool IsOpenable(std::string_view address);
    // True when the browser was started.
    bool Open(std::string_view address);

private:
    ProcessLauncher& launcher_;
};

} // namespace engine
