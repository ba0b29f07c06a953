#pragma once
// Writes a file so that it is either the old one or the complete new one, never a torn mix: the
// bytes go to a temporary file in the same folder, which is flushed to the device and then renamed
// over the target. Dropping the object without Commit() removes the temporary file.
#include <cstdint>
#include <span>
#include <string>

namespace game {

class AtomicFile {
public:
    // Creates the temporary file. Every failure raises std::system_error (a std::runtime_error) with
    // the system's error code, naming the path.
    explicit AtomicFile(std::string path);
    ~AtomicFile();
    AtomicFile(const AtomicFile&) = delete;
    AtomicFile& operator=(const AtomicFile&) = delete;

    void Write(std::span<const uint8_t> bytes);
    // Flushes, closes and renames over the target.
    void Commit();
    const std::string& TempPath() const { return m_tempPath; }

    // The whole file in one go.
    static void WriteAll(const std::string& path, std::span<const uint8_t> bytes);
    // Removes the temporary files of `path` that a process killed in the middle of a save left
    // behind (their writer no longer runs); returns how many. A running writer's file is kept.
    static int RemoveLeftovers(const std::string& path);
    // Tells the platform that the data folder changed (a file written, renamed or removed): in the
    // browser it is held in memory and mirrored to the page's IndexedDB store (web/page.js), which
    // this brings up to date so a reload finds it. Nothing to do on the desktop.
    static void FolderChanged();

private:
    [[noreturn]] void Fail(const char* what);
    std::string m_path;
    std::string m_tempPath;
    int m_fd = -1;
};

} // namespace game
