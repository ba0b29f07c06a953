/*
 * Sends each line to a list in memory while capturing, and to the console on standard error.
 * Capture comes before the console's switch and level, so it also holds lines the console hides.
 * The state and the single-threaded sink take no lock, so calls must not overlap between threads.
 */
#include "engine/core/Log.h"

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <memory>

namespace engine {
namespace {

struct LogState {
    std::shared_ptr<spdlog::logger> console;
    bool consoleEnabled = true;
    LogLevel consoleLevel = LogLevel::Info;
    bool capturing = false;
    std::vector<LogLine> captured;

    LogState() {
        // Not in spdlog's registry, so its name is nobody's business.
        console = std::make_shared<spdlog::logger>("log", std::make_shared<spdlog::sinks::stderr_color_sink_st>());
        console->set_pattern("[%L] %v");
        // Lets everything through, because Write does the filtering by level itself.
        console->set_level(spdlog::level::trace);
    }
};

LogState& State() {
    // Built on first use, so logging also works while other static objects are being constructed.
    static LogState s;
    return s;
}

} // namespace

void Log::Write(LogLevel level, std::string_view text) {
    LogState& s = State();
    if (s.capturing) s.captured.push_back({level, std::string(text)});
    if (!s.consoleEnabled || level < s.consoleLevel) return;
    switch (level) {
    // The text goes in as an argument, so braces in it are printed and not read as placeholders.
    case LogLevel::Info: s.console->info("{}", text); break;
    case LogLevel::Warning: s.console->warn("{}", text); break;
    case LogLevel::Error: s.console->error("{}", text); break;
    }
}

// Must match the conditions in Write.
bool Log::WouldWrite(LogLevel level) {
    const LogState& s = State();
    return s.capturing || (s.consoleEnabled && level >= s.consoleLevel);
}

void Log::SetConsoleLevel(LogLevel level) { State().consoleLevel = level; }
void Log::SetConsoleEnabled(bool enabled) { State().consoleEnabled = enabled; }
void Log::StartCapture() {
    State().capturing = true;
    // Each capture starts empty, while stopping one leaves its lines readable.
    State().captured.clear();
}
void Log::StopCapture() { State().capturing = false; }
const std::vector<LogLine>& Log::Captured() { return State().captured; }
void Log::ClearCaptured() { State().captured.clear(); }
bool Log::Contains(std::string_view text) {
    for (const auto& l : State().captured)
        if (l.text.find(text) != std::string::npos) return true;
    return false;
}

} // namespace engine
