// Full-disc trials: a save that cannot be written must fail cleanly. Once on a small tmpfs filled
// to the last byte (where this machine lets us mount one), once with a size-limited process
// (RLIMIT_FSIZE): the writer reports the failure, the game logs it with the file's path, the old
// files still load whole, no temporary file is left, and saving works again once there is room.
#include "SaveFolder.h"
#include "Trials.h"
#include "WriterProcess.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <functional>
#include <sys/mount.h>
#include <vector>

namespace trials {

namespace {

// Every file holds generation g and nothing else is in the folder.
int CheckFolder(const std::filesystem::path& data, int g, const char* label, const char* when) {
    int failures = 0;
    SaveFolder folder(data);
    for (const auto& name : SaveFolder::FileNames())
        if (folder.Generation(name) != g) {
            std::fprintf(stderr, "%s: %s does not hold generation %d %s\n", label, name.c_str(), g, when);
            ++failures;
        }
    for (const char* part : {".tmp-", ".damaged"})
        for (const auto& name : EntriesContaining(folder.Dir(), part)) {
            std::fprintf(stderr, "%s: %s is left %s\n", label, name.c_str(), when);
            ++failures;
        }
    return failures;
}

// Saves generation 1, fills the disc (`fill`), has the writer try generation 2 under `limit` (extra
// writer arguments) and checks that it failed with `reason`; `makeRoom` then frees the disc for a
// last save.
int Trial(const Options& o, const std::filesystem::path& data, const char* label, std::vector<std::string> limit,
          const char* reason, const std::function<void()>& fill, const std::function<void()>& makeRoom) {
    {
        SaveFolder folder(data);
        folder.Fill(1);
        if (!folder.Data().Save()) {
            std::fprintf(stderr, "%s: the first save failed\n", label);
            return 1;
        }
    }
    fill();
    int failures = 0;
    std::vector<std::string> args = {data.string(), "2", "1"};
    args.insert(args.end(), limit.begin(), limit.end());
    WriterProcess writer(o.writer, args);
    const int status = writer.Wait();
    const std::string& said = writer.Output();
    const std::string line = "Save file write failed: ";
    if (status != 1 || writer.Output().find("failed 2") == std::string::npos) {
        std::fprintf(stderr, "%s: the save was not reported as failed (status %d)\n", label, status);
        ++failures;
    }
    if (said.find(line) == std::string::npos || said.find(reason) == std::string::npos ||
        said.find((data / "GameFile" / "Save").string()) == std::string::npos) {
        std::fprintf(stderr, "%s: the game did not say which file failed and why; it said:\n%s\n", label, said.c_str());
        ++failures;
    }
    failures += CheckFolder(data, 1, label, "after the failed save");
    makeRoom();
    WriterProcess again(o.writer, {data.string(), "2", "1"});
    if (again.Wait() != 0) {
        std::fprintf(stderr, "%s: saving did not work again with room on the disc\n", label);
        ++failures;
    }
    failures += CheckFolder(data, 2, label, "after room was made");
    const auto first = said.find(line);
    const auto end = said.find('\n', first);
    std::printf("%s: the save failed cleanly, the old files loaded whole, nothing was left behind; the game said: %s\n",
                label, first == std::string::npos ? "(nothing)" : said.substr(first, end - first).c_str());
    return failures;
}

std::filesystem::path TmpfsFolder(const Options& o) { return o.work / "tmpfs"; }

int TmpfsTrial(const Options& o) {
    const auto disc = TmpfsFolder(o);
    std::filesystem::create_directories(disc);
    if (::mount("tmpfs", disc.c_str(), "tmpfs", 0, "size=64k") != 0) {
        std::printf("full disc (tmpfs): not run, this machine does not let us mount one (%s)\n", std::strerror(errno));
        return 0;
    }
    const auto filler = disc / "filler";
    const int failures = Trial(
        o, disc / "data", "full disc (64 KiB tmpfs)", {}, "No space left on device",
        [&] {
            std::ofstream out(filler, std::ios::binary);
            const std::vector<char> block(1024, 'x');
            while (out.write(block.data(), static_cast<std::streamsize>(block.size()))) out.flush();
        },
        [&] { std::filesystem::remove(filler); });
    if (::umount(disc.c_str()) != 0) std::fprintf(stderr, "could not unmount %s: %s\n", disc.c_str(), std::strerror(errno));
    return failures;
}

} // namespace

void UnmountLeftovers(const Options& o) { ::umount2(TmpfsFolder(o).c_str(), MNT_DETACH); }

int FullDiscTrial(const Options& o) {
    int failures = TmpfsTrial(o);
    const auto data = o.work / "limited";
    std::filesystem::remove_all(data);
    failures += Trial(o, data, "full disc (files limited to 8 bytes)", {"--max-file-size", "8"}, "File too large",
                      [] {}, [] {});
    return failures;
}

} // namespace trials
