#include "game/persistence/AtomicFile.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <stdexcept>
#include <unistd.h>
#include <vector>

namespace game {

static std::string FolderOf(const std::string& path) {
    auto slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

AtomicFile::AtomicFile(std::string path) : m_path(std::move(path)) {
    std::vector<char> name(m_path.begin(), m_path.end());
    static constexpr char kSuffix[] = ".tmp-XXXXXX";
    name.insert(name.end(), kSuffix, kSuffix + sizeof kSuffix); // includes the terminator
    m_fd = ::mkstemp(name.data());
    if (m_fd < 0) Fail("cannot create a temporary file for");
    m_tempPath = name.data();
}

AtomicFile::~AtomicFile() {
    if (m_fd >= 0) ::close(m_fd);
    if (!m_tempPath.empty()) ::unlink(m_tempPath.c_str());
}

void AtomicFile::Fail(const char* what) {
    throw std::runtime_error(std::string("Save file write failed: ") + what + " " + m_path + ": " + std::strerror(errno));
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
}

void AtomicFile::WriteAll(const std::string& path, std::span<const uint8_t> bytes) {
    AtomicFile file(path);
    file.Write(bytes);
    file.Commit();
}

} // namespace game
