#include "game/persistence/DataFile.h"

#include "game/persistence/AtomicFile.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace game {

namespace {

[[noreturn]] void Fail(const std::string& path, const std::string& what) {
    throw DataFileError(path + ": " + what);
}

// Closes the descriptor on every way out.
struct Descriptor {
    int fd;
    ~Descriptor() {
        if (fd >= 0) ::close(fd);
    }
};

} // namespace

std::vector<uint8_t> ReadDataFile(const std::string& path) {
    // Non-blocking: opening a FIFO for reading would otherwise wait for a writer for ever. The
    // type is checked on the opened file itself, so nothing can be swapped in between.
    Descriptor file{::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY)};
    if (file.fd < 0) Fail(path, std::strerror(errno));
    struct stat info {};
    if (::fstat(file.fd, &info) != 0) Fail(path, std::strerror(errno));
    if (!S_ISREG(info.st_mode)) Fail(path, "not a regular file");
    std::vector<uint8_t> bytes;
    bytes.reserve(static_cast<size_t>(info.st_size));
    uint8_t buffer[64 * 1024];
    for (;;) {
        const ssize_t got = ::read(file.fd, buffer, sizeof buffer);
        if (got < 0) {
            if (errno == EINTR) continue;
            Fail(path, std::strerror(errno));
        }
        if (got == 0) break;
        bytes.insert(bytes.end(), buffer, buffer + got);
    }
    return bytes;
}

std::string SetAsideDamaged(const std::string& path, const std::string& suffix) {
    std::string target = path + suffix;
    for (int n = 1; std::filesystem::exists(std::filesystem::symlink_status(target)); ++n)
        target = path + suffix + "." + std::to_string(n);
    std::filesystem::rename(path, target);
    AtomicFile::FolderChanged();
    return target;
}

std::string ReadDataFileText(const std::string& path) {
    const std::vector<uint8_t> bytes = ReadDataFile(path);
    return std::string(bytes.begin(), bytes.end());
}

} // namespace game
