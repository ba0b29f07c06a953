/*
 * Looks up map tables by name, the user's folder first and the packaged samples second, and copies
 * user maps aside as backups. List puts each user map through Read and ProblemOf to learn whether
 * it can be played, while samples are listed without being read. No state is kept between calls,
 * so a file added or removed on disk shows at the next call.
 */
#include "game/editor/EditorMapFiles.h"

#include "engine/app/Device.h"
#include "engine/resources/Resources.h"
#include "game/foundation/Errors.h"
#include "game/maze/MapValidator.h"
#include "game/persistence/AtomicFile.h"
#include "game/persistence/DataFile.h"

#include <algorithm>
#include <set>

namespace game {

namespace fs = std::filesystem;

fs::path EditorMapFiles::UserFolder() {
    return engine::Device::PersistentDataPath() / "Tables" / "Map";
}

bool EditorMapFiles::IsValidName(const std::string& name) {
    if (name.empty() || name.size() > 64 || name.front() == '.') return false;
    // The ranges are compared directly, so the answer does not depend on the C locale as
    // std::isalnum's does. Bytes of non-ASCII characters fall outside them and fail.
    return std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
               c == '-' || c == '.';
    });
}

std::vector<EditorMapFiles::Entry> EditorMapFiles::List() {
    std::vector<Entry> out;
    // The set sorts the user's maps by name and later answers which samples they shadow.
    std::set<std::string> users;
    std::error_code ec;
    // With the error code, a folder that does not exist gives an empty loop instead of an
    // exception, and the samples are still listed.
    for (const auto& f : fs::directory_iterator(UserFolder(), ec)) {
        if (!f.is_regular_file(ec) || f.path().extension() != ".csv") continue;
        const std::string name = f.path().stem().string();
        if (IsValidName(name)) users.insert(name);
    }
    for (const std::string& name : users) {
        Entry e{name, {}};
        // A map that cannot be read stays in the list with the reason as its problem, and the
        // other maps are still looked at.
        try {
            e.problem = ProblemOf(Read(name));
        } catch (const std::exception& ex) {
            e.problem = ex.what();
        }
        out.push_back(std::move(e));
    }
    // With a user map Maze3, this adds Maze0 to Maze2 and Maze4 to Maze8, since Maze3 is already
    // in the list.
    for (int i = 0; i < SAMPLE_COUNT; ++i) {
        std::string name = SAMPLE_NAME + std::to_string(i);
        if (!users.count(name)) out.push_back({name, {}});
    }
    return out;
}

bool EditorMapFiles::Exists(const std::string& name) {
    if (!IsValidName(name)) return false;
    std::error_code ec;
    if (fs::is_regular_file(UserPath(name), ec)) return true;
    return engine::Resources::Resolve("Tables/Map/" + name, {".csv"}).has_value();
}

CSVReader EditorMapFiles::Read(const std::string& name) {
    if (!IsValidName(name))
        throw MissingResourceError("\"" + name + "\" is not a map name (letters, digits, '_', '-' only)");
    // symlink_status looks at the link itself, so a link whose target is gone still takes the
    // user's branch and does not quietly give way to the sample.
    std::error_code ec;
    // Anything under a user map's name is read as one (and refused, said why, if it is no file).
    if (fs::exists(fs::symlink_status(UserPath(name), ec))) {
        CSVReader disc("//");
        disc.LoadText(ReadDataFileText(UserPath(name).string()), UserPath(name).string());
        return disc;
    }
    // Packaged tables only: the resource store would also find the user's folder, which was tried.
    if (!engine::Resources::Resolve("Tables/Map/" + name, {".csv"}))
        throw MissingResourceError("No map named " + name);
    CSVReader packaged("//");
    packaged.Load("Tables/Map/" + name);
    return packaged;
}

std::string EditorMapFiles::ProblemOf(const CSVReader& table) {
    std::string out;
    // A fault with x below 0 belongs to no cell and is given without a position. Other positions
    // are printed as stored, so x 2, y 0 reads "(2, 0)", where the editor's own texts count from
    // 1.
    for (const MapFault& f : MapValidator::Validate(table)) {
        if (!out.empty()) out += "\n";
        out +=
            f.x >= 0 ? "(" + std::to_string(f.x) + ", " + std::to_string(f.y) + ") " + f.message : f.message;
    }
    return out;
}

fs::path EditorMapFiles::FreeBackupPath(const std::string& name, const std::string& dateText) {
    const std::string base = name + "_" + dateText;
    fs::path p = BackupFolder() / (base + ".csv");
    std::error_code ec;
    // The plain name counts as the first, so numbering starts at 2. If the plain path and "-2" are
    // both taken, the result ends in "-3".
    for (int n = 2; fs::exists(p, ec); ++n)
        p = BackupFolder() / (base + "-" + std::to_string(n) + ".csv");
    return p;
}

std::optional<fs::path> EditorMapFiles::BackUp(const std::string& name, const std::string& dateText) {
    std::error_code ec;
    if (!fs::is_regular_file(UserPath(name), ec)) return std::nullopt;
    const std::vector<uint8_t> bytes = ReadDataFile(UserPath(name).string());
    // This overload throws on failure, so a folder that cannot be made is not mistaken for the
    // empty result, which means there was no user map to copy.
    fs::create_directories(BackupFolder());
    const fs::path target = FreeBackupPath(name, dateText);
    AtomicFile::WriteAll(target.string(), bytes);
    return target;
}

} // namespace game
