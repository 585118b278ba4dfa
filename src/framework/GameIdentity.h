#pragma once

#include "engine/core/AppIdentity.h"

namespace courtrover {

// The names the game gives the engine: its namespace, its folder in the user's data folder, and the
// environment variables that name the files folder and the build data folder.
inline engine::AppIdentity GameIdentity() {
    return {.codeNamespace = "courtrover",
            .filesFolderName = "courtrover",
            .filesFolderVariable = "COURTROVER_FILES_DIR",
            .dataFolderVariable = "COURTROVER_DATA_DIR"};
}

}  // namespace courtrover
