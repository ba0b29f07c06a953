// History kill trial: history_writer adds attempt after attempt to History.csv and is killed with
// SIGKILL at a random moment; then the file is read with the game's reader. It must read (never
// damaged, nothing set aside) and hold every attempt of every earlier generation, in order, and
// at most the one whose adding was cut short after them.
#include "SaveFolder.h"
#include "Trials.h"
#include "WriterProcess.h"

#include "engine/core/Log.h"
#include "game/walk/History.h"

#include <chrono>
#include <cstdio>
#include <random>
#include <thread>

namespace trials {

int HistoryKillTrial(const Options& o) {
    const auto dir = o.work / "history";
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    const auto file = dir / game::History::FILE_NAME;
    const auto writerProgram = o.writer.parent_path() / "history_writer";
    const auto append = MeanTimePerGeneration(writerProgram, {file.string(), "0"}, 20);
    int held = 20; // generations 0..19 are in the file
    std::mt19937_64 rng(o.seed);
    std::uniform_int_distribution<int64_t> delay(0, 4 * append.count());

    int failures = 0, cutShort = 0;
    engine::Log::SetConsoleEnabled(false);
    engine::Log::StartCapture();
    for (int kill = 0; kill < o.historyKills; ++kill) {
        const KilledRun run = RunAndKill(writerProgram, {file.string(), std::to_string(held)}, std::chrono::microseconds(delay(rng)));
        if (!run.started) {
            std::fprintf(stderr, "history kill %d: the writer did not start: %s\n", kill, run.output.c_str());
            return failures + 1;
        }
        const auto& started = run.startedGenerations;
        const auto& saved = run.savedGenerations;
        engine::Log::ClearCaptured();
        try {
            const game::History::Contents read = game::History::Read(file.string());
            const int count = static_cast<int>(read.attempts.size());
            bool inOrder = true;
            for (int i = 0; i < count; ++i) inOrder = inOrder && read.attempts[static_cast<size_t>(i)].routeMoves == i;
            // Every finished generation is there; the one cut short may be.
            const int least = saved.empty() ? held : saved.back() + 1;
            const int most = started.empty() ? held : started.back() + 1;
            if (!inOrder || count < least || count > most || read.droppedTornLine) {
                std::fprintf(stderr, "history kill %d: %d attempts%s%s (held %d, saved up to %d, started up to %d)\n",
                             kill, count, inOrder ? "" : " out of order", read.droppedTornLine ? ", a torn line" : "",
                             held, saved.empty() ? -1 : saved.back(), started.empty() ? -1 : started.back());
                ++failures;
            }
            if (!started.empty() && (saved.empty() || saved.back() != started.back())) ++cutShort;
            held = count;
        } catch (const std::exception& e) {
            std::fprintf(stderr, "history kill %d: the history does not read: %s\n", kill, e.what());
            return failures + 1;
        }
        if (!EntriesContaining(dir, game::History::DAMAGED_SUFFIX).empty()) {
            std::fprintf(stderr, "history kill %d: the history was set aside as damaged\n", kill);
            ++failures;
        }
    }
    // The next attempt the game adds clears what a killed write left behind.
    game::Attempt last;
    last.dateTime = game::History::Now();
    last.level = "3";
    last.mode = "normal";
    last.check = "tell";
    last.routeMoves = held;
    game::History::Append(file.string(), last);
    for (const auto& name : EntriesContaining(dir, ".tmp-")) {
        std::fprintf(stderr, "history kill trial: the temporary file %s was left after the next append\n", name.c_str());
        ++failures;
    }
    engine::Log::StopCapture();
    std::printf("history kill trial: %d kills (seed %llu, at 0-%lld us, one append takes %lld us), %d during an append;"
                " %d attempts at the end, %d lost or damaged\n",
                o.historyKills, static_cast<unsigned long long>(o.seed), static_cast<long long>(4 * append.count()),
                static_cast<long long>(append.count()), cutShort, held + 1, failures);
    return failures;
}

} // namespace trials
