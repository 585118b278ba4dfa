// The victory pack over a shade: the pack's picture on the left, its name, tier, cards, prizes and hint on
// the right, the time it still needs below them, a row of the buttons its state offers at the bottom (start
// unlocking, or the note that another pack unlocks; a speed-up video, or when the next one comes; open now
// with its gem price) and a close button (which the back key presses too). The first free pack's hints lie
// over the frame, pointing at the start and at open now.

#include "engine/ui/Image.h"
#include "match_presentation/screens/FirstTimeHintLayout.h"
#include "shop/screens/PopupCardPack.h"
#include "ui/Layout.h"
#include "ui/LayoutButtons.h"
#include "ui/LayoutStyle.h"

namespace courtrover {

namespace {

using namespace layout;

TextStyle Line() {
    return text::Value(40, Align::Left);
}

constexpr engine::Vector2 kButton{440, 110};

// A button of the bottom row with its caption; the row centres those shown.
Node RowButton(std::string name, engine::Ref<engine::Button> PopupCardPack::*field,
               void (PopupCardPack::*onClick)(), Art art, std::string caption,
               engine::Ref<engine::Text> PopupCardPack::*label = nullptr) {
    Node caption_ = Label("Label", Fill({20, 8, 20, 8}), std::move(caption), text::Value(36));
    if (label) caption_.Bind(label);
    Node button = Node(std::move(name), At(Anchor::Centre, {}, kButton)).Picture(std::move(art)).Bind(field);
    // The locked ones take a tap and do nothing: they only say why nothing can be done yet.
    if (onClick)
        button.Button(onClick);
    else
        button.Button();
    return button.Children({std::move(caption_)});
}

}  // namespace

const layout::Node& PopupCardPack::Layout() {
    static const Node layout =
        ScreenNode<PopupCardPack>("PopupCardPack")
            .Children({
                Node("Shade", Fill()).Picture(art::Backdrop(palette::kShade)),
                Node("Frame", At(Anchor::Centre, {}, {1300, 760}))
                    .Picture(art::Panel())
                    .Children({
                        // The pack's box, drawn in its own colours and proportions.
                        Node("ImageCardPack", At(Anchor::Left, {60, 60}, {360, 360}))
                            .Picture({.color = engine::Color::White(), .radius = 20})
                            .Setup<engine::Image>([](engine::Image& image) { image.SetPreserveAspect(true); })
                            .Bind(&PopupCardPack::imageCardPack),
                        Label("LabelName", At(Anchor::TopLeft, {480, -50}, {760, 80}), {},
                              text::Value(56, Align::Left))
                            .Bind(&PopupCardPack::labelName),
                        Label("LabelTier", At(Anchor::TopLeft, {480, -130}, {760, 50}), {},
                              text::Value(34, Align::Left))
                            .Bind(&PopupCardPack::labelTier),
                        Label("LabelCards", At(Anchor::TopLeft, {480, -220}, {760, 60}), {}, Line())
                            .Bind(&PopupCardPack::labelCards),
                        Label("LabelPrizes", At(Anchor::TopLeft, {480, -300}, {760, 60}), {}, Line())
                            .Bind(&PopupCardPack::labelPrizes),
                        Label("LabelHint", At(Anchor::TopLeft, {480, -370}, {760, 50}), {}, text::Body())
                            .Bind(&PopupCardPack::labelHint),
                        Node("PanelUnlockInfo", At(Anchor::TopLeft, {480, -440}, {760, 64}))
                            .Bind(&PopupCardPack::panelUnlockInfo)
                            .Children({
                                Node("Icon", At(Anchor::Left, {0, 0}, {56, 56}))
                                    .Picture({.sprite = "IconClock"}),
                                Label("LabelUnlockTime", At(Anchor::Left, {76, 0}, {680, 64}), {},
                                      text::Value(44, Align::Left))
                                    .Bind(&PopupCardPack::labelUnlockTime),
                            }),
                        Node("Buttons", At(Anchor::Bottom, {0, 40}, {1240, kButton.y}))
                            .Row(40)
                            .Children({
                                RowButton("ButtonStartUnlock", &PopupCardPack::buttonStartUnlock,
                                          &PopupCardPack::OnStartUnlockClicked, art::Accent(),
                                          "START UNLOCK"),
                                RowButton("ButtonLocked", &PopupCardPack::buttonLocked, nullptr, art::Plain(),
                                          "ANOTHER PACK IS UNLOCKING"),
                                RowButton("ButtonSpeedUp", &PopupCardPack::buttonSpeedUp,
                                          &PopupCardPack::OnSpeedUpClicked, art::Accent(), {},
                                          &PopupCardPack::labelSpeedUp),
                                RowButton("ButtonLockedSpeedUp", &PopupCardPack::buttonLockedSpeedUp, nullptr,
                                          art::Plain(), {}, &PopupCardPack::labelLockedSpeedUp),
                                Node("ButtonOpenNow", At(Anchor::Centre, {}, {520, kButton.y}))
                                    .Picture(art::Accent())
                                    .Button(&PopupCardPack::OnOpenNowClicked)
                                    .Bind(&PopupCardPack::buttonOpenNow)
                                    .Children({
                                        Label("LabelOpenNow", At(Anchor::Left, {24, 0}, {260, 80}),
                                              "OPEN NOW", text::Value(38, Align::Left))
                                            .Bind(&PopupCardPack::labelOpenNow),
                                        Label("LabelOpenNowPrice", At(Anchor::Right, {-24, 0}, {200, 80}), {},
                                              text::Value(42))
                                            .Bind(&PopupCardPack::labelOpenNowPrice),
                                    }),
                            }),
                        CloseButton(At(Anchor::TopRight, {-24, -24}, {100, 100}))
                            .Button(&PopupCardPack::OnCloseClicked)
                            .BackKey(),
                    }),
                FirstTimeHint("FTUEMaskStartUnlocking", "Frame/Buttons/ButtonStartUnlock",
                              "START UNLOCKING YOUR FIRST PACK!", 0, &PopupCardPack::ftueMaskStartUnlocking),
                FirstTimeHint("FTUEMaskOpenNow", "Frame/Buttons/ButtonOpenNow",
                              "THIS ONE IS FREE: OPEN IT NOW!", 0, &PopupCardPack::ftueMaskOpenNow),
            });
    return layout;
}

}  // namespace courtrover
