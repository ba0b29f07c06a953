#pragma once
// For the trial programs: the persistent game-data object as the boot scene builds it (GameData
// with LevelData, LocalData and FileIOManager, two level pages) over a data folder, and records
// whose every field follows from one number, the generation, so that a torn or mixed record shows.
#include "engine/core/World.h"
#include "game/persistence/GameData.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace trials {

class SaveFolder {
public:
    static constexpr int kPages = 2;

    // Starts the object in a fresh world: GameData creates the folder and loads the files.
    explicit SaveFolder(const std::filesystem::path& dataDir);
    ~SaveFolder();
    SaveFolder(const SaveFolder&) = delete;
    SaveFolder& operator=(const SaveFolder&) = delete;

    game::GameData& Data() { return *m_data; }
    // <data>/GameFile/Save
    const std::filesystem::path& Dir() const { return m_dir; }
    // The save files' names: system, score0, score1.
    static std::vector<std::string> FileNames();

    // Sets every record to generation g.
    void Fill(int generation);
    // The generation the named file's record holds, or nullopt when it matches none.
    std::optional<int> Generation(const std::string& fileName);

private:
    std::unique_ptr<engine::World> m_world;
    game::GameData* m_data = nullptr;
    std::filesystem::path m_dir;
};

// The folder's entries whose names contain `part` (".tmp-", ".damaged").
std::vector<std::string> EntriesContaining(const std::filesystem::path& dir, const std::string& part);

} // namespace trials
