#pragma once

namespace courtrover {

// Registers the templates of the character and cosmetics catalogues, the simulated opponents' pictures and
// the small player cards. Called once at start-up.
void RegisterCollectionTemplates();

}  // namespace courtrover
