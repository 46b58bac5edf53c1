/*
 * Turns the text of an input script into two lists, timed actions and UI steps. Load checks the
 * file and hands its text to Parse, which cuts it into lines, drops comments, splits the rest into
 * words and lets the second word choose between ReadStep and ReadAction. Both read through a
 * LineReader, which throws with the source and line number, so the first bad line ends the whole
 * read and no partial script is returned.
 */
#include "engine/input/InputScript.h"

#include "engine/platform/TextFile.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <utility>

namespace engine::input {

namespace {

constexpr float kDefaultTapDuration = 0.05f;

// The carriage return counts as a blank, so lines ending in "\r\n" read like those ending in "\n".
// The words are views into the line's text and hold only while that text lives.
std::vector<std::string_view> Words(std::string_view line) {
    std::vector<std::string_view> words;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) ++i;
        const std::size_t start = i;
        while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') ++i;
        if (i > start) words.push_back(line.substr(start, i - start));
    }
    return words;
}

// One line's words with its place in the source. It keeps a reference to the source name and views
// of the words, so it must not outlive either.
class LineReader {
public:
    LineReader(const std::string& source, int line, std::vector<std::string_view> words)
        : source_(source), line_(line), words_(std::move(words)) {}

    [[noreturn]] void Fail(const std::string& problem) const {
        throw InputScriptError(source_ + ":" + std::to_string(line_) + ": " + problem);
    }
    std::size_t count() const { return words_.size(); }
    std::string_view word(std::size_t i) const { return words_[i]; }
    int line() const { return line_; }
    // The words from the given one on, one blank between each.
    std::string Joined(std::size_t from) const {
        std::string text;
        for (std::size_t i = from; i < words_.size(); ++i) {
            if (i > from) text += ' ';
            text += words_[i];
        }
        return text;
    }

    // The whole word has to be used up, so "12px" fails although it starts with a number.
    // from_chars also accepts "inf" and "nan", which the finite check refuses. The caller makes
    // sure that word i exists.
    float Number(std::size_t i, float min) const {
        const std::string_view w = words_[i];
        float value = 0;
        auto [end, ec] = std::from_chars(w.data(), w.data() + w.size(), value);
        if (ec != std::errc() || end != w.data() + w.size() || !std::isfinite(value))
            Fail("\"" + std::string(w) + "\" is not a number");
        if (value < min) Fail("\"" + std::string(w) + "\" is below " + std::to_string(min));
        return value;
    }
    // The counts include the time and the verb: "1.5 tap 100 200" has 4 words, and 5 with a
    // duration.
    void Expect(std::size_t least, std::size_t most, const char* usage) const {
        if (words_.size() < least || words_.size() > most) Fail(std::string("expected: <time> ") + usage);
    }

private:
    const std::string& source_;
    int line_;
    std::vector<std::string_view> words_;
};

// A lower bound for coordinates, low enough to let negative ones through.
constexpr float kAny = -1e30f;

ScriptAction ReadAction(const LineReader& r) {
    ScriptAction a;
    a.time = r.Number(0, 0);
    if (r.count() < 2) r.Fail("expected an action after the time");
    const std::string_view verb = r.word(1);
    if (verb == "tap") {
        r.Expect(4, 5, "tap <x> <y> [<duration>]");
        a.kind = ScriptAction::Kind::Tap;
        a.from = a.to = {r.Number(2, kAny), r.Number(3, kAny)};
        a.duration = r.count() == 5 ? r.Number(4, 0) : kDefaultTapDuration;
    } else if (verb == "hold") {
        r.Expect(5, 5, "hold <x> <y> <duration>");
        a.kind = ScriptAction::Kind::Hold;
        a.from = a.to = {r.Number(2, kAny), r.Number(3, kAny)};
        a.duration = r.Number(4, 0);
    } else if (verb == "swipe") {
        r.Expect(7, 7, "swipe <x0> <y0> <x1> <y1> <duration>");
        a.kind = ScriptAction::Kind::Swipe;
        a.from = {r.Number(2, kAny), r.Number(3, kAny)};
        a.to = {r.Number(4, kAny), r.Number(5, kAny)};
        a.duration = r.Number(6, 0);
    } else if (verb == "pinch") {
        r.Expect(7, 7, "pinch <x> <y> <spread0> <spread1> <duration>");
        a.kind = ScriptAction::Kind::Pinch;
        a.from = a.to = {r.Number(2, kAny), r.Number(3, kAny)};
        a.spreadFrom = r.Number(4, 0);
        a.spreadTo = r.Number(5, 0);
        a.duration = r.Number(6, 0);
    } else if (verb == "pinch-step") {
        r.Expect(3, 3, "pinch-step <ratio>");
        a.kind = ScriptAction::Kind::PinchStep;
        a.ratio = r.Number(2, 0);
        // Number(2, 0) lets 0 itself pass, so it is refused separately here.
        if (a.ratio <= 0) r.Fail("a pinch step's ratio must be above 0");
    } else if (verb == "back") {
        r.Expect(2, 2, "back");
        a.kind = ScriptAction::Kind::Back;
    } else {
        r.Fail("unknown action \"" + std::string(verb) + "\"");
    }
    return a;
}

