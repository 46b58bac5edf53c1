/*
 * Builds the settings screen with its three pages and tabs, and the popup that confirms a language
 * change, then registers their start-up steps. Small helpers make the repeated pieces, and the
 * page builders store pointers to the finished controls in SettingsPanel, which does the work at
 * run time. Several arrays here are matched by position with each other or with numbers used in
 * SettingsPanel, so their order matters. Language rows are not built up front: the panel gets a
 * function and calls it when its languages page opens.
 */
#include "services/SettingsPanelBuilder.h"

#include "core/bootstrap/ReferenceManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/QualitySettings.h"
#include "engine/core/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "services/SettingsPanel.h"
#include "ui/shell/ChangeLanguagePopup.h"
#include "ui/shell/PanelTree.h"
#include "ui/shell/PopupCard.h"
#include "ui/shell/ScreenStyle.h"
#include "ui/shell/UIManager.h"
#include "ui/shell/buttons/PanelAction_Button.h"
#include "ui/shell/hud/HudTree.h"
#include "ui/shell/widgets/SliderFill.h"
#include "ui/shell/widgets/ToggleCheckmark.h"

namespace {

const engine::Color kWhite{1, 1, 1, 1};
constexpr float kRowWidth = 960;

// Takes a function and not a method pointer, because the tab handlers need an argument. The handle
// turns a click after the panel's destruction into nothing.
void Bind(engine::GameObject& button, SettingsPanel& panel, std::function<void(SettingsPanel&)> operation) {
    button.AddComponent<PanelAction_Button>().Bind([target = engine::Handle<SettingsPanel>(&panel), operation] {
        if (SettingsPanel* p = target.Get()) operation(*p);
    });
}

// A non-primary button has the colour of a plain row. Positions are measured from the top middle
// of the parent, so y goes negative downwards.
engine::GameObject& Button(engine::GameObject& parent, const char* name, const char* term, engine::Vector2 at,
                           float width, bool primary) {
    const ScreenStyle& style = ScreenStyle::Instance();
    engine::GameObject& node = HudTree::ButtonFace(parent, name, {0.5f, 1}, {width, style.sizes.buttonHeight}, at, "",
                                                   primary ? style.palette.button : style.palette.row);
    // The child's name matters: BuildSettingsPage finds the sign-in text by "Caption".
    auto& caption = PanelTree::AddText(PanelTree::Stretched(node, "Caption"), "", style.type.button, kWhite);
    // The text is set through a term, not as fixed words, so the caption can follow the language.
    caption.SetTerm(term);
    caption.smallestShrink = style.type.smallestShrink;
    return node;
}

// Left-aligned over the full row width, which leaves the right end free: the quality value is
// drawn there at the same height.
engine::Text& RowLabel(engine::GameObject& page, const char* name, const char* term, float y) {
    const ScreenStyle& style = ScreenStyle::Instance();
    auto& label = HudTree::Label(page, name, {0.5f, 1}, {kRowWidth, 60}, {0, y}, "", style.type.body, kWhite,
                                 engine::TextAlignment::MiddleLeft);
    label.SetTerm(term);
    return label;
}

// The track holds both the slider and SliderFill, which is given the slider and the fill's
// rectangle to draw from. Without that link the value would change but the bar would not show it.
engine::Slider& Slider(engine::GameObject& page, const char* name, float y, float min, float max, bool wholeNumbers) {
    const ScreenStyle& style = ScreenStyle::Instance();
    engine::GameObject& track = PanelTree::Placed(page, name, {0.5f, 1}, {kRowWidth, 64}, {0, y});
    PanelTree::AddImage(track, style.palette.row).sprite = "Rounded";
    auto& slider = track.AddComponent<engine::Slider>();
    // The range is set while building, before InitStart puts the saved values in.
    slider.SetRange(min, max);
    slider.wholeNumbers = wholeNumbers;
    engine::GameObject& fill = PanelTree::Stretched(track, "Fill");
    PanelTree::AddImage(fill, style.palette.button, false).sprite = "Rounded";
    auto& drawn = track.AddComponent<SliderFill>();
    drawn.slider = &slider;
    drawn.fill = fill.GetComponent<engine::RectTransform>();
    return slider;
}

// A toggle drawn as a whole button: the mark is stretched over the face, and the caption is added
// after it.
engine::Toggle& Choice(engine::GameObject& page, const char* name, const char* term, engine::Vector2 at) {
    const ScreenStyle& style = ScreenStyle::Instance();
    engine::GameObject& node = PanelTree::Placed(page, name, {0.5f, 1}, {460, style.sizes.buttonHeight}, at);
    PanelTree::AddImage(node, style.palette.row).sprite = "Rounded";
    auto& toggle = node.AddComponent<engine::Toggle>();
    engine::GameObject& mark = PanelTree::Stretched(node, "Checkmark");
    PanelTree::AddImage(mark, style.palette.button, false).sprite = "Rounded";
    // Starts hidden to match a toggle nobody has switched on yet; ToggleCheckmark is given both
    // and links them from then on.
    mark.SetActive(false);
    auto& caption = PanelTree::AddText(PanelTree::Stretched(node, "Caption"), "", style.type.button, kWhite);
    caption.SetTerm(term);
    auto& drawn = node.AddComponent<ToggleCheckmark>();
    drawn.toggle = &toggle;
    drawn.checkmark = &mark;
    return toggle;
}

// The rows run down the page in groups 200 apart, each label 80 above its slider, for example the
// sound label at -200 and its slider at -280.
void BuildSettingsPage(engine::GameObject& page, SettingsPanel& panel) {
    const ScreenStyle& style = ScreenStyle::Instance();
    RowLabel(page, "MusicLabel", "MUSIC", 0);
    // The volumes run from 0 to 1, the value that is saved and that VolumeDb turns into decibels.
    panel.MusicSlider = &Slider(page, "MusicSlider", -80, 0, 1, false);
    RowLabel(page, "SoundLabel", "SOUND_EFFECTS", -200);
    panel.SoundEffectsSlider = &Slider(page, "SoundEffectsSlider", -280, 0, 1, false);
    RowLabel(page, "QualityLabel", "GRAPHICS_QUALITY", -400);
    panel.qualityValueText = &HudTree::Label(page, "QualityValue", {0.5f, 1}, {kRowWidth, 60}, {0, -400}, "",
                                             style.type.body, style.palette.mutedText, engine::TextAlignment::MiddleRight);
    // The slider counts from 1 in whole steps. With three levels it runs from 1 to 3, which
    // QualityIndex turns into 0 to 2.
    panel.QualitySlider =
        &Slider(page, "QualitySlider", -480, 1, static_cast<float>(engine::QualitySettings::Count()), true);
    RowLabel(page, "ControlLabel", "CONTROLS", -600);
    // Position 0 must be tap and 1 swipe, because ShowPanel and ApplyControl go by these
    // positions. At 460 wide and centred on -250 and 250, the two fill the 960 row with a gap of
    // 40.
    panel.toggles[0] = &Choice(page, "TapToggle", "TAP", {-250, -690});
    panel.toggles[1] = &Choice(page, "SwipeToggle", "SWIPE", {250, -690});
    engine::GameObject& signIn = Button(page, "SignInButton", "", {0, -860}, kRowWidth, false);
    panel.gameServicesSettingsUI.singInButtonText = signIn.Find("Caption")->GetComponent<engine::Text>();
    // Must agree with the cached state in GameServicesSettingsUI, which starts as not connected
    // and rewrites the caption only when the state changes.
    panel.gameServicesSettingsUI.singInButtonText->SetTerm("SIGN_IN");
    Bind(signIn, panel, [](SettingsPanel& p) { p.OnClickSignInButton(); });
}

void BuildOthersPage(engine::GameObject& page, SettingsPanel& panel) {
    // Each row takes the action at the same position in the array below, so a new row needs an
    // entry in both and a higher loop limit.
    const std::pair<const char*, const char*> rows[] = {{"SupportButton", "SUPPORT"},
                                                        {"PrivacyPolicyButton", "PRIVACY_POLICY"},
                                                        {"TermsOfUseButton", "TERMS_OF_USE"},
                                                        {"WithdrawButton", "WITHDRAW_CONSENT_TITLE"}};
    const std::function<void(SettingsPanel&)> actions[] = {
        [](SettingsPanel& p) { p.OnClickSupportButton(); }, [](SettingsPanel& p) { p.OnClickPrivacyPolicy(); },
        [](SettingsPanel& p) { p.OnClickTermsOfUse(); }, [](SettingsPanel& p) { p.OnWithdrawClick(); }};
    // The rows step down by 170 and land at -60, -230, -400 and -570.
    for (int i = 0; i < 4; ++i)
        Bind(Button(page, rows[i].first, rows[i].second, {0, -60.0f - 170.0f * static_cast<float>(i)}, kRowWidth, false),
             panel, actions[i]);
}

// Makes an empty row; the panel then gives it a language code through Init. Index 0 becomes
// "Language1" at y -60, index 2 "Language3" at y -400, the last one under the panel's limit of
// three rows.
SettingsSingleLanguage& LanguageLine(engine::GameObject& content, int index) {
    const ScreenStyle& style = ScreenStyle::Instance();
    engine::GameObject& row = PanelTree::Placed(content, "Language" + std::to_string(index + 1), {0.5f, 1},
                                                {kRowWidth, style.sizes.buttonHeight},
                                                {0, -60.0f - 170.0f * static_cast<float>(index)});
    PanelTree::AddImage(row, style.palette.row).sprite = "Rounded";
    auto& toggle = row.AddComponent<engine::Toggle>();
    engine::GameObject& mark = PanelTree::Placed(row, "Checkmark", {1, 0.5f}, {56, 56}, {-60, 0});
    PanelTree::AddImage(mark, style.palette.button, false).sprite = "Rounded";
    // Hidden until the panel marks the row of the current language.
    mark.SetActive(false);
    auto& name = HudTree::Label(row, "Name", {0.5f, 0.5f}, {kRowWidth - 200, 80}, {-40, 0}, "", style.type.button, kWhite,
                                engine::TextAlignment::MiddleLeft);
    auto& drawn = row.AddComponent<ToggleCheckmark>();
    drawn.toggle = &toggle;
    drawn.checkmark = &mark;
    // The row component gets the label and the toggle here, because its Init fills the name and
    // connects the listener through these handles.
    auto& line = row.AddComponent<SettingsSingleLanguage>();
    line.languageNameText = &name;
    line.toggle = &toggle;
    return line;
}

// The panel component is added before the tabs and pages, since their buttons bind to it and their
// controls are stored in it.
SettingsPanel& BuildSettings(engine::GameObject& ui) {
    const ScreenStyle& style = ScreenStyle::Instance();
    // Over the bars, which it covers whole, and under the popups, among them its language confirmation.
    engine::GameObject& root =
        PanelTree::Root(ui, "SettingsPanel", style.sortingOrders.bars + 1, style.frame.referenceResolution);
    PanelTree::AddImage(PanelTree::Stretched(root, "Background"), style.palette.backdrop);
    auto& title = HudTree::Label(root, "Title", {0.5f, 1}, {700, 100}, {0, -130}, "", style.type.panelTitle, kWhite);
    title.SetTerm("SETTINGS");
    auto& panel = root.AddComponent<SettingsPanel>();
    panel.queueType = QueueType::Main;
    panel.isPanelFullPanel = true;
    Bind(Button(root, "CloseButton", "CLOSE", {380, -130}, 240, false), panel, [](SettingsPanel& p) { p.ClosePanel(); });
    // The actions, the tab names and tabFaces share one order: settings, languages, others.
    // MarkTab uses the same numbers, so moving a tab means changing all of them together.
    const std::function<void(SettingsPanel&)> tabActions[] = {[](SettingsPanel& p) { p.OnClickSettingsButton(true); },
                                                              [](SettingsPanel& p) { p.OnClickLanguagesButton(true); },
                                                              [](SettingsPanel& p) { p.OnClickOthersButton(true); }};
    const std::pair<const char*, const char*> tabs[] = {
        {"SettingsTab", "SETTINGS"}, {"LanguagesTab", "LANGUAGES"}, {"OthersTab", "OTHERS"}};
    // The tabs stand at x -330, 0 and 330. At 310 wide they leave gaps of 20.
    for (int i = 0; i < 3; ++i) {
        engine::GameObject& tab =
            Button(root, tabs[i].first, tabs[i].second, {-330.0f + 330.0f * static_cast<float>(i), -280}, 310, false);
        // Kept so that MarkTab can recolour the button's own face.
        panel.tabFaces[static_cast<std::size_t>(i)] = tab.GetComponent<engine::Image>();
        Bind(tab, panel, tabActions[i]);
    }
    panel.chosenTabColor = style.palette.button;
    // The same colour the tab buttons are built with, so before the first MarkTab none of them
    // looks chosen.
    panel.otherTabColor = style.palette.row;

    // The three pages share one place and size, so only one may be active at a time; the tab
    // handlers see to that.
    engine::GameObject& settings = PanelTree::Placed(root, "SettingsPage", {0.5f, 1}, {kRowWidth, 1200}, {0, -420});
    engine::GameObject& languages = PanelTree::Placed(root, "LanguagesPage", {0.5f, 1}, {kRowWidth, 1200}, {0, -420});
    engine::GameObject& others = PanelTree::Placed(root, "OthersPage", {0.5f, 1}, {kRowWidth, 1200}, {0, -420});
    // The pages' own nodes span their width from the top edge: children place themselves from there.
    for (engine::GameObject* page : {&settings, &languages, &others}) page->GetComponent<engine::RectTransform>()->pivot = {0.5f, 1};
    BuildSettingsPage(settings, panel);
    BuildOthersPage(others, panel);
    panel.settingsPage = &settings;
    panel.languagesPage = &languages;
    panel.othersPage = &others;
    // The rows go straight under the languages page, which holds nothing else from this builder,
    // so ClearLanguageLines leaves it empty.
    panel.Content = &languages;
    // Called for each row on every rebuild, so it must not depend on anything that lives only
    // during building.
    panel.makeLanguageLine = &LanguageLine;
    panel.versionText = &HudTree::Label(root, "Version", {0.5f, 0}, {700, 60}, {0, 80}, "", style.type.footnote,
                                        style.palette.mutedText);
    // Hidden once they are filled; OpenPanel shows the page that was last in use, or the settings
    // page.
    for (engine::GameObject* page : {&settings, &languages, &others}) page->SetActive(false);
    return panel;
}

// Asks for confirmation before a language is applied. The language text starts empty and is handed
// to the popup.
ChangeLanguagePopup& BuildChangeLanguage(engine::GameObject& ui) {
    const auto parts = PopupCard::Build(ui, "ChangeLanguagePopup", {920, 600}, "CHANGE_LANGUAGE");
    auto& language = PopupCard::Body(parts.card, "Language", 230, "", 90);
    language.color = kWhite;
    auto cancel = PopupCard::Button(parts.card, "CancelButton", "CANCEL", {-220, 110}, false);
    auto change = PopupCard::Button(parts.card, "ChangeButton", "CHANGE", {220, 110}, true);
    auto& popup = parts.root.AddComponent<ChangeLanguagePopup>();
    popup.languageText = &language;
    const engine::Handle<ChangeLanguagePopup> target(&popup);
    cancel.node.AddComponent<PanelAction_Button>().Bind([target] {
        // A click on Cancel while the popup is already closed must not close it again.
        if (ChangeLanguagePopup* p = target.Get(); p && p->IsOpen) p->ClosePanel();
    });
    change.node.AddComponent<PanelAction_Button>().Bind([target] {
        if (ChangeLanguagePopup* p = target.Get()) p->OnClickChangeLanguageButton();
    });
    return popup;
}

} // namespace

void SettingsPanelBuilder::Build(engine::GameObject& ui, UIManager& uiManager) {
    auto& settings = BuildSettings(ui);
    auto& changeLanguage = BuildChangeLanguage(ui);
    // One step starts both, the settings first. The step keeps references, so the two components
    // must outlive it.
    uiManager.ProvideStep("SettingsPanel::Init", [&settings, &changeLanguage](ReferenceManager& r) {
        settings.Init(r);
        changeLanguage.Init();
    });
    // Kept as a step of its own and meant to run after the one above: it reads the volume
    // variables that Init finds, and it applies the saved settings.
    uiManager.ProvideStep("SettingsPanel::InitStart", [&settings](ReferenceManager&) { settings.InitStart(); });
}
