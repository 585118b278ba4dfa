#pragma once

#include <string>

namespace courtrover {

namespace layout {
struct Art;
}

// The drawn symbol of a currency code (a gold coin for "CN", a blue star for "GM"...), as the cards, the
// balances and the rewards show it; a plain star for a code without its own.
layout::Art CurrencySymbol(const std::string& currency);

// Registers the pack-opening card templates that the build data's catalogue names: a currency card per
// currency, an unlock card per item type and a card per inner pack kind.
void RegisterCardTemplates();

}  // namespace courtrover
