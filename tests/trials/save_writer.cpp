// The writing half of the kill and full-disc trials: saves every record through GameData, one
// generation after another, and says on stdout what it is doing, so the driver that kills it
// knows which generations a file may hold.
//   save_writer DATA_DIR FIRST [COUNT] [--max-file-size BYTES]
// Lines: "ready" once the game-data object has started, "start G" before the save of generation
// G, then "saved G" or "failed G". COUNT 0 (the default) writes until killed. With
// --max-file-size no file may grow beyond BYTES (RLIMIT_FSIZE, SIGXFSZ ignored), as on a full
// disc. The game's log goes to stderr. Exit status: 0, 1 when a save failed, 2 on a wrong call.
#include "SaveFolder.h"

#include "engine/core/Log.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <sys/resource.h>
#include <unistd.h>

namespace {

// Straight to the pipe, unbuffered, so a kill loses nothing that was said.
void Say(const std::string& line) {
    const std::string text = line + "\n";
    (void)::write(STDOUT_FILENO, text.data(), text.size());
}

int Usage() {
    std::fprintf(stderr, "usage: save_writer DATA_DIR FIRST [COUNT] [--max-file-size BYTES]\n");
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    long maxFileSize = -1;
    for (size_t i = 0; i < args.size(); ++i)
        if (args[i] == "--max-file-size" && i + 1 < args.size()) {
            maxFileSize = std::strtol(args[i + 1].c_str(), nullptr, 10);
            args.erase(args.begin() + static_cast<long>(i), args.begin() + static_cast<long>(i) + 2);
            break;
        }
    if (args.size() < 2 || args.size() > 3) return Usage();
    const int first = std::atoi(args[1].c_str());
    const int count = args.size() == 3 ? std::atoi(args[2].c_str()) : 0;

    engine::Log::SetConsoleLevel(engine::LogLevel::Error);
    trials::SaveFolder folder(args[0]);
    if (maxFileSize >= 0) {
        std::signal(SIGXFSZ, SIG_IGN); // a write past the limit fails with EFBIG instead of killing us
        const rlimit limit{static_cast<rlim_t>(maxFileSize), static_cast<rlim_t>(maxFileSize)};
        if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) return Usage();
    }
    Say("ready");
    bool allSaved = true;
    for (int g = first; count == 0 || g < first + count; ++g) {
        folder.Fill(g);
        Say("start " + std::to_string(g));
        const bool saved = folder.Data().Save();
        Say((saved ? "saved " : "failed ") + std::to_string(g));
        allSaved = allSaved && saved;
    }
    return allSaved ? 0 : 1;
}
