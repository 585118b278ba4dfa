#pragma once

#include "CardPackContent.h"
#include "GameDraws.h"
#include "backend/Json.h"

namespace courtrover::backend {

// The prizes of a new pack of the rule, in the order the pack shows them: its currencies, its cards from the
// commonest to the rarest, and the bonus card last. Every draw comes from `draws`, so that a seeded back end
// deals the same packs run after run.
Json DrawPackContent(const PackRule& rule, const CardPackContent& content, GameDraws& draws);

}  // namespace courtrover::backend
