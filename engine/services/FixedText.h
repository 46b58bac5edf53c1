#pragma once

#include <charconv>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace engine {

// A text built in place, in a buffer of fixed size, for the paths that must not allocate (an
// analytics event's name is put together from parts on every report). What does not fit is cut
// off and the text remembers that it was.
template <std::size_t Capacity>
class FixedText {
public:
    FixedText() = default;
    // The parts one after the other: texts, and whole numbers in decimal.
    template <typename... Parts>
    explicit FixedText(const Parts&... parts) {
        (Append(parts), ...);
    }

    FixedText& Append(std::string_view text) {
        const std::size_t room = Capacity - size_;
        const std::size_t length = text.size() < room ? text.size() : room;
        for (std::size_t i = 0; i < length; ++i) data_[size_ + i] = text[i];
        size_ += length;
        if (length < text.size()) cut_ = true;
        return *this;
    }
    FixedText& Append(const char* text) { return Append(std::string_view(text)); }
    FixedText& Append(char c) { return Append(std::string_view(&c, 1)); }
    FixedText& Append(std::int64_t number) {
        char digits[24];
        const auto end = std::to_chars(digits, digits + sizeof digits, number).ptr;
        return Append(std::string_view(digits, static_cast<std::size_t>(end - digits)));
    }
    FixedText& Append(int number) { return Append(static_cast<std::int64_t>(number)); }

    void Clear() {
        size_ = 0;
        cut_ = false;
    }

    std::string_view View() const { return {data_, size_}; }
    operator std::string_view() const { return View(); }
    std::size_t Size() const { return size_; }
    bool Empty() const { return size_ == 0; }
    // True when something did not fit.
    bool Cut() const { return cut_; }

private:
    char data_[Capacity];
    std::size_t size_ = 0;
    bool cut_ = false;
};

} // namespace engine
