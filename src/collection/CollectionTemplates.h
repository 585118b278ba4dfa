#pragma once

namespace courtrover {

// Registers the templates of the character and cosmetics catalogues. Called once at start-up.
void RegisterCollectionTemplates();

}  // namespace courtrover
