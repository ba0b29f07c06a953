#include "game/persistence/AtomicFile.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fcntl.h>
#include <random>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>
#if __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace game {

static std::string FolderOf(const std::string& path) {
    auto slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// Temporary files are "<file>.tmp-<writer's process id>-<random number>".
static constexpr const char* kTempInfix = ".tmp-";

AtomicFile::AtomicFile(std::string path) : m_path(std::move(path)) {
    // Created like a plain new file (the umask applies), under a name no one else uses.
    static std::mt19937 rng(std::random_device{}());
    for (int attempt = 0; attempt < 100 && m_fd < 0; ++attempt) {
        m_tempPath = m_path + kTempInfix + std::to_string(::getpid()) + "-" + std::to_string(rng());
        m_fd = ::open(m_tempPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (m_fd < 0 && errno != EEXIST) break;
    }
    if (m_fd < 0) {
        m_tempPath.clear();
        Fail("cannot create a temporary file for");
    }
    // A replaced file keeps its permissions.
    struct stat old {};
    if (::stat(m_path.c_str(), &old) == 0 && S_ISREG(old.st_mode)) ::fchmod(m_fd, old.st_mode & 07777);
}

AtomicFile::~AtomicFile() {
    if (m_fd >= 0) ::close(m_fd);
    if (!m_tempPath.empty()) ::unlink(m_tempPath.c_str());
}

void AtomicFile::Fail(const char* what) {
    // The error code stays with the failure, so the player can be told why (a full disc, say).
    throw std::system_error(errno, std::generic_category(), std::string("Save file write failed: ") + what + " " + m_path);
}

void AtomicFile::Write(std::span<const uint8_t> bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
        ssize_t w = ::write(m_fd, bytes.data() + done, bytes.size() - done);
        if (w < 0) {
            if (errno == EINTR) continue;
            Fail("cannot write");
        }
        done += static_cast<size_t>(w);
    }
}

void AtomicFile::Commit() {
    if (::fsync(m_fd) != 0) Fail("cannot flush");
    int fd = m_fd;
    m_fd = -1;
    if (::close(fd) != 0) Fail("cannot close");
    if (::rename(m_tempPath.c_str(), m_path.c_str()) != 0) Fail("cannot replace");
    m_tempPath.clear();
    // Make the rename itself durable; a folder that cannot be opened only loses that guarantee.
    int dir = ::open(FolderOf(m_path).c_str(), O_RDONLY | O_DIRECTORY);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    FolderChanged();
}

void AtomicFile::FolderChanged() {
#if __EMSCRIPTEN__
    EM_ASM({ if (Module.storeChanged) Module.storeChanged(); });
#endif
}

int AtomicFile::RemoveLeftovers(const std::string& path) {
    const std::filesystem::path target(path);
    const std::string prefix = target.filename().string() + kTempInfix;
    int removed = 0;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(target.parent_path(), ec)) {
        const std::string name = entry.path().filename().string();
        if (name.compare(0, prefix.size(), prefix) != 0) continue;
        const std::string rest = name.substr(prefix.size());
        const auto dash = rest.find('-');
        if (dash == std::string::npos || dash == 0 || rest.find_first_not_of("0123456789") != dash) continue;
        const pid_t writer = static_cast<pid_t>(std::strtol(rest.substr(0, dash).c_str(), nullptr, 10));
        // No such process: its save never finished. (A process of that number that runs something
        // else keeps the file until it ends; that is only a few bytes.)
        if (writer == ::getpid() || ::kill(writer, 0) == 0 || errno != ESRCH) continue;
        std::error_code removeError;
        if (std::filesystem::remove(entry.path(), removeError)) ++removed;
    }
    if (removed > 0) FolderChanged();
    return removed;
}

void AtomicFile::WriteAll(const std::string& path, std::span<const uint8_t> bytes) {
    AtomicFile file(path);
    file.Write(bytes);
    file.Commit();
}

} // namespace game
