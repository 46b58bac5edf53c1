#pragma once

#include <optional>
#include <string>
#include <string_view>

// A reusable text builder with a fixed prefix and suffix: each GetAppendedString cuts the text back
// to the prefix, so one object builds one text at a time without allocating once it has grown.
class StringBuilderHelper {
public:
    StringBuilderHelper() = default;
    explicit StringBuilderHelper(std::size_t capacity);
    StringBuilderHelper(std::optional<std::string> prefix, std::size_t capacity, std::optional<std::string> suffix);

    // prefix + val1 + val2 … val5 + suffix. The text stays valid until the next call.
    const std::string& GetAppendedString(std::string_view val1, std::string_view val2 = {},
                                         std::string_view val3 = {}, std::string_view val4 = {},
                                         std::string_view val5 = {});

private:
    std::string builder;
    std::optional<std::string> prefix;
    std::optional<std::string> suffix;
    std::size_t prefixLength = 0;
};
