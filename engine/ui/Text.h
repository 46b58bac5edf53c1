#pragma once

#include "engine/text/Localization.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Vector2.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

enum class TextAlignment {
    UpperLeft, UpperCenter, UpperRight,
    MiddleLeft, MiddleCenter, MiddleRight,
    LowerLeft, LowerCenter, LowerRight,
};

// A text label. Its string is parsed into rich-text runs when rich text is on. With a term set,
// the string is the term's translation with the named parameters filled in, rendered again when
// the term or a parameter is set and when the language changes.
class Text : public Graphic {
public:
    float fontSize = 36;
    // Drawn in the bold face (numbers, titles, buttons) rather than the regular one.
    bool bold = false;
    // A line wider than its rect shrinks, down to this share of fontSize; 1 keeps its size. What
    // still does not fit is cut at the rect.
    float smallestShrink = 1;
    // A one-pixel edge around the glyphs, so that a text stays readable over the court; clear
    // (alpha 0) draws none.
    Color outline{0, 0, 0, 0};
    TextAlignment alignment = TextAlignment::MiddleCenter;
    // Breaks the text into lines that fit its rect's width: at the spaces before a word that would
    // pass it, at newlines, and inside a word wider than the rect on its own. Each line is aligned
    // as the text is. Off, the text is one line.
    bool wordWrap = false;
    // From one wrapped line's top to the next, in font sizes.
    float lineSpacing = 1.2f;

    // Where the text's lines run: from a run and a byte in it to another (a sprite run has the one
    // byte 0), and how wide the line is at the size laid out.
    struct Place {
        std::size_t run = 0, byte = 0;
        friend bool operator==(Place, Place) = default;
    };
    struct Line {
        Place begin, end;
        float width = 0;
    };
    // The wrapped text in a box of this size (the rect's units): the font size it takes (shrunk,
    // no further than smallestShrink allows, until its lines fit the height), its lines and their
    // total height. Measured with the window's own type. Laid out again only when the text, its
    // size or the box changes.
    struct Layout {
        float size = 0, height = 0;
        std::vector<Line> lines;
    };
    const Layout& WrappedIn(Vector2 box) const;

    const std::string& text() const { return text_; }
    // Shows text as it is and forgets any term. Plain text (no tags) reuses the text's storage, so
    // rewriting a short text allocates nothing.
    void SetText(std::string_view text);
    bool richText() const { return richText_; }
    void SetRichText(bool on);
    // The text's runs; untagged runs are in the text's colour, also after the colour changes.
    const std::vector<TextRun>& runs() const;

    // Uses localization instead of the default instance.
    void SetLocalization(Localization& localization);
    const std::string& term() const { return term_; }
    void SetTerm(std::string term);
    // Sets "{name}" for the term; the value is used as it is.
    void SetParameter(std::string_view name, std::string value);
    void ClearParameters();

    void OnEnable() override;
    void OnDisable() override;

private:
    void Render();
    void Parse() const;
    void Wrap(float size, float width) const;

    std::string text_;
    bool richText_ = true;
    // Parsed again when the colour they were parsed in is no longer the text's.
    mutable std::vector<TextRun> runs_;
    mutable Color parsedColor_;
    mutable unsigned parses_ = 0; // counts the parses, so that the layout knows its runs changed
    struct LayoutKey {
        unsigned parses = ~0u;
        Vector2 box;
        float fontSize = 0, smallestShrink = 0, lineSpacing = 0;
        bool bold = false;
        friend bool operator==(const LayoutKey&, const LayoutKey&) = default;
    };
    mutable LayoutKey layoutKey_;
    mutable Layout layout_;
    Localization* localization_ = nullptr;
    std::string term_;
    std::vector<std::pair<std::string, std::string>> parameters_;
    bool listening_ = false;
};

} // namespace engine
