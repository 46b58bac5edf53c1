#include "core/text/StringBuilderHelper.h"

#include <utility>

StringBuilderHelper::StringBuilderHelper(std::size_t capacity) { builder.reserve(capacity); }

StringBuilderHelper::StringBuilderHelper(std::optional<std::string> prefix_, std::size_t capacity,
                                         std::optional<std::string> suffix_)
    : prefix(std::move(prefix_)), suffix(std::move(suffix_)), prefixLength(prefix ? prefix->size() : 0) {
    builder.reserve(capacity + prefixLength + (suffix ? suffix->size() : 0));
    if (prefix) builder = *prefix;
}

const std::string& StringBuilderHelper::GetAppendedString(std::string_view val1, std::string_view val2,
                                                          std::string_view val3, std::string_view val4,
                                                          std::string_view val5) {
    builder.resize(prefixLength);
    builder.append(val1).append(val2).append(val3).append(val4).append(val5);
    if (suffix) builder.append(*suffix);
    return builder;
}
