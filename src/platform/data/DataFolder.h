#pragma once
#include <filesystem>

namespace engine {

// The per-user folder where the game keeps its preference store and its own files.
class DataFolder {
public:
    // Uses `dir` as the data folder from now on, whatever the environment says.
    static void set(std::filesystem::path dir);

    // Returns the data folder: the one given to set(), else $XDG_DATA_HOME/castaway, else
    // $HOME/.local/share/castaway. Creates it and any missing parents with mode 0700; a folder that
    // already exists keeps its mode. A folder that cannot be created is logged and still returned.
    static std::filesystem::path path();

    // Forgets the folder given to set(); the next path() asks the environment again.
    static void reset();
};

}  // namespace engine
