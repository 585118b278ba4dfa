#pragma once

namespace courtrover {

// Registers the framework's resource templates (its managers' editor values). Called once at start-up.
void RegisterFrameworkTemplates();

}  // namespace courtrover
