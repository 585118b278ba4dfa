// A pack bought with gems opens in the window against the local back end, seeded: its box drops in, takes
// a tap made before it may open and splits open once it may, each prize bursts out of sparks as a card with
// its line, and the grid holds every card; a tap after the reply closes the screen, and the back end holds
// the pack no more.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "WindowAgainstBackend.h"
#include "account/Items.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "goals/screens/PanelCountCards.h"
#include "shop/ShopManager.h"
#include "shop/ShopPurchaseRequest.h"
#include "shop/screens/CountCard.h"
#include "shop/screens/PackOpenSequencer.h"
#include "shop/screens/PackOpenVisuals.h"
#include "shop/screens/PopupPackOpen.h"
#include "ui/ConfettiEffect.h"
#include "ui/screens/MenuManager.h"

namespace e2e {
namespace {

using courtrover::PackOpenModule;
using courtrover::PackOpenModuleContent;
using courtrover::PackOpenModuleRedeem;
using courtrover::PackOpenModuleResult;
using courtrover::PackOpenModuleShowBox;
using courtrover::PopupPackOpen;

class PackOpeningInAWindow : public WindowAgainstBackend {
protected:
    PackOpeningInAWindow() : WindowAgainstBackend({1920, 1080}) {}

    static PopupPackOpen* Popup() { return courtrover::MenuManager::Current()->PopupPackOpen.Get(); }
    static const PackOpenModule* Step() { return Popup()->packOpenSequencer->activeModule; }
    template <class Kind>
    static bool At() {
        return dynamic_cast<const Kind*>(Step()) != nullptr;
    }
    // A tap on the screen away from the cards (the grid's bonus card would take one at the middle).
    void TapScreen() { ClickAtPixel(150, window.height / 2); }
};

TEST_F(PackOpeningInAWindow, ABoughtPackOpensFromItsBoxThroughItsCardsToTheWholeGrid) {
    ASSERT_NO_FATAL_FAILURE(NewGuestPastPolicy());
    ASSERT_NO_FATAL_FAILURE(CompleteTutorial());
    ASSERT_NO_FATAL_FAILURE(LoginToMainMenu());

    auto request = std::make_shared<courtrover::ShopPurchaseRequest>();
    request->item = courtrover::Items::Instance()->GetItemDefinitionByID("CardPack_Super");
    ASSERT_TRUE(request->item);
    request->showOpenAnimation = true;
    request->menu = courtrover::MenuManager::Current()->MenuMain;
    bool bought = false;
    request->onFinished = [&](courtrover::ShopPurchaseRequest&) { bought = true; };
    courtrover::ShopManager::Instance()->Purchase(request);
    ASSERT_TRUE(FramesUntil([&] { return Opened(Popup()) && At<PackOpenModuleShowBox>(); }))
        << "bought " << bought << " success " << request->result.Success << " opened " << Popup()->IsOpened
        << " state " << static_cast<int>(Popup()->menuState) << " packs " << Popup()->cardPacks.size()
        << " box " << At<PackOpenModuleShowBox>() << " card " << At<PackOpenModuleContent>();
    const auto pack = Popup()->cardPack;
    ASSERT_TRUE(pack);
    Keep("pack-open-box");
    EXPECT_TRUE(Shows("TAP TO OPEN", Popup()->packOpenCardPackHolder->Owner()));
    // The counter in the corner reads the cards to come on its front card.
    const courtrover::PanelCountCards& counter = *Popup()->panelCountCards;
    const int32_t total = Popup()->packOpenSequencer->CountContentModules();
    ASSERT_GT(total, 1);
    EXPECT_TRUE(Shows(std::to_string(total), counter.countCardFront->Owner()));

    // The box's own animator drops it in.
    courtrover::PackOpenCardPack* box = Popup()->packOpenCardPack.Get();
    ASSERT_TRUE(box && box->animator);
    const float dropFrom = box->_imagePack->GetTransform().Position().y;
    Frames(4);
    Keep("pack-open-box-drop");
    EXPECT_NE(box->_imagePack->GetTransform().Position().y, dropFrom) << "the box drops in";

    // The tap comes before the box may open: it is remembered, and the box opens once it may, its two
    // halves flying apart.
    ASSERT_LT(Step()->timeInModule, PackOpenModuleShowBox::kClickDelay);
    TapScreen();
    ASSERT_TRUE(FramesUntil([&] { return box->_imagePackUpperHalf->GetColor().a > 0.5f; }));
    Frames(8);
    Keep("pack-open-box-split");
    const auto heightOf = [](const engine::Image& half) {
        return dynamic_cast<const engine::RectTransform&>(half.GetTransform()).AnchoredPosition().y;
    };
    EXPECT_GT(heightOf(*box->_imagePackUpperHalf), 100) << "the upper half flies up";
    EXPECT_LT(heightOf(*box->_imagePackLowerHalf), -100) << "the lower half flies down";
    ASSERT_TRUE(FramesUntil([&] { return At<PackOpenModuleContent>(); }, 5));

    int cards = 0;
    while (At<PackOpenModuleContent>()) {
        const PackOpenModule* card = Step();
        const auto& prize = static_cast<const PackOpenModuleContent*>(card)->content;
        // Each card bursts out of sparks.
        Frames(5);
        const courtrover::PackOpenCardEmitter* emitter = Popup()->activeCardEmitter.Get();
        ASSERT_TRUE(emitter && emitter->particleExplode);
        EXPECT_GT(emitter->particleExplode->emitter->ChildCount(), 0) << "no sparks round card " << cards + 1;
        if (cards == 0) {
            Keep("pack-open-card-burst");
            EXPECT_TRUE(Shows(std::to_string(total - 1), counter.countCardFront->Owner()))
                << "the first card brings up a front card counting one less";
        }
        Frames(45);
        // Coins and gems have their cards here; the item cards (cloths, avatars) come with the card makers.
        if (prize.Type == "Currency") {
            EXPECT_TRUE(Popup()->activeCardEmitter && Popup()->activeCardEmitter->shownCard)
                << "no card shows the prize " << prize.Currency;
        }
        const std::string line = Popup()->labelDescription->GetText();
        Keep("pack-open-card-" + std::to_string(++cards));
        if (!line.empty()) {
            EXPECT_TRUE(Shows(line, Popup()->labelDescription->Owner())) << line;
        }
        TapScreen();
        ASSERT_TRUE(FramesUntil([&] { return Step() != card; }, 5));
    }
    // The grid holds every card, and the bonus card when the pack offers one.
    ASSERT_TRUE(At<PackOpenModuleResult>() || At<PackOpenModuleRedeem>());
    Frames(60);
    Keep("pack-open-grid");
    const courtrover::PackOpenPanelResult& grid = *Popup()->resultPanel;
    EXPECT_TRUE(grid.Owner().ActiveInHierarchy());
    EXPECT_EQ(grid.GetItemCount(), cards + (grid.GetBonusCardEmitter() ? 1 : 0));
    // Left without the bonus, the redeem shows the spinner and goes by itself once the reply is in; with no
    // bonus on offer the result leaves at once and the redeem waits for a tap after the reply.
    if (pack->IsLastCardBonus()) TapScreen();
    ASSERT_TRUE(FramesUntil([&] {
        const auto* redeem = dynamic_cast<const PackOpenModuleRedeem*>(Step());
        return !Opened(Popup()) || (redeem && redeem->redeemFinished);
    }));
    if (Opened(Popup())) TapScreen();
    ASSERT_TRUE(FramesUntil([&] { return bought && !Opened(Popup()); }));
    EXPECT_EQ(ReadOnly("Purchases").value("CardPacks", engine::Json::array()).size(), 0u)
        << "the redeemed pack is held no more";
}

}  // namespace
}  // namespace e2e
