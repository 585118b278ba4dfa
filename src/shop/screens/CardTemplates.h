#pragma once

namespace courtrover {

// Registers the pack-opening card templates that the build data's catalogue names: a currency card per
// currency, an unlock card per item type and a card per inner pack kind.
void RegisterCardTemplates();

}  // namespace courtrover
