// The loading screen: the night court with the game's name, the sign-in progress along the bottom, and the
// panels the login may show over it (a new version, maintenance, a failure, a message, the sign-in choice).

#include "engine/ui/Image.h"
#include "main_screens/screens/MenuLoading.h"
#include "main_screens/screens/TitleArt.h"
#include "ui/AutoPlayHint.h"
#include "ui/Layout.h"
#include "ui/LayoutStyle.h"

namespace courtrover {

namespace {

using namespace layout;

// The bar is two nested images: the groove is the fixed track and its child shows the fraction.
// With insets of 4 on each side, the fill has 992 by 32 of the groove's 1000 by 40, so the rim
// stays visible even at full progress.
Node Progress() {
    return Node("Progress", Fill())
        .Group()
        .Bind(&MenuLoading::canvasProgress)
        .Children({
            Node("ImageProgress", At(Anchor::Bottom, {0, 150}, {1000, 40}))
                .Picture(art::Groove())
                .Bind(&MenuLoading::imageProgress)
                .Child(Node("Fill", Fill({4, 4, 4, 4}))
                           .Picture(art::Flat(palette::kAccent))
                           .Setup<engine::Image>([](engine::Image& fill) {
                               // The fill keeps its full size and only the drawn part changes, so
                               // the fill type has to be Filled for the method and the amount to
                               // count.
                               fill.SetType(engine::Image::Type::Filled);
                               // Horizontal makes the amount act along the width: 0.5 draws 496 of
                               // the 992 units.
                               fill.SetFillMethod(engine::Image::FillMethod::Horizontal);
                               // Starts empty to agree with the "0%" the label beside it begins
                               // with.
                               fill.SetFillAmount(0);
                           })
                           .Bind(&MenuLoading::imageProgressFill)),
            Label("TextProgress", At(Anchor::Bottom, {620, 150}, {180, 60}), "0%", text::Number(40))
                .Bind(&MenuLoading::textProgress),
        });
}

// A panel of its own over the middle of the screen.
Node Dialogue(std::string name) {
    // The frame goes in as the first child, and callers append their texts and buttons after it,
    // so these land on top of the picture rather than under it.
    return Node(std::move(name), Fill())
        .Group()
        .Child(Node("Frame", At(Anchor::Centre, {0, 0}, {1200, 700})).Picture(art::Panel()));
}

// One panel serves both a version notice and maintenance, which is why it holds three buttons,
// each bound on its own so that it can be addressed separately. They are 330 wide and 380 apart,
// leaving gaps of 50, and the row runs from -545 to 545 inside a frame that reaches 600 either
// way.
Node PanelVersion() {
    return Dialogue("PanelVersion")
        .Bind(&MenuLoading::panelVersion)
        .Children({
            Label("LabelVersionText", At(Anchor::Centre, {0, 90}, {1060, 360}), {}, text::Body())
                .Bind(&MenuLoading::labelVersionText),
            ButtonNode("ButtonSkip", At(Anchor::Centre, {-380, -230}, {330, 110}), "SKIP", art::Plain(),
                       text::Button())
                .Button(&MenuLoading::OnSkipVersion)
                .Bind(&MenuLoading::buttonVersionSkip),
            ButtonNode("ButtonDownload", At(Anchor::Centre, {0, -230}, {330, 110}), "DOWNLOAD", art::Accent(),
                       text::Button())
                .Button(&MenuLoading::OnDownloadVersion)
                .Bind(&MenuLoading::buttonVersionDownload),
            ButtonNode("ButtonRetry", At(Anchor::Centre, {380, -230}, {330, 110}), "RETRY", art::Accent(),
                       text::Button())
                .Button(&MenuLoading::OnRetryMaintenance)
                .Bind(&MenuLoading::buttonMaintenanceRetry),
        });
}

// Header and text start blank and get their words through the bound labels. Vertically the header
// covers 200 to 300, the text -110 to 190 and the button -285 to -175, so a taller text box would
// soon run into one of them.
Node PanelFail() {
    return Dialogue("PanelFail")
        .Bind(&MenuLoading::panelFail)
        .Children({
            Label("LabelFailHeader", At(Anchor::Centre, {0, 250}, {1060, 100}), {}, text::Header())
                .Bind(&MenuLoading::labelFailHeader),
            Label("LabelFailText", At(Anchor::Centre, {0, 40}, {1060, 300}), {}, text::Body())
                .Bind(&MenuLoading::labelFailText),
            ButtonNode("ButtonTryAgain", At(Anchor::Centre, {0, -230}, {400, 110}), "TRY AGAIN",
                       art::Accent(), text::Button())
                .Button(&MenuLoading::OnTryAgainClicked)
                .Bind(&MenuLoading::buttonFailTryAgain),
        });
}

// A strip near the top instead of a dialogue: it has no button, so the player cannot dismiss it
// from here.
Node PanelMessage() {
    return Node("PanelMessage", At(Anchor::Top, {0, -400}, {1400, 140}))
        .Group()
        .Picture(art::Panel())
        .Bind(&MenuLoading::panelMessage)
        .Child(
            Label("LabelMessage", Fill({30, 10, 30, 10}), {}, text::Body()).Bind(&MenuLoading::labelMessage));
}

// The sign-in choice of a device the back end does not know yet; the back key asks whether to quit.
Node PanelNewUser() {
    // The choices differ only in name, height, caption and art. Rows are 130 apart and 110 high,
    // which leaves 20 between them.
    const auto choice = [](std::string name, float y, std::string caption, const Art& art) {
        return ButtonNode(std::move(name), At(Anchor::Centre, {0, y}, {640, 110}), std::move(caption), art,
                          text::Button());
    };
    // The four rows span 145 down to -355, centred on -105 like the frame, with 60 to spare above
    // and below; a fifth row needs a taller frame and a new centre. Guest is the one choice
    // without the autoplay hint, so it stays available to autoplay while the three account
    // providers are ignored.
    return Node("PanelNewUser", Fill())
        .Group()
        .BackKey(&MenuLoading::OnAskQuit)
        .Bind(&MenuLoading::panelNewUser)
        .Children({
            Node("Frame", At(Anchor::Centre, {0, -105}, {820, 620})).Picture(art::Panel()),
            choice("ButtonFacebook", 90, "FACEBOOK", art::Plain())
                .Button(&MenuLoading::OnLoginWithFacebook)
                .Bind(&MenuLoading::buttonFacebook)
                .With<AutoPlayHint>(IgnoredByAutoplay),
            choice("ButtonGoogle", -40, "GOOGLE", art::Plain())
                .Button(&MenuLoading::OnLoginWithGoogle)
                .Bind(&MenuLoading::buttonGoogle)
                .With<AutoPlayHint>(IgnoredByAutoplay),
            choice("ButtonApple", -170, "APPLE", art::Plain())
                .Button(&MenuLoading::OnLoginWithApple)
                .Bind(&MenuLoading::buttonAppleSignin)
                .With<AutoPlayHint>(IgnoredByAutoplay),
            choice("ButtonGuest", -300, "PLAY AS GUEST", art::Accent())
                .Button(&MenuLoading::OnLoginAsGuest)
                .Bind(&MenuLoading::buttonGuest),
        });
}

}  // namespace

// Ties the tree to the screen through pointers to members, so renaming a bound field or a handler
// in the class has to be followed here.
const layout::Node& MenuLoading::Layout() {
    // Built once, on the first call, and shared by later ones. Sibling order matters: the backdrop
    // comes first and the panels last, so that they cover the logo and the progress bar.
    static const Node layout = ScreenNode<MenuLoading>("MenuLoading")
                                   .Children({
                                       Node("Background", Fill())
                                           .Group()
                                           .Picture(art::Backdrop())
                                           .Bind(&MenuLoading::canvasGroupBackroundImage),
                                       title::Floor("Stripes").Group().Bind(&MenuLoading::canvasStripes),
                                       title::Logo(),
                                       title::VersionLabel().Bind(&MenuLoading::labelVersion),
                                       Progress(),
                                       PanelVersion(),
                                       PanelFail(),
                                       PanelMessage(),
                                       PanelNewUser(),
                                   });
    // Returning a reference is sound because the tree is static and outlives the call.
    return layout;
}

}  // namespace courtrover
