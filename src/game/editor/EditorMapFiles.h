#pragma once
// Where the editor's maps live and how a map is found by name. User maps are map tables in
// <data>/Tables/Map/; the packaged samples Maze0–Maze8 are read from the resource store and never
// written. A user map of a sample's name shadows the sample. Backups of replaced user maps go to
// <data>/Tables/Map/Backups/, each under a name of its own.
#include "game/foundation/CSVReader.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace game {

class EditorMapFiles {
public:
    static constexpr const char* SAMPLE_NAME = "Maze";
    static constexpr int SAMPLE_COUNT = 9;
    static constexpr const char* BACKUP_FOLDER = "Backups";

    // <data>/Tables/Map/ (not made here).
    static std::filesystem::path UserFolder();
    static std::filesystem::path BackupFolder() { return UserFolder() / BACKUP_FOLDER; }
    static std::filesystem::path UserPath(const std::string& name) { return UserFolder() / (name + ".csv"); }

    // A map name is a plain file name: letters, digits, '_', '-' and '.', not starting with '.'.
    // Anything else (a path, "..") is refused, so a name can never reach outside the map folder.
    static bool IsValidName(const std::string& name);

    struct Entry {
        std::string name;
        std::string problem; // why the map cannot be played (empty: it can)
    };
    // The user's maps by name, then the samples a user map does not shadow.
    static std::vector<Entry> List();

    // The table of a map by name, the user's first, then the packaged one. Raises
    // MissingResourceError when there is neither (or the name is not valid).
    static CSVReader Read(const std::string& name);
    static bool Exists(const std::string& name);

    // Why a table cannot be played: it cannot be read, or it breaks a rule of the map format
    // (one fault a line). Empty when it is playable.
    static std::string ProblemOf(const CSVReader& table);

    // A path in the backup folder that no file holds yet: <name>_YYYYMMDD_HHMMSS.csv, or with -2, -3, …
    static std::filesystem::path FreeBackupPath(const std::string& name, const std::string& dateText);
    // Copies the user map `name` to a free backup path; the path written, or none when there was no file.
    static std::optional<std::filesystem::path> BackUp(const std::string& name, const std::string& dateText);
};

} // namespace game
