#pragma once
// save_writer as a child process, its stdout and stderr on one pipe (a file would be held to the
// size limit of a full-disc run like the saves).
#include <chrono>
#include <filesystem>
#include <string>
#include <sys/types.h>
#include <vector>

namespace trials {

class WriterProcess {
public:
    WriterProcess(const std::filesystem::path& program, const std::vector<std::string>& args);
    ~WriterProcess();
    WriterProcess(const WriterProcess&) = delete;
    WriterProcess& operator=(const WriterProcess&) = delete;

    // Reads its output until the line `line` has come; false if it ended first.
    bool WaitFor(const std::string& line);
    void Kill();
    // Waits for the end, reads the rest of the output, returns the exit status (-signal if killed).
    int Wait();
    const std::string& Output() const { return m_output; }

private:
    pid_t m_pid = -1;
    int m_out = -1;
    std::string m_output;
    size_t m_scanned = 0;
};

// The mean time of one generation of an uninterrupted run of `program` with `args` and then the
// count of generations (the kill trials spread their kills over a few of them).
std::chrono::microseconds MeanTimePerGeneration(const std::filesystem::path& program, std::vector<std::string> args,
                                                int generations);

// The numbers G of the output's lines "<word> G", in order.
std::vector<int> Generations(const std::string& output, const std::string& word);

// One run of a kill trial: the writer started, killed after `delay` once it is ready, and the
// generations it had started and saved by then.
struct KilledRun {
    bool started = false; // false: the writer never said "ready" (`output` says why)
    std::string output;
    std::vector<int> startedGenerations;
    std::vector<int> savedGenerations;
};
KilledRun RunAndKill(const std::filesystem::path& program, const std::vector<std::string>& args,
                     std::chrono::microseconds delay);

} // namespace trials
