#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

// A small forward reader for the fixed-form date and time texts (engine-internal).
namespace engine::text_scan {

class Scanner {
public:
    explicit Scanner(std::string_view text) : text_(text) {}

    bool AtEnd() const { return pos_ == text_.size(); }
    std::size_t Position() const { return pos_; }
    char Peek() const { return AtEnd() ? '\0' : text_[pos_]; }

    // Consumes c when it is next.
    bool Accept(char c) {
        if (AtEnd() || text_[pos_] != c) return false;
        ++pos_;
        return true;
    }

    // Reads at least min and at most max decimal digits (max <= 18).
    std::optional<std::uint64_t> Digits(std::size_t min, std::size_t max) {
        std::uint64_t value = 0;
        std::size_t count = 0;
        while (count < max && IsDigit(Peek())) {
            value = value * 10 + static_cast<std::uint64_t>(text_[pos_++] - '0');
            ++count;
        }
        if (count < min) return std::nullopt;
        return value;
    }

    // Reads 1 to 7 fraction digits as 100 ns ticks ("5" is 5,000,000); an eighth digit fails.
    std::optional<std::uint64_t> Fraction7() {
        const std::size_t start = pos_;
        auto value = Digits(1, 7);
        if (!value || IsDigit(Peek())) return std::nullopt;
        for (std::size_t n = pos_ - start; n < 7; ++n) *value *= 10;
        return value;
    }

private:
    static bool IsDigit(char c) { return c >= '0' && c <= '9'; }

    std::string_view text_;
    std::size_t pos_ = 0;
};

} // namespace engine::text_scan
