#pragma once
// The wall clock's date and time in the local time zone, as text: what a player keeps (a history
// line, the name of a backup). The frame's own time is in Time.h.
#include <ctime>
#include <string>

namespace engine {

// `when` in the local time zone, through strftime's `format` ("%Y-%m-%d %H:%M" ...).
std::string FormatLocalTime(std::time_t when, const char* format);
// The same for now.
std::string FormatLocalTimeNow(const char* format);

} // namespace engine
