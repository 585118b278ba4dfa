#pragma once

namespace courtrover {

// The pictures that styled texts show inline (`<sprite name="gem">`, `<sprite="Currency" name="GM">`): the
// sprite asset "Currency", the default asset of every text, holding each currency's icon under its code and
// under the names of its three inline forms, and the keylock, checkmark, time and leader-point icons.
void RegisterTextIcons();

}  // namespace courtrover
