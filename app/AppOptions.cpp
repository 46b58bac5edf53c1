/*
 * Turns the command line into an AppOptions value, or throws std::invalid_argument, whose message
 * main prints above the usage text. Parse sets the default data folder first, then walks the
 * arguments once from left to right, so the last of a repeated option wins. Numbers go through
 * ParseNumber and then their option's own range check; the one check that spans two options waits
 * until the whole line is read.
 */
#include "AppOptions.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <stdexcept>
#include <string>
#include <string_view>

namespace {

// The whole text must be one number: from_chars stops at the first character it cannot use, so
// "12abc" leaves ptr short of end and is refused, as are an empty text, a leading space and a
// value out of Number's range.
template <typename Number>
Number ParseNumber(std::string_view option, std::string_view text) {
    Number value{};
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (ec != std::errc() || ptr != end)
        throw std::invalid_argument(std::string(option) + " expects a number, got \"" + std::string(text) + "\"");
    return value;
}

} // namespace

std::filesystem::path AppOptions::DefaultDataDir() {
    // A variable that is set but empty counts as unset, so the search moves on to HOME.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::filesystem::path(xdg) / "quorvale";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local" / "share" / "quorvale";
    return std::filesystem::current_path() / "quorvale-data";
}

const char* AppOptions::Usage() {
    return "usage: quorvale [--headless] [--frames N] [--seconds S] [--fixed-dt DT] [--data-dir DIR]\n"
           "                [--screenshot FILE] [--script FILE]\n"
           "  --headless       run without a window or sound, printing a status line every second\n"
           "  --frames N       stop after N frames\n"
           "  --seconds S      stop after S seconds of game time\n"
           "  --fixed-dt DT    seconds per frame (headless default 1/60)\n"
           "  --data-dir DIR   where saves and analytics records live (default $XDG_DATA_HOME/quorvale)\n"
           "  --screenshot F   write the last frame (after --frames N, default 1) to the PNG file F and stop\n"
           "  --script F       play the input script F: timed gestures, presses of UI controls and checks;\n"
           "                   a check that fails stops the game with exit code 1\n";
}

AppOptions AppOptions::Parse(int argc, const char* const* argv) {
    AppOptions options;
    options.dataDir = DefaultDataDir();
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        // Moves the loop's own i onto the value, so call it once per option. The next argument is
        // taken as it stands: "--script --headless" names a file.
        auto value = [&]() -> std::string_view {
            if (i + 1 >= argc) throw std::invalid_argument(std::string(arg) + " expects a value");
            return argv[++i];
        };
        if (arg == "--headless") {
            options.headless = true;
        } else if (arg == "--frames") {
            options.frames = ParseNumber<long>(arg, value());
            // Zero passes: the run then stops before its first frame.
            if (*options.frames < 0) throw std::invalid_argument("--frames must not be negative");
        } else if (arg == "--seconds") {
            options.seconds = ParseNumber<double>(arg, value());
            // from_chars also reads "inf" and "nan", and a NaN would pass the test for negatives
            // below.
            if (!std::isfinite(*options.seconds)) throw std::invalid_argument("--seconds must be a finite number");
            if (*options.seconds < 0) throw std::invalid_argument("--seconds must not be negative");
        } else if (arg == "--fixed-dt") {
            options.fixedDt = ParseNumber<float>(arg, value());
            if (!(std::isfinite(*options.fixedDt) && *options.fixedDt > 0 && *options.fixedDt <= 1))
                throw std::invalid_argument("--fixed-dt must be above 0 and at most 1 second");
        } else if (arg == "--data-dir") {
            options.dataDir = std::filesystem::path(std::string(value()));
        } else if (arg == "--screenshot") {
            options.screenshot = std::filesystem::path(std::string(value()));
        } else if (arg == "--script") {
            options.script = std::filesystem::path(std::string(value()));
        } else if (arg == "--help" || arg == "-h") {
            // Parsing goes on, so a bad option after --help still throws.
            options.help = true;
        } else {
            throw std::invalid_argument("unknown option \"" + std::string(arg) + "\"");
        }
    }
    // Waits for the end of the loop because --fixed-dt may follow --seconds.
    if (options.seconds) {
        // The run counts its frames in a long: a length it cannot count is refused, not wrapped.
        const double frames = *options.seconds / options.fixedDt.value_or(DefaultFixedDt) + 0.5;
        // RunFrames casts the same sum to long, which is undefined out of range. At the default
        // step 2 seconds give about 120.5, cut to 120 frames.
        if (!(frames < static_cast<double>(std::numeric_limits<long>::max())))
            throw std::invalid_argument("--seconds " + std::to_string(*options.seconds) +
                                        " is more frames than a run can count at this --fixed-dt");
    }
    return options;
}
