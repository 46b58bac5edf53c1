#include "engine/ui/Text.h"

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