constexpr std::pair<std::string_view, Comparison> kComparisons[] = {
    {">=", Comparison::AtLeast}, {"<=", Comparison::AtMost}, {"==", Comparison::Equal},
    {">", Comparison::Above},    {"<", Comparison::Below},
};

std::optional<double> PlainNumber(std::string_view text) {
    double value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

// Other verbs, misspelt ones too, go to ReadAction, which reports those it does not know.
bool IsStep(std::string_view verb) { return verb == "press" || verb == "expect"; }

ScriptStep ReadStep(const LineReader& r, const InputScript::NumberReader& readNumber) {
    using Kind = ScriptStep::Kind;
    ScriptStep s;
    s.time = r.Number(0, 0);
    s.line = r.line();
    s.text = r.Joined(1);
    if (r.word(1) == "press") {
        r.Expect(3, 3, "press <control path>");
        s.kind = Kind::Press;
        s.target = r.word(2);
        return s;
    }
    r.Expect(4, 5, "expect <control path> shown|hidden, or <time> expect <name> <op> <number>");
    s.target = r.word(2);
    // The word count tells the two forms apart: "3 expect UI/Panel shown" has 4 words, "3 expect
    // cash >= 500" has 5.
    if (r.count() == 4) {
        const std::string_view state = r.word(3);
        if (state != "shown" && state != "hidden")
            r.Fail("expected shown or hidden after the control path, found \"" + std::string(state) + "\"");
        s.kind = state == "shown" ? Kind::ExpectShown : Kind::ExpectHidden;
        return s;
    }
    s.kind = Kind::ExpectValue;
    const auto op = std::find_if(std::begin(kComparisons), std::end(kComparisons),
                                 [&](const auto& entry) { return entry.first == r.word(3); });
    if (op == std::end(kComparisons))
        r.Fail("unknown comparison \"" + std::string(r.word(3)) + "\" (>=, <=, ==, > or <)");
    s.comparison = op->second;
    // An empty readNumber would throw if called, so PlainNumber stands in for it.
    const std::optional<double> number = readNumber ? readNumber(r.word(4)) : PlainNumber(r.word(4));
    if (!number) r.Fail("\"" + std::string(r.word(4)) + "\" is not a number");
    s.number = *number;
    return s;
}

} // namespace

InputScript InputScript::Parse(std::string_view text, const std::string& source, const NumberReader& readNumber) {
    InputScript script;
    script.source_ = source;
    int lineNumber = 0;
    std::size_t start = 0;
    while (start <= text.size()) {
        // A last line without a newline ends at the text's size. For "a\nb", of size 3, the lines
        // span 0 to 1 and 2 to 3; start then becomes 4 and the loop ends.
        const std::size_t end = std::min(text.find('\n', start), text.size());
        std::string_view line = text.substr(start, end - start);
        start = end + 1;
        ++lineNumber;
        if (const std::size_t hash = line.find('#'); hash != std::string_view::npos) line = line.substr(0, hash);
        auto words = Words(line);
        if (words.empty()) continue;
        const LineReader reader(source, lineNumber, std::move(words));
        // A line with a single word also goes to ReadAction, which reports the missing action or a
        // bad time.
        if (reader.count() >= 2 && IsStep(reader.word(1)))
            script.steps_.push_back(ReadStep(reader, readNumber));
        else
            script.actions_.push_back(ReadAction(reader));
    }
    const auto byTime = [](const auto& a, const auto& b) { return a.time < b.time; };
    // The stable sort keeps entries of equal time in the order the script gives them.
    std::stable_sort(script.actions_.begin(), script.actions_.end(), byTime);
    std::stable_sort(script.steps_.begin(), script.steps_.end(), byTime);
    return script;
}

InputScript InputScript::Load(const std::filesystem::path& file, const NumberReader& readNumber) {
    const TextFile read = TextFile::Read(file, MaxFileBytes);
    if (!read.Ok()) throw InputScriptError(file.string() + ": " + read.error);
    // A script is lines of words; a byte no text holds means another kind of file was named.
    for (const char c : read.text) {
        // Where char is signed, bytes from 0x80 up are negative and would count as below 0x20; the
        // cast lets UTF-8 text in comments and names through.
        const auto byte = static_cast<unsigned char>(c);
        if ((byte < 0x20 && c != '\n' && c != '\r' && c != '\t') || byte == 0x7F)
            throw InputScriptError(file.string() + ": is not a text file");
    }
    return Parse(read.text, file.string(), readNumber);
}

} // namespace engine::input
