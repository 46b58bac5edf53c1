#include "engine/ui/Text.h"

#include "engine/ui/TextMeasure.h"

#include <algorithm>

namespace engine {

void Text::SetText(std::string_view text) {
    term_.clear();
    text_.assign(text);
    Parse();
}

void Text::SetRichText(bool on) {
    richText_ = on;
    Parse();
}

void Text::SetLocalization(Localization& localization) {
    const bool wasListening = listening_;
    if (wasListening) OnDisable();
    localization_ = &localization;
    if (wasListening) OnEnable();
    Render();
}

void Text::SetTerm(std::string term) {
    term_ = std::move(term);
    Render();
}

void Text::SetParameter(std::string_view name, std::string value) {
    for (auto& [key, current] : parameters_)
        if (key == name) {
            current = std::move(value);
            Render();
            return;
        }
    parameters_.emplace_back(std::string(name), std::move(value));
    Render();
}

void Text::ClearParameters() {
    parameters_.clear();
    Render();
}

void Text::OnEnable() {
    Localization& loc = localization_ ? *localization_ : Localization::Default();
    loc.OnLanguageChanged.Subscribe(this, [this] { Render(); });
    listening_ = true;
    Render(); // the language may have changed while this was off
}

void Text::OnDisable() {
    if (!listening_) return;
    Localization& loc = localization_ ? *localization_ : Localization::Default();
    loc.OnLanguageChanged.Unsubscribe(this);
    listening_ = false;
}

void Text::Render() {
    if (term_.empty()) return;
    const Localization& loc = localization_ ? *localization_ : Localization::Default();
    std::vector<Localization::Parameter> params;
    params.reserve(parameters_.size());
    for (const auto& [name, value] : parameters_) params.push_back({name, value});
    text_ = loc.Translate(term_, params);
    Parse();
}

const std::vector<TextRun>& Text::runs() const {
    if (!(parsedColor_ == color)) Parse();
    return runs_;
}

void Text::Parse() const {
    ++parses_;
    parsedColor_ = color;
    const bool plain = !richText_ || text_.find('<') == std::string::npos;
    if (!plain) {
        runs_ = ParseRichText(text_, color);
        return;
    }
    // One run, written in place. Rich text without tags that is empty has no run at all.
    if (richText_ && text_.empty()) {
        runs_.clear();
        return;
    }
    runs_.resize(1);
    TextRun& run = runs_.front();
    run.kind = TextRun::Kind::Text;
    run.text.assign(text_);
    run.sprite = -1;
    run.color = color;
}

} // namespace engine

namespace engine {
namespace {

// The code point at place in a text run, and the place after it.
char32_t CodepointAt(std::string_view text, std::size_t& byte) {
    const unsigned char lead = static_cast<unsigned char>(text[byte]);
    std::size_t length = lead < 0x80 ? 1 : (lead & 0xE0) == 0xC0 ? 2 : (lead & 0xF0) == 0xE0 ? 3 : (lead & 0xF8) == 0xF0 ? 4 : 1;
    if (byte + length > text.size()) length = 1;
    char32_t value = length == 1 ? lead : lead & (0x7F >> length);
    for (std::size_t i = 1; i < length; ++i) value = (value << 6) | (static_cast<unsigned char>(text[byte + i]) & 0x3F);
    byte += length;
    return length == 1 && lead >= 0x80 ? U'\uFFFD' : value;
}

} // namespace

const Text::Layout& Text::WrappedIn(Vector2 box) const {
    runs(); // parses again first when the colour changed
    const LayoutKey key{parses_, box, fontSize, smallestShrink, lineSpacing, bold};
    if (key == layoutKey_) return layout_;
    layoutKey_ = key;
    // Whole steps down from the font size, as far as the text may shrink, until the lines fit.
    const float smallest = fontSize * std::clamp(smallestShrink, 0.0f, 1.0f);
    float size = fontSize;
    Wrap(size, box.x);
    while (layout_.height > box.y && size - 1 >= smallest && size - 1 > 0) Wrap(--size, box.x);
    return layout_;
}

void Text::Wrap(float size, float width) const {
    const TextMeasure& measure = TextMeasure::Shared();
    std::vector<Line>& lines = layout_.lines;
    lines.clear();
    layout_.size = size;
    layout_.height = 0;
    if (runs_.empty()) return;
    // Sums of advances in another order than a caller's may differ in the last bits.
    const float edge = width + 0.001f * size;

    Place lineBegin, lastWordEnd, wordBegin;
    float lineWidth = 0;   // up to the end of its last word
    float spaces = 0;      // after its last word
    float wordWidth = 0;   // of the word being read
    bool lineHasWord = false, inWord = false;
    const auto endLine = [&](Place end, float lineWidthThen) { lines.push_back({lineBegin, end, lineWidthThen}); };
    const auto endWord = [&](Place at) {
        if (!inWord) return;
        lineWidth = (lineHasWord ? lineWidth : 0) + spaces + wordWidth;
        spaces = 0;
        lineHasWord = true;
        inWord = false;
        lastWordEnd = at;
    };
    // A character (or sprite) of a word, of width w, at place `at`, ending at `after`.
    const auto wordCharacter = [&](Place at, float w) {
        if (!inWord) {
            inWord = true;
            wordBegin = at;
            wordWidth = 0;
        }
        if (lineHasWord && lineWidth + spaces + wordWidth + w > edge) {
            // The word passes the edge: it starts the next line.
            endLine(lastWordEnd, lineWidth);
            lineBegin = wordBegin;
            lineHasWord = false;
            spaces = 0;
        }
        if (!lineHasWord && wordWidth > 0 && spaces + wordWidth + w > edge) {
            // A word wider than the line on its own: it breaks where it reaches the edge.
            endLine(at, spaces + wordWidth);
            lineBegin = wordBegin = at;
            wordWidth = spaces = 0;
        }
        wordWidth += w;
    };

    const float space = measure.AdvanceOf(U' ', bold) * size;
    for (std::size_t r = 0; r < runs_.size(); ++r) {
        const TextRun& run = runs_[r];
        if (run.kind == TextRun::Kind::Sprite) {
            wordCharacter({r, 0}, size); // the inline icons are as wide as they are high
            continue;
        }
        for (std::size_t byte = 0; byte < run.text.size();) {
            const Place at{r, byte};
            const char32_t c = CodepointAt(run.text, byte);
            if (c == U'\n') {
                endWord(at);
                endLine(lineHasWord ? lastWordEnd : at, lineHasWord ? lineWidth : 0);
                lineBegin = {r, byte};
                lineHasWord = false;
                lineWidth = spaces = 0;
            } else if (c == U' ') {
                endWord(at);
                spaces += space;
            } else {
                wordCharacter(at, measure.AdvanceOf(c, bold) * size);
            }
        }
    }
    const Place end{runs_.size(), 0};
    endWord(end);
    endLine(lineHasWord ? lastWordEnd : lineBegin, lineHasWord ? lineWidth : 0);
    const float n = static_cast<float>(lines.size());
    layout_.height = n > 0 ? size + (n - 1) * size * lineSpacing : 0;
}

} // namespace engine
