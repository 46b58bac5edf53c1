#pragma once

#include <cstddef>
#include <string_view>

namespace engine {

// The code point that starts at `at` in UTF-8 text, moving `at` past it; a malformed or cut
// sequence gives U+FFFD and moves one byte on, so that a walk over any bytes always ends.
char32_t NextCodepoint(std::string_view utf8, std::size_t& at);

} // namespace engine
