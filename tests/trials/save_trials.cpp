// The save-file trials: kills during saves, a full disc, damaged files.
//   save_trials kill|full-disc|damage|history-kill|all --work DIR [--writer PATH] [--kills N]
//               [--history-kills N] [--random N] [--file NAME|all] [--seed N]
// DIR is emptied first. --writer defaults to save_writer beside this program (history_writer is
// looked for beside it). Figures go to
// stdout, failures to stderr; the exit status is 1 when anything was lost or mishandled.
#include "Trials.h"

#include "engine/core/Log.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace {

int Usage() {
    std::fprintf(stderr, "usage: save_trials kill|full-disc|damage|history-kill|all --work DIR [--writer PATH] [--kills N] "
                         "[--history-kills N] [--random N] [--file NAME|all] [--seed N]\n");
    return 2;
}

std::filesystem::path ThisProgram() {
    char path[4096];
    const ssize_t n = ::readlink("/proc/self/exe", path, sizeof path - 1);
    return n > 0 ? std::filesystem::path(std::string(path, static_cast<size_t>(n))) : std::filesystem::path();
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) return Usage();
    const std::string trial = argv[1];
    trials::Options o;
    o.writer = ThisProgram().parent_path() / "save_writer";
    for (int i = 2; i < argc; ++i) {
        const std::string arg = argv[i];
        if (i + 1 >= argc) return Usage();
        const char* value = argv[++i];
        if (arg == "--work") o.work = value;
        else if (arg == "--writer") o.writer = value;
        else if (arg == "--kills") o.kills = std::atoi(value);
        else if (arg == "--history-kills") o.historyKills = std::atoi(value);
        else if (arg == "--random") o.randomDamages = std::atoi(value);
        else if (arg == "--file") o.damageFiles = value;
        else if (arg == "--seed") o.seed = std::strtoull(value, nullptr, 10);
        else return Usage();
    }
    if (o.work.empty() || o.kills < 0 || o.historyKills < 0 || o.randomDamages < 0) return Usage();
    engine::Log::SetConsoleEnabled(false); // the game's own lines; the trials say what matters
    trials::UnmountLeftovers(o);
    std::filesystem::remove_all(o.work);
    std::filesystem::create_directories(o.work);
    o.work = std::filesystem::canonical(o.work);

    int failures = 0;
    if (trial == "kill" || trial == "all") failures += trials::KillTrial(o);
    if (trial == "full-disc" || trial == "all") failures += trials::FullDiscTrial(o);
    if (trial == "damage" || trial == "all") failures += trials::DamageTrial(o);
    if (trial == "history-kill" || trial == "all") failures += trials::HistoryKillTrial(o);
    if (trial != "kill" && trial != "full-disc" && trial != "damage" && trial != "history-kill" && trial != "all")
        return Usage();
    std::fflush(stdout);
    return failures == 0 ? 0 : 1;
}
