#pragma once
// The engine's debug log: info lines for progress, error lines for failures.
// Backed by spdlog; a capture sink keeps the lines in memory so tests can read them.
// A line that nothing would receive (the console is off or below its level, nothing captures) is
// never formatted: readers log a line per refused table cell, and with the console silenced that
// text would be built only to be thrown away.
#include <fmt/format.h>

#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

struct LogLine {
    LogLevel level;
    std::string text;
};

class Log {
public:
    static void Write(LogLevel level, std::string_view text);

    // Whether a line of this level would be printed or captured.
    static bool WouldWrite(LogLevel level);

    template <class... A> static void Info(fmt::format_string<A...> f, A&&... a) {
        Format(LogLevel::Info, f, std::forward<A>(a)...);
    }
    template <class... A> static void Warning(fmt::format_string<A...> f, A&&... a) {
        Format(LogLevel::Warning, f, std::forward<A>(a)...);
    }
    template <class... A> static void Error(fmt::format_string<A...> f, A&&... a) {
        Format(LogLevel::Error, f, std::forward<A>(a)...);
    }

    // Lines below this level are not printed (they are still captured).
    static void SetConsoleLevel(LogLevel level);
    static void SetConsoleEnabled(bool enabled);

    // Capture: every line written from now on is also kept in memory.
    static void StartCapture();
    static void StopCapture();
    static const std::vector<LogLine>& Captured();
    static bool Contains(std::string_view text);
    static void ClearCaptured();

private:
    template <class... A> static void Format(LogLevel level, fmt::format_string<A...> f, A&&... a) {
        if (WouldWrite(level)) Write(level, fmt::format(f, std::forward<A>(a)...));
    }
};

} // namespace engine
