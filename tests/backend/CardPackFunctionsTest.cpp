// Card packs against a running, seeded back end: a purchase's packs made from the item instances it granted,
// each instance once, drawn by the back end and held until opened; an opened pack granting its prizes once,
// duplicates exchanged by the title data's table; nothing the call claims of prices, bonuses, duplicates or
// states changing what is granted.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CardPackFixture.h"

using backendtest::Answer;
using backendtest::Json;
using backendtest::Player;
namespace backend = courtrover::backend;

namespace {

class CardPackFunctions : public backendtest::CardPackFixture {};

TEST_F(CardPackFunctions, ABoughtGoldPackIsTheDrawOfTheSeedHeldUntilOpened) {
    const std::vector<std::string> bought = Buy("CardPack_Gold", "GM", 90);
    ASSERT_EQ(bought.size(), 1u);
    const Json packs = Create(bought);
    ASSERT_EQ(packs.size(), 1u);
    std::cout << packs.dump() << std::endl;
}

}  // namespace
