#pragma once

#include <string>

namespace engine {

// The names of the application the engine runs. The engine holds none of its own: the application gives them
// in EngineOptions, and the engine makes them the process's.
struct AppIdentity {
    // The application's C++ namespace, left out of type names ("game" makes "game::Root" read "Root").
    std::string codeNamespace;
    // The application's folder under the user's data folder (see FilesFolder); none when empty.
    std::string filesFolderName;
    // The environment variable that names the files folder; none is read when empty.
    std::string filesFolderVariable;
    // The environment variable that names the build data folder; none is read when empty.
    std::string dataFolderVariable;

    // The process's identity: the one given last, empty before any.
    static AppIdentity Current();
    static void Install(AppIdentity identity);
};

}  // namespace engine
