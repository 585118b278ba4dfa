// The purchase confirmation asks the question of what is bought, once it has what that question needs.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "collection/Avatar.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Text.h"
#include "kit/CaseNames.h"
#include "kit/EngineHarness.h"
#include "sdk/playfab/PlayFabModels.h"
#include "shop/ShopItem.h"
#include "shop/screens/DialogConfirmPurchase.h"
#include "ui/Dialog.h"
#include "ui/LayoutBuilder.h"

namespace courtrover {
namespace {

using Type = DialogConfirmPurchase::ConfirmationType;

struct QuestionCase {
    Type type;
    bool shopItem, storeItem, avatar;
    const char* question;  // nullptr: the question stays as it was
};

class ConfirmPurchase : public testing::TestWithParam<QuestionCase> {
protected:
    testkit::EngineHarness harness;
};

TEST_P(ConfirmPurchase, AsksTheQuestionOfItsKindOnlyWithWhatThatKindNeeds) {
    const QuestionCase& c = GetParam();
    engine::SceneObject& built = LayoutBuilder::Build(DialogConfirmPurchase::Layout());
    auto& confirm = *built.GetComponent<DialogConfirmPurchase>();
    const std::string before = built.GetComponent<Dialog>()->labelTitle->GetText();
    confirm.Set(c.shopItem ? std::make_shared<ShopItem>() : nullptr,
                c.storeItem ? std::make_shared<playfab::StoreItem>() : nullptr,
                c.avatar ? std::make_shared<Avatar>(nullptr) : nullptr, c.type);
    ASSERT_TRUE(confirm._subtitleText);
    EXPECT_EQ(confirm._subtitleText->GetText(), c.question ? c.question : before);
    EXPECT_EQ(confirm._confirmButtonText->GetText(), "CONFIRM");
    EXPECT_EQ(confirm._confirmationType, c.type);
}

INSTANTIATE_TEST_SUITE_P(Table, ConfirmPurchase,
                         testing::ValuesIn(std::vector<QuestionCase>{
                             {Type::LegendaryMonday, true, false, false, "YOU ARE GOING TO BUY THIS CARD"},
                             {Type::PlayerDeal, true, false, false, "YOU ARE GOING TO BUY THIS PLAYER DEAL"},
                             {Type::DailyDeal, false, true, true, nullptr},
                             {Type::ShopCardPack, false, true, false, "YOU ARE GOING TO BUY THIS PACK"},
                             {Type::ShopCardPack, true, false, false, nullptr},
                             {Type::Avatar, false, false, true, "YOU ARE GOING TO BUY THIS AVATAR"},
                             {Type::Avatar, true, true, false, nullptr},
                             {Type::RoverTickets, false, true, false,
                              "YOU ARE GOING TO BUY THESE ROVER TICKETS"},
                             {Type::PiggyBank, false, false, false, "YOU ARE GOING TO OPEN THE PIGGY BANK"},
                         }),
                         testkit::CaseIndex());

}  // namespace
}  // namespace courtrover
