/*
 * Starts a writer program on a pipe, follows what it prints and ends it, by force or by waiting.
 * WaitFor and Wait both append to m_output, which Generations later parses into numbers.
 * MeanTimePerGeneration lets a run finish to time it, while RunAndKill cuts one short. Wait must
 * come before the output is taken as complete.
 */
#include "WriterProcess.h"

#include <algorithm>

#include <csignal>
#include <iterator>
#include <sstream>
#include <stdexcept>
#include <thread>
#include <sys/wait.h>
#include <unistd.h>

namespace trials {

WriterProcess::WriterProcess(const std::filesystem::path& program, const std::vector<std::string>& args) {
    int fds[2];
    if (::pipe(fds) != 0) throw std::runtime_error("pipe failed");
    m_pid = ::fork();
    if (m_pid < 0) throw std::runtime_error("fork failed");
    if (m_pid == 0) {
        ::dup2(fds[1], STDOUT_FILENO);
        ::dup2(fds[1], STDERR_FILENO);
        ::close(fds[0]);
        ::close(fds[1]);
        // A cross build runs the writer through its emulator: the emulator's words come first.
        std::istringstream prefix(WAYMARK_RUN_PREFIX);
        std::vector<std::string> words(std::istream_iterator<std::string>(prefix), {});
        words.push_back(program.string());
        // The pointers go into the strings of words, so the program's name is added before any is
        // taken; a later push_back could move them.
        std::vector<char*> argv;
        for (auto& w : words) argv.push_back(w.data());
        for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    ::close(fds[1]);
    // With the parent's write end closed, read reports the end of output once the child's side is
    // closed too.
    m_out = fds[0];
}

WriterProcess::~WriterProcess() {
    // Wait sets m_pid to -1, so a child already reaped is not signalled again.
    if (m_pid > 0) {
        ::kill(m_pid, SIGKILL);
        Wait();
    }
    if (m_out >= 0) ::close(m_out);
}

bool WriterProcess::WaitFor(const std::string& line) {
    const std::string wanted = line + "\n";
    char buffer[256];
    for (;;) {
        // Searching the gathered text again after each read finds a line split between two reads,
        // such as "rea" and "dy\n".
        const size_t at = m_output.find(wanted, m_scanned);
        if (at != std::string::npos) {
            m_scanned = at + wanted.size();
            return true;
        }
        const ssize_t n = ::read(m_out, buffer, sizeof buffer);
        if (n <= 0) return false;
        m_output.append(buffer, static_cast<size_t>(n));
    }
}

// Call this before Wait: afterwards m_pid is -1, which kill takes as every process it may signal.
void WriterProcess::Kill() { ::kill(m_pid, SIGKILL); }

int WriterProcess::Wait() {
    char buffer[4096];
    // The pipe is drained before waitpid, since a child blocked on a full pipe would never exit.
    for (ssize_t n; (n = ::read(m_out, buffer, sizeof buffer)) > 0;) m_output.append(buffer, static_cast<size_t>(n));
    int status = 0;
    while (::waitpid(m_pid, &status, 0) < 0 && errno == EINTR) {
    }
    m_pid = -1;
    // A SIGKILL gives -9; a failed execv gives 127.
    return WIFSIGNALED(status) ? -WTERMSIG(status) : WEXITSTATUS(status);
}

std::vector<int> Generations(const std::string& output, const std::string& word) {
    std::vector<int> found;
    std::istringstream in(output);
    std::string w;
    for (std::string line; std::getline(in, line);) {
        std::istringstream ls(line);
        int g;
        // The pipe also carries stderr, so lines that are not a word and a number are skipped.
        if (ls >> w >> g && w == word) found.push_back(g);
    }
    return found;
}

std::chrono::microseconds MeanTimePerGeneration(const std::filesystem::path& program, std::vector<std::string> args,
                                                int generations) {
    args.push_back(std::to_string(generations));
    WriterProcess writer(program, args);
    // The clock starts after "ready", leaving start-up out of the mean: 40000 us for 20
    // generations gives 2000 us.
    writer.WaitFor("ready");
    const auto start = std::chrono::steady_clock::now();
    writer.Wait();
    return std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start) /
           std::max(1, generations);
}

KilledRun RunAndKill(const std::filesystem::path& program, const std::vector<std::string>& args,
                     std::chrono::microseconds delay) {
    WriterProcess writer(program, args);
    KilledRun run;
    run.started = writer.WaitFor("ready");
    if (run.started) {
        std::this_thread::sleep_for(delay);
        writer.Kill();
    }
    // What the writer said before the kill is still in the pipe, and Wait collects it before the
    // output is parsed.
    writer.Wait();
    run.output = writer.Output();
    run.startedGenerations = Generations(run.output, "start");
    run.savedGenerations = Generations(run.output, "saved");
    return run;
}

} // namespace trials
