#pragma once

namespace courtrover {

// Registers the menu system's resource templates and the screen controller's state behaviours. Called once
// at start-up, next to the framework's templates.
void RegisterUiTemplates();

}  // namespace courtrover
