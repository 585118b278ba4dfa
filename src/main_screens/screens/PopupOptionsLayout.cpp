// The options popup: the night frame with its back button and title, and below it one of three pages. The
// options page is a scrolling column of rows under section headers; a row has its title at the left and its
// control at the right (two or three choice buttons with a gold bar under the chosen one, a slider, a value,
// a button), over a lighter background on every other row of a section. The credits page scrolls its names
// by itself; the language page lists the languages with the active one framed, and an apply button. While
// the tutorial loads a cover hides it all.

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "main_screens/screens/PanelOptionNode.h"
#include "main_screens/screens/PanelOptionsAccount.h"
#include "main_screens/screens/PopupOptions.h"
#include "ui/AutoPlayHint.h"
#include "ui/Layout.h"
#include "ui/LayoutBuilder.h"
#include "ui/LayoutStyle.h"

namespace courtrover {

namespace {

using namespace layout;

// Sizes shared by the row builders. Controls are placed from the right edge of a row this wide, so
// changing the width moves them away from the titles.
constexpr engine::Vector2 kRow{1600, 110};
constexpr engine::Vector2 kChoice{300, 86};
// With rows 110 high, the next row starts 114 below the top of the last.
constexpr float kRowSpacing = 4;

// Titles do not wrap, because the row height is fixed and a second line would not fit.
TextStyle RowTitle() {
    return {.size = 36, .align = Align::Left, .color = palette::kInk, .wrap = false};
}

// A row's background and title; the control comes after.
template <class Row>
Node RowNode(std::string name, std::string title, Nodes controls) {
    // The background comes first so that the title and controls stand over it. The Row type must
    // derive from PanelOptionNode, whose fields are bound here.
    Nodes children{
        Node("ImageBackground", Fill())
            .Picture(art::Flat(palette::kPanelLight))
            .Bind(&PanelOptionNode::imageBackground),
        Label("LabelHeader", At(Anchor::Left, {30, 0}, {700, kRow.y}), std::move(title), RowTitle())
            .Bind(&PanelOptionNode::labelHeader),
    };
    // Moved one at a time, since each node carries its whole subtree and the list was taken by
    // value.
    for (Node& control : controls)
        children.push_back(std::move(control));
    // The position is left at zero because the column the row ends up in sets it; only the size
    // matters here.
    return Node(std::move(name), At(Anchor::Top, {}, kRow)).With<Row>().Children(std::move(children));
}

// Lower than a row, 90 against 110, with the caption at the bottom so that it sits close to the
// rows it heads. The name matters for the debug header, which ShowDebugRows finds by it.
Node Header(std::string name, std::string caption) {
    return Node(std::move(name), At(Anchor::Top, {}, {kRow.x, 90}))
        .With<PanelOptionHeader>()
        .Text(std::move(caption), {.size = 44, .align = Align::BottomLeft, .color = palette::kGold});
}

// One choice of a toggle row: the gold bar under its caption is the selection image.
Node Choice(const char* name, float x, const char* caption, void (PopupOptions::*onClick)(),
            engine::Ref<engine::Button> PanelOptionNodeToggle::*field) {
    // The x is measured from the row's right edge, so it is negative. The bar is 300 - 40 = 260
    // wide, leaving 20 free at either side. It has no Bind of its own and is known by the name
    // PanelOptionNodeToggle gives it.
    return ButtonNode(name, At(Anchor::Right, {x, 0}, kChoice), caption, art::Plain(),
                      {.size = 36, .color = palette::kInk, .wrap = false})
        .Button(onClick)
        .Bind(field)
        .Child(Node(PanelOptionNodeToggle::kSelectedImage, At(Anchor::Bottom, {0, 6}, {kChoice.x - 40, 10}))
                   .Picture(art::Flat(palette::kGold)));
}

// Holds no button field: ToggleRow chooses that from the position in the list, so the order of the
// choices decides which button each becomes.
struct ChoiceSpec {
    const char* caption;
    void (PopupOptions::*onClick)();
};

// Two or three choices, the last at the right edge; left, middle and right in reading order.
Node ToggleRow(const char* name, const char* title, std::vector<ChoiceSpec> choices,
               engine::Ref<PanelOptionNodeToggle> PopupOptions::*field) {
    using Field = engine::Ref<engine::Button> PanelOptionNodeToggle::*;
    // Any count other than three takes the two-field list, so callers must pass two or three
    // choices; a fourth would read past the end.
    const std::vector<Field> fields =
        choices.size() == 3
            ? std::vector<Field>{&PanelOptionNodeToggle::buttonLeft, &PanelOptionNodeToggle::buttonMiddle,
                                 &PanelOptionNodeToggle::buttonRight}
            : std::vector<Field>{&PanelOptionNodeToggle::buttonLeft, &PanelOptionNodeToggle::buttonRight};
    const char* names[] = {"ButtonLeft", "ButtonMiddle", "ButtonRight"};
    Nodes controls;
    const size_t count = choices.size();
    for (size_t i = 0; i < count; ++i) {
        // Counts back from the last choice at -24 in steps of 300 + 16 = 316. Three choices stand
        // at -656, -340 and -24; two stand at -340 and -24, so right edges line up between rows.
        const float x = -24 - static_cast<float>(count - 1 - i) * (kChoice.x + 16);
        // With two choices the second is named ButtonRight, not ButtonMiddle, to agree with the
        // buttonRight field it is bound to.
        const char* buttonName = count == 2 && i == 1 ? names[2] : names[i];
        controls.push_back(Choice(buttonName, x, choices[i].caption, choices[i].onClick, fields[i]));
    }
    return RowNode<PanelOptionNodeToggle>(name, title, std::move(controls)).Bind(field);
}

Node SliderRow(const char* name, const char* title, engine::Ref<PanelOptionNodeSlider> PopupOptions::*field) {
    // The track itself takes the taps, and the fill is inset by 4 so that the track shows as a
    // border around it.
    return RowNode<PanelOptionNodeSlider>(
               name, title,
               {Node("Slider", At(Anchor::Right, {-40, 0}, {900, 36}))
                    .Picture({.color = palette::kPanel, .radius = 14, .takesTaps = true})
                    .With<engine::Slider>()
                    .Bind(&PanelOptionNodeSlider::slider)
                    .Child(Node("Fill", Fill({4, 4, 4, 4})).Picture(art::Flat(palette::kAccent)))
                    .Wire<engine::Slider>([](engine::Slider& slider, const NodeContext& node) {
                        // The slider is given its fill by the child's name, so this string and the
                        // name of the node above must change together.
                        slider.SetFillRect(node.Part<engine::RectTransform>("Fill"));
                    })})
        .Bind(field);
}

Node TextRow(const char* name, const char* title, engine::Ref<PanelOptionNodeText> PopupOptions::*field) {
    // The value starts empty and is written at run time through labelValue. It is 820 wide and
    // ends 40 from the right edge.
    return RowNode<PanelOptionNodeText>(name, title,
                                        {Label("LabelValue", At(Anchor::Right, {-40, 0}, {820, kRow.y}), {},
                                               text::Value(34, Align::Right))
                                             .Bind(&PanelOptionNodeText::labelValue)})
        .Bind(field);
}

// The button at a row's right.
Node RowButton(const char* caption, void (PopupOptions::*onClick)(), TextStyle captionStyle) {
    // The second Bind reaches the text inside the button by its part name, Caption, so SetLabel
    // can replace what the button says without touching the button.
    return ButtonNode("Button", At(Anchor::Right, {-24, 0}, {480, kChoice.y}), caption, art::Accent(),
                      captionStyle)
        .Button(onClick)
        .Bind(&PanelOptionNodeButton::button)
        .Bind(&PanelOptionNodeButton::labelButton, "Caption");
}

// An empty caption means the text is filled in later from the current value, as UpdateDebugOptions
// does for the debug rows; a fixed caption such as PLAY names an action.
Node ButtonRow(const char* name, const char* title, const char* caption, void (PopupOptions::*onClick)(),
               TextStyle captionStyle = text::Button()) {
    return RowNode<PanelOptionNodeButton>(name, title, {RowButton(caption, onClick, captionStyle)});
}

// A row whose button opens a page outside the game, which automated play never presses.
Node LinkRow(const char* name, const char* title, void (PopupOptions::*onClick)()) {
    // The hint is attached to the button, the part that is pressed, not to the row around it.
    return RowNode<PanelOptionNodeButton>(
        name, title, {RowButton("OPEN", onClick, text::Button()).With<AutoPlayHint>(IgnoredByAutoplay)});
}

Node FittedColumn(std::string name, float spacing) {
    // Stretched across the parent's width and pinned to its top edge, with the pivot there too, so
    // the column grows downwards as rows are added and its first row stays in place.
    const Place content{.anchorMin = {0, 1}, .anchorMax = {1, 1}, .pivot = {0.5f, 1}};
    return Node(std::move(name), content)
        .Column(spacing)
        .With<engine::ContentSizeFitter>([](engine::ContentSizeFitter& fitter) {
            // The height follows the content. Debug rows are shown, hidden and created while the
            // popup is open, and the scrolling range has to follow them.
            fitter.SetVerticalFit(engine::ContentSizeFitter::FitMode::PreferredSize);
        });
}

// A debug row whose button flips one switch.
Node SwitchRow(const char* name, const char* title, std::function<void(PopupOptions&)> onClick) {
    // Takes a function object instead of a member pointer because the handler must carry the row's
    // index. The caption is blank until UpdateDebugOptions fills it in.
    return RowNode<PanelOptionNodeButton>(
        name, title,
        {ButtonNode("Button", At(Anchor::Right, {-24, 0}, {480, kChoice.y}), "", art::Plain(), text::Button())
             .Button()
             .OnClick<PopupOptions>(std::move(onClick))
             .Bind(&PanelOptionNodeButton::button)
             .Bind(&PanelOptionNodeButton::labelButton, "Caption")});
}

// The debug page's rows, after the account section.
Nodes DebugRows() {
    using P = PopupOptions;
    // The names come from the constants that DebugRow looks up, so a label reaches its row. The
    // rows are part of the layout in every build; ShowDebugRows is what hides them.
    Nodes rows{
        Header(P::kDebugHeader, "DEBUG"),
        ButtonRow(P::kDebugPresentationModeRow, "PRESENTATION MODE", "", &P::OnDebugPresentationModeClicked),
        ButtonRow(P::kDebugMemoryTestRow, "MEMORY TEST", "", &P::OnDebugMemoryTestClicked),
        ButtonRow(P::kDebugRateBoxRow, "RATE BOX", "", &P::OnDebugRateBoxClicked),
        ButtonRow(P::kDebugSegmentsRow, "SEGMENTS", "", &P::OnDebugSegmentsClicked),
        ButtonRow(P::kDebugReduceStaminaRow, "REDUCE STAMINA", "REDUCE", &P::OnDebugReduceStaminaClicked),
        ButtonRow(P::kDebugGenerateANRRow, "GENERATE ANR", "FREEZE", &P::OnDebugGenerateANR),
        ButtonRow(P::kDebugSeasonsRow, "SEASONS", "", &P::OnDebugSeasonsClicked)};
    // The index is captured by value because the handler runs long after the loop has ended. It
    // addresses the same table that gave the row its name and title, so a row and its switch
    // cannot drift apart.
    for (size_t i = 0; i < PopupOptions::DebugSwitchCount(); ++i)
        rows.push_back(SwitchRow(PopupOptions::DebugSwitchRow(i), PopupOptions::DebugSwitchTitle(i),
                                 [i](PopupOptions& popup) { popup.OnDebugSwitchClicked(i); }));
    // Placed directly before its own switches and sliders, which appear beneath it when it is
    // turned on.
    rows.push_back(ButtonRow(P::kDebugAutoPlayRow, "AUTOMATED PLAY", "", &P::OnDebugAutoClickClicked));
    // The same scheme over the automated player's table, whose indexes are separate: index 0 here
    // is the asset loading delay, while index 0 above is the menus switch.
    for (size_t i = 0; i < PopupOptions::AutoplaySwitchCount(); ++i)
        rows.push_back(SwitchRow(PopupOptions::AutoplaySwitchRow(i), PopupOptions::AutoplaySwitchTitle(i),
                                 [i](PopupOptions& popup) { popup.OnAutoplaySwitchClicked(i); }));
    // Unlike the button rows, the two sliders are reached through the popup fields bound here, not
    // by their names.
    rows.push_back(SliderRow("SliderDebugAutoPlaySimulateError", "AUTOPLAY CALL FAILURES",
                             &P::sliderDebugAutoPlaySimualteError));
    rows.push_back(SliderRow("SliderDebugAutoPlaySimulateRequestRetry", "AUTOPLAY RETRIES",
                             &P::sliderDebugAutoPlaySimualteRequestRetry));
    return rows;
}

// Declared ahead because the page below is built from these rows.
Nodes OptionRows();

Node OptionsPage() {
    Nodes rows = OptionRows();
    // Appended last, so hiding the debug rows leaves no gap among the player's options. The rows
    // are moved out of the temporary list, which lives until the loop ends.
    for (Node& row : DebugRows())
        rows.push_back(std::move(row));
    // The 130 keeps the top free for the frame's title and back button; all three pages use it.
    // Binding the column to panelOptionsNode matters beyond layout, since DebugRow searches it by
    // name.
    return Node("PanelOptions", Fill({0, 0, 0, 130}))
        .Bind(&PopupOptions::panelOptions)
        .Child(Node("ScrollRectOptions", Fill({40, 30, 40, 0}))
                   .ScrollView(false, true)
                   .Bind(&PopupOptions::scrollRectOptions)
                   .Child(FittedColumn("Content", kRowSpacing)
                              .Bind(&PopupOptions::panelOptionsNode)
                              .Children(std::move(rows))));
}

Nodes OptionRows() {
    using P = PopupOptions;
    // Rows appear in the order listed, and the choices of a toggle run left to right. The copy
    // button is an extra child of the player id row: the value reaches 40 + 820 = 860 from the
    // right edge and the button starts at 880, leaving 20 between them.
    return Nodes{
        Header("HeaderGraphics", "GRAPHICS"),
        ToggleRow("ToggleQuality", "QUALITY",
                  {{"LOW", &P::OnQualityLowClicked},
                   {"MEDIUM", &P::OnQualityMediumClicked},
                   {"HIGH", &P::OnQualityHighClicked}},
                  &P::toggleQuality),
        ToggleRow("ToggleResolution", "RESOLUTION",
                  {{"LOW", &P::OnResolutionLowClicked},
                   {"MEDIUM", &P::OnResolutionMediumClicked},
                   {"HIGH", &P::OnResolutionHighClicked}},
                  &P::toggleResolution),
        ToggleRow("TogglePerformance", "PERFORMANCE",
                  {{"SAVE BATTERY", &P::OnPerformanceSaveClicked}, {"FULL", &P::OnPerformanceFullClicked}},
                  &P::togglePerformance),
        ToggleRow(
            "ToggleGameControls", "BUTTON LAYOUT",
            {{"SWAPPED", &P::OnGameControlsSwappedClicked}, {"NORMAL", &P::OnGameControlsNormalClicked}},
            &P::toggleGameControls),
        Header("HeaderSound", "SOUND"),
        SliderRow("SliderOverallVolume", "OVERALL VOLUME", &P::sliderOverallVolume),
        SliderRow("SliderMusicVolume", "MUSIC VOLUME", &P::sliderMusicVolume),
        Header("HeaderGeneral", "GENERAL"),
        ToggleRow("ToggleAds", "TARGETED ADS",
                  {{"NO", &P::OnTargettedAdsNoClicked}, {"YES", &P::OnTargettedAdsYesClicked}},
                  &P::toggleAds),
        ButtonRow("ButtonLanguage", "LANGUAGE", "", &P::OnChangeLanguageClicked, text::Value(40))
            .Bind(&P::buttonLanguage),
        TextRow("TextGameVersion", "GAME VERSION", &P::textGameVersion),
        TextRow("TextController", "CONTROLLER", &P::textController),
        TextRow("TextProfile", "PLAYER ID", &P::textProfile)
            .Child(ButtonNode("ButtonCopy", At(Anchor::Right, {-880, 0}, {160, 76}), "COPY", art::Plain(),
                              text::Small())
                       .Button(&P::OnCopyPlayerIDClicked)),
        Header("HeaderHelp", "HELP"),
        LinkRow("ButtonCustomerSupport", "CUSTOMER SUPPORT", &P::OnCustomerSupportClicked),
        LinkRow("ButtonTerms", "TERMS AND CONDITIONS", &P::OnTermsClicked),
        LinkRow("ButtonPrivacyPolicy", "PRIVACY POLICY", &P::OnPrivacyPolicyClicked),
        LinkRow("ButtonMoreGames", "MORE GAMES", &P::OnMoreGamesClicked),
        ButtonRow("ButtonCredits", "CREDITS", "SHOW", &P::OnCreditsClicked),
        ButtonRow("ButtonTutorial", "TUTORIAL", "PLAY", &P::OnTutorialClicked),
        PanelOptionsAccount::Layout("PanelAccount").Bind(&P::panelAccount),
    };
}

Node CreditsPage() {
    // Starts inactive, like the language page, so the options page is the one seen first. The text
    // is empty here and is set through labelCredits; translation is off because names are not
    // localization keys.
    return Node("PanelCredits", Fill({0, 0, 0, 130}))
        .Inactive()
        .Bind(&PopupOptions::panelCredits)
        .Child(
            Node("ScrollRectCredits", Fill({200, 30, 200, 0}))
                .ScrollView(false, true)
                .Bind(&PopupOptions::scrollRectCredits)
                .Child(
                    Node("Content", {.anchorMin = {0, 1}, .anchorMax = {1, 1}, .pivot = {0.5f, 1}})
                        .Text({},
                              {.size = 44, .align = Align::Top, .color = palette::kInk, .translate = false})
                        .With<engine::ContentSizeFitter>([](engine::ContentSizeFitter& fitter) {
                            // The single label grows to the height of its text, which gives the
                            // scroll view something to move.
                            fitter.SetVerticalFit(engine::ContentSizeFitter::FitMode::PreferredSize);
                        })
                        .Bind(&PopupOptions::labelCredits)));
}

Node LanguagePage() {
    // The list stops 170 above the bottom to clear the apply button, which starts at 30 and is 110
    // high: it ends at 140, leaving 30 between them. The column is empty until entries are made
    // from the language entry template.
    return Node("PanelLanguage", Fill({0, 0, 0, 130}))
        .Inactive()
        .Bind(&PopupOptions::panelLanguage)
        .Children({
            Node("ScrollRectLanguages", Fill({360, 170, 360, 0}))
                .ScrollView(false, true)
                .Bind(&PopupOptions::scrollRectLanguages)
                .Child(FittedColumn("Content", 8)),
            ButtonNode("ButtonApply", At(Anchor::Bottom, {0, 30}, {420, 110}), "APPLY", art::Accent(),
                       text::Button())
                .Button(&PopupOptions::OnLanguageApplyClicked),
        });
}

const Node& LanguageEntryLayout() {
    // Built on the first call and kept, because the function returns a reference. The whole entry
    // takes the tap, not a button inside it. The frame is clear in the middle and reaches 6 beyond
    // each edge with a rim of 6, so it surrounds the entry without covering it. The label stops
    // 120 from the right, clear of the check mark, which needs 30 + 56 = 86.
    static const Node entry =
        Node(PopupOptions::kLanguageEntryTemplate, At(Anchor::Top, {}, {1000, 100}))
            .Picture({.color = palette::kPanelLight, .radius = 18, .takesTaps = true})
            .With<PanelOptionNodeLanguage>()
            .Button()
            .OnClick<PanelOptionNodeLanguage>([](PanelOptionNodeLanguage& row) { row.OnClicked(); })
            .Children({
                Node("ImageSelectedFrame", Fill({-6, -6, -6, -6}))
                    .Picture({.color = {0, 0, 0, 0}, .radius = 22, .rim = 6})
                    .Bind(&PanelOptionNodeLanguage::imageSelectedFrame),
                Label("LabelLanguage", Fill({40, 0, 120, 0}), {}, text::Value(40, Align::Left))
                    .Bind(&PanelOptionNodeLanguage::labelLanguage),
                Node("ImageSelectedButton", At(Anchor::Right, {-30, 0}, {56, 56}))
                    .Picture(art::Icon({}, "\u2713", palette::kGold))
                    .Bind(&PanelOptionNodeLanguage::imageSelectedButton),
            });
    return entry;
}

// A keyed row of the debug page (an experiment key, a season): its name indented at the left, its value on
// the button, which the row's own handler steps.
template <class Row>
Node KeyedRow(const char* templateName, engine::Ref<engine::Text> Row::*title) {
    // The title is empty because the key or season name is set once the row is made. LabelHeader,
    // already bound by RowNode to the common field, is bound again to the row's own one. The tap
    // goes to the row, not the popup, since the row knows which key it stands for.
    return RowNode<Row>(templateName, "",
                        {ButtonNode("Button", At(Anchor::Right, {-24, 0}, {480, kChoice.y}), "", art::Plain(),
                                    text::Value(34))
                             .Button()
                             .template OnClick<Row>([](Row& row) { row.OnButtonClicked(); })
                             .Bind(&PanelOptionNodeButton::button)
                             .Bind(&PanelOptionNodeButton::labelButton, "Caption")})
        .Bind(title, "LabelHeader");
}

const Node& SegmentRowLayout() {
    // Kept as a static so the returned reference stays valid. The object's name is the template
    // name itself, the one UpdateSegmentRows asks for.
    static const Node row = KeyedRow<PanelOptionNodeSegment>(PanelOptionNodeSegment::kTemplate,
                                                             &PanelOptionNodeSegment::labelSegment);
    return row;
}

const Node& SeasonRowLayout() {
    // The season counterpart, differing in its component and in the label field that receives the
    // name.
    static const Node row = KeyedRow<PanelOptionNodeSeason>(PanelOptionNodeSeason::kTemplate,
                                                            &PanelOptionNodeSeason::labelSeason);
    return row;
}

Node TutorialCover() {
    // Inactive until the tutorial is loading. It fills the popup without the 130 left free by the
    // pages, so the title and back button are covered as well.
    return Node("CanvasLoadingTutorial", Fill())
        .Inactive()
        .Canvas(100, true)
        .Group()
        .Bind(&PopupOptions::canvasLoadingTutorial)
        .Child(Node("Image", Fill()).Picture(art::Backdrop()).Bind(&PopupOptions::imageLoadingTutorial));
}

}  // namespace

// Must run before the debug page lists segments or seasons: if UpdateSegmentRows or
// UpdateSeasonRows finds no template, it returns quietly and the list stays empty. Functions are
// passed here, not nodes.
void PopupOptions::RegisterTemplates() {
    LayoutBuilder::RegisterTemplate(kLanguageEntryTemplate, &LanguageEntryLayout);
    LayoutBuilder::RegisterTemplate(PanelOptionNodeSegment::kTemplate, &SegmentRowLayout);
    LayoutBuilder::RegisterTemplate(PanelOptionNodeSeason::kTemplate, &SeasonRowLayout);
}

const layout::Node& PopupOptions::Layout() {
    // Built once, on the first call, which also reads the switch tables for their counts and
    // names. The three pages share the same area and two start inactive; the cover is listed last,
    // after everything it has to hide.
    static const Node layout =
        FullScreenPopup<PopupOptions>("PopupOptions", "OPTIONS", &PopupOptions::OnBackClicked,
                                      {OptionsPage(), CreditsPage(), LanguagePage(), TutorialCover()});
    return layout;
}

}  // namespace courtrover
