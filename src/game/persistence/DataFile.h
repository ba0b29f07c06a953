#pragma once
// Reading the player's files (settings, saves, drawn maps, item tables): only a regular file is
// opened. A FIFO, a device or a folder under a data file's name would block the game or read
// nonsense; it is refused at once with a message naming the path, like a damaged file.
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace game {

// The reason a data file could not be read; what() names the path.
class DataFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The whole file at `path`; raises DataFileError when it is missing, not a regular file or cannot
// be read. Never waits on a FIFO or a device.
std::vector<uint8_t> ReadDataFile(const std::string& path);
std::string ReadDataFileText(const std::string& path);

// Moves a damaged data file out of the way as "<file><suffix>", then "<file><suffix>.1", ... (never
// over an earlier one); returns the new name, or raises std::filesystem::filesystem_error.
std::string SetAsideDamaged(const std::string& path, const std::string& suffix);

} // namespace game
