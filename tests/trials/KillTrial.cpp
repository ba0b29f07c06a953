// Kill trials: save_writer saves generation after generation and is killed with SIGKILL at a
// random moment; then the folder is loaded with the game's loader. Every save file must hold a
// complete record of a generation it may hold (the one before the save that was cut short, or
// that one), none may be missing, nothing may be reported damaged or set aside, and no temporary
// file of the cut save may be left once the game has started.
#include "SaveFolder.h"
#include "Trials.h"
#include "WriterProcess.h"

#include "engine/core/Log.h"

#include <chrono>
#include <cstdio>
#include <map>
#include <random>
#include <thread>

namespace trials {

int KillTrial(const Options& o) {
    const auto data = o.work / "kill";
    std::filesystem::remove_all(data);
    std::map<std::string, int> held; // the generation each file holds
    {
        SaveFolder folder(data);
        folder.Fill(0);
        if (!folder.Data().Save()) {
            std::fprintf(stderr, "kill trial: the first save failed\n");
            return 1;
        }
        for (const auto& name : SaveFolder::FileNames()) held[name] = 0;
    }
    // The mean time of one save of every file, from an uninterrupted run.
    const auto save = MeanTimePerGeneration(o.writer, {data.string(), "1"}, 20);
    for (const auto& name : SaveFolder::FileNames()) held[name] = 20;
    // Kills spread over the start-up and the first few saves of each run.
    std::mt19937_64 rng(o.seed);
    std::uniform_int_distribution<int64_t> delay(0, 4 * save.count());

    int failures = 0, withTemporary = 0, keptOld = 0, tookNew = 0, beforeAnySave = 0;
    engine::Log::SetConsoleEnabled(false);
    engine::Log::StartCapture();
    for (int kill = 0; kill < o.kills; ++kill) {
        int next = 0;
        for (const auto& [name, g] : held) next = std::max(next, g + 1);
        const KilledRun run = RunAndKill(o.writer, {data.string(), std::to_string(next)}, std::chrono::microseconds(delay(rng)));
        if (!run.started) {
            std::fprintf(stderr, "kill %d: the writer did not start: %s\n", kill, run.output.c_str());
            return failures + 1;
        }
        const auto& started = run.startedGenerations;
        const auto& saved = run.savedGenerations;
        if (started.empty()) ++beforeAnySave;

        const auto temporaries = EntriesContaining(data / "GameFile" / "Save", ".tmp-");
        if (!temporaries.empty()) ++withTemporary;

        engine::Log::ClearCaptured();
        SaveFolder folder(data);
        for (const auto& name : SaveFolder::FileNames()) {
            const auto g = folder.Generation(name);
            const bool exists = std::filesystem::exists(folder.Dir() / name);
            // A finished save fixes the file to that generation or a later one; before any, the
            // file keeps what it held or has one of the generations this run started.
            bool allowed = false;
            if (g && !saved.empty()) allowed = *g >= saved.back() && *g <= started.back();
            else if (g) allowed = *g == held[name] || (!started.empty() && *g >= started.front() && *g <= started.back());
            if (!exists || !allowed) {
                std::fprintf(stderr, "kill %d: %s %s (held %d, started %d..%d, saved up to %d)\n", kill, name.c_str(),
                             !exists ? "is missing" : g ? ("holds generation " + std::to_string(*g)).c_str()
                                                        : "holds no complete record",
                             held[name], started.empty() ? -1 : started.front(), started.empty() ? -1 : started.back(),
                             saved.empty() ? -1 : saved.back());
                ++failures;
                continue;
            }
            (*g == held[name] ? keptOld : tookNew) += 1;
            held[name] = *g;
        }
        const auto damaged = EntriesContaining(folder.Dir(), ".damaged");
        if (!damaged.empty() || engine::Log::Contains("is damaged")) {
            std::fprintf(stderr, "kill %d: a file was reported damaged (%s)\n", kill,
                         damaged.empty() ? "in the log" : damaged.front().c_str());
            ++failures;
            for (const auto& name : damaged) std::filesystem::remove(folder.Dir() / name);
        }
        // The game removes what a killed save left behind when it starts.
        for (const auto& name : EntriesContaining(folder.Dir(), ".tmp-")) {
            std::fprintf(stderr, "kill %d: the temporary file %s was left after loading\n", kill, name.c_str());
            ++failures;
            std::filesystem::remove(folder.Dir() / name);
        }
    }
    engine::Log::StopCapture();
    const int files = o.kills * static_cast<int>(SaveFolder::FileNames().size());
    std::printf("kill trial: %d kills (seed %llu, at 0-%lld us, one save of all files takes %lld us), %d before "
                "any save began, %d while a temporary file existed\n",
                o.kills, static_cast<unsigned long long>(o.seed), static_cast<long long>(4 * save.count()),
                static_cast<long long>(save.count()), beforeAnySave, withTemporary);
    std::printf("kill trial: %d of %d files loaded whole (%d the old record, %d the new one), %d lost or damaged\n",
                keptOld + tookNew, files, keptOld, tookNew, failures);
    return failures;
}

} // namespace trials
