#pragma once

#include "engine/text/Localization.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RichText.h"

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
    TextAlignment alignment = TextAlignment::MiddleCenter;

    const std::string& text() const { return text_; }
    // Shows text as it is and forgets any term. Plain text (no tags) reuses the text's storage, so
    // rewriting a short text allocates nothing.
    void SetText(std::string_view text);
    bool richText() const { return richText_; }
    void SetRichText(bool on);
    // Runs as parsed when the text was last set; untagged runs take the colour of that moment.
    const std::vector<TextRun>& runs() const { return runs_; }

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
    void Parse();

    std::string text_;
    bool richText_ = true;
    std::vector<TextRun> runs_;
    Localization* localization_ = nullptr;
    std::string term_;
    std::vector<std::pair<std::string, std::string>> parameters_;
    bool listening_ = false;
};

} // namespace engine
