#include "engine/services/FlatJson.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <limits>
#include <set>

namespace engine::flat_json {

std::string Error::Describe() const {
    return "line " + std::to_string(line) + ", column " + std::to_string(column) + ": " + message;
}

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// Walks the text for the parser and remembers the last byte it read, so that an event of the SAX
// handler (which carries no position) can be placed in the text.
class TrackingIterator {
public:
    using iterator_category = std::input_iterator_tag;
    using value_type = char;
    using difference_type = std::ptrdiff_t;
    using pointer = const char*;
    using reference = const char&;

    TrackingIterator(const char* at, const char** lastRead) : at_(at), lastRead_(lastRead) {}

    reference operator*() const {
        *lastRead_ = at_;
        return *at_;
    }
    TrackingIterator& operator++() {
        ++at_;
        return *this;
    }
    TrackingIterator operator++(int) {
        TrackingIterator before = *this;
        ++at_;
        return before;
    }
    bool operator==(const TrackingIterator& other) const { return at_ == other.at_; }
    bool operator!=(const TrackingIterator& other) const { return at_ != other.at_; }

private:
    const char* at_;
    const char** lastRead_;
};

struct Failure {
    std::size_t offset;
    std::string message;
};

bool Contains(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Takes the parser's events for one object of plain values and refuses everything else.
class FlatObjectHandler {
public:
    using Json = nlohmann::json;

    FlatObjectHandler(std::string_view text, const char** lastRead) : text_(text), lastRead_(lastRead) {}

    std::vector<Entry> entries;
    std::optional<Failure> failure;

    bool null() { return Refuse(LastReadOffset() - 3, "the value of \"" + key_ + "\" is null; only texts, numbers and true/false are allowed"); }
    bool boolean(bool value) { return Add(value); }
    bool number_integer(Json::number_integer_t value) { return Add(static_cast<std::int64_t>(value)); }
    bool number_unsigned(Json::number_unsigned_t value) {
        // Too large for 64 bits signed: kept as a double, as JSON numbers are.
        if (value > static_cast<Json::number_unsigned_t>(std::numeric_limits<std::int64_t>::max()))
            return Add(static_cast<double>(value));
        return Add(static_cast<std::int64_t>(value));
    }
    bool number_float(Json::number_float_t value, const std::string&) { return Add(static_cast<double>(value)); }
    bool string(std::string& value) { return Add(std::move(value)); }
    bool binary(Json::binary_t&) { return Refuse(LastReadOffset(), "binary values are not JSON text"); }

    bool start_object(std::size_t) {
        if (depth_++ == 0) return true;
        return Refuse(LastReadOffset(), "the value of \"" + key_ +
                                            "\" is an object; only texts, numbers and true/false are allowed (write a "
                                            "JSON document as a text)");
    }
    bool end_object() {
        --depth_;
        return true;
    }
    bool start_array(std::size_t) {
        return Refuse(LastReadOffset(), "the value of \"" + key_ +
                                            "\" is an array; only texts, numbers and true/false are allowed (write a "
                                            "JSON document as a text)");
    }
    bool end_array() { return true; }

    bool key(std::string& name) {
        key_ = name;
        if (!seen_.insert(name).second) return Refuse(KeyStart(), "the key \"" + name + "\" is given twice");
        return true;
    }

    bool parse_error(std::size_t position, const std::string&, const nlohmann::json::exception& error) {
        failure = Translate(position, error.what());
        return false;
    }

private:
    bool Add(Value value) {
        entries.push_back(Entry{key_, std::move(value)});
        return true;
    }
    bool Refuse(std::size_t offset, std::string message) {
        failure = Failure{offset, std::move(message)};
        return false;
    }

    std::size_t LastReadOffset() const { return *lastRead_ ? static_cast<std::size_t>(*lastRead_ - text_.data()) : 0; }

    // The opening quote of a text whose closing quote (or, for a text left open, the end of the
    // file) lies before end: a quote inside a JSON text is always escaped by an odd run of
    // backslashes.
    std::size_t TextStart(std::size_t end) const {
        std::size_t at = std::min(end, text_.size());
        while (at > 0) {
            --at;
            if (text_[at] != '"') continue;
            std::size_t slashes = 0;
            while (at > slashes && text_[at - 1 - slashes] == '\\') ++slashes;
            if (slashes % 2 == 0) return at;
        }
        return 0;
    }
    std::size_t KeyStart() const { return TextStart(LastReadOffset()); }

    // The start of the run of bytes before end that belong to a number or a word.
    std::size_t RunStart(std::size_t end, bool number) const {
        std::size_t at = std::min(end, text_.size());
        while (at > 0) {
            const char c = text_[at - 1];
            const bool inRun = number ? (IsDigit(c) || c == '.' || c == 'e' || c == 'E' || c == '+' || c == '-')
                                      : ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'));
            if (!inRun) break;
            --at;
        }
        return at;
    }

    // Where the token that the parser did not expect begins; the parser has read up to end.
    std::size_t UnexpectedTokenStart(std::size_t end, std::string_view what) const {
        if (Contains(what, "unexpected end of input")) return text_.size();
        if (Contains(what, "unexpected string literal")) return TextStart(end - 1);
        if (Contains(what, "unexpected number literal")) return RunStart(end, true);
        if (Contains(what, "' literal")) return RunStart(end, false);
        return end > 0 ? end - 1 : 0; // a one-character token
    }

    // The parser's error in the reader's words. position counts the bytes the parser has read,
    // the end of the text included once.
    Failure Translate(std::size_t position, std::string_view what) const {
        const std::size_t end = std::min(position, text_.size());
        const std::size_t failingByte = position > 0 ? std::min(position - 1, text_.size()) : 0;
        const std::string value = "\"" + key_ + "\"";
        if (Contains(what, "; expected end of input")) return {failingByte, "unexpected text after the closing '}'"};
        if (Contains(what, "number overflow")) return {RunStart(end, true), "the number for " + value + " is out of range"};
        if (Contains(what, "last read:")) { // the token itself is malformed
            if (Contains(what, "missing closing quote")) return {TextStart(text_.size()), "a text in quotes is not closed"};
            if (Contains(what, "control character")) return {failingByte, "a control character in a text must be escaped"};
            if (Contains(what, "invalid string")) return {failingByte, "invalid text in quotes (bad escape or UTF-8)"};
            if (Contains(what, "after '.'")) return {failingByte, "invalid number for " + value + " (digits must follow the point)"};
            if (Contains(what, "exponent")) return {failingByte, "invalid number for " + value + " (digits must follow the exponent)"};
            if (Contains(what, "invalid number")) return {failingByte, "invalid number for " + value};
            return {RunStart(failingByte, false), "expected a value for " + value + " (a text in quotes, a number, true or false)"};
        }
        const std::size_t tokenStart = UnexpectedTokenStart(end, what);
        const bool atEnd = Contains(what, "unexpected end of input");
        if (Contains(what, "while parsing object key")) {
            return {tokenStart, atEnd ? "unexpected end of the file; expected a key in quotes" : "expected a key in quotes"};
        }
        if (Contains(what, "while parsing object separator")) return {tokenStart, "expected ':' after the key " + value};
        if (Contains(what, "while parsing object")) {
            // "01": the parser ends a number at a leading zero and then meets the next digits.
            if (Contains(what, "unexpected number literal")) {
                const std::size_t zero = tokenStart + (text_[tokenStart] == '-' ? 1 : 0);
                if (zero + 1 < end && text_[zero] == '0' && IsDigit(text_[zero + 1]))
                    return {zero + 1, "invalid number for " + value + " (no leading zeros)"};
            }
            return {tokenStart, atEnd ? "unexpected end of the file; expected ',' or '}'" : "expected ',' or '}'"};
        }
        if (atEnd) return {tokenStart, "unexpected end of the file; expected the value of " + value};
        return {tokenStart, "expected a value for " + value + " (a text in quotes, a number, true or false)"};
    }

    std::string_view text_;
    const char** lastRead_;
    int depth_ = 0;
    std::string key_;
    std::set<std::string, std::less<>> seen_;
};

Error MakeError(std::string_view text, std::size_t offset, std::string message) {
    Error error;
    error.offset = std::min(offset, text.size());
    error.line = 1;
    std::size_t lineStart = 0;
    for (std::size_t i = 0; i < error.offset; ++i) {
        if (text[i] == '\n') {
            ++error.line;
            lineStart = i + 1;
        }
    }
    error.column = error.offset - lineStart + 1;
    error.message = std::move(message);
    return error;
}

std::optional<Failure> CheckOpening(std::string_view text, std::size_t from) {
    const std::size_t first = text.find_first_not_of(" \t\r\n", from);
    if (first == std::string_view::npos) return Failure{text.size(), "the file is empty; expected '{'"};
    if (text[first] != '{') return Failure{first, "expected '{' (the file must hold one JSON object)"};
    return std::nullopt;
}

} // namespace

Result Parse(std::string_view text) {
    Result result;
    const std::size_t start = text.substr(0, kByteOrderMark.size()) == kByteOrderMark ? kByteOrderMark.size() : 0;
    if (auto failure = CheckOpening(text, start)) {
        result.error = MakeError(text, failure->offset, std::move(failure->message));
        return result;
    }
    const std::string_view body = text.substr(start);
    const char* lastRead = nullptr;
    FlatObjectHandler handler(body, &lastRead);
    const bool parsed = nlohmann::json::sax_parse(TrackingIterator(body.data(), &lastRead),
                                                  TrackingIterator(body.data() + body.size(), &lastRead), &handler);
    if (parsed && !handler.failure) {
        result.entries = std::move(handler.entries);
        return result;
    }
    Failure failure = handler.failure.value_or(Failure{body.size(), "the text is not a JSON object"});
    result.error = MakeError(text, start + failure.offset, std::move(failure.message));
    return result;
}

} // namespace engine::flat_json
