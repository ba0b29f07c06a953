#include "engine/core/LocalTime.h"

#include <vector>

namespace engine {

std::string FormatLocalTime(std::time_t when, const char* format) {
    std::tm local{};
    localtime_r(&when, &local);
    // strftime tells only that a text did not fit (0), which an empty format also gives: a larger
    // buffer is tried a few times before the text is taken as empty.
    for (size_t size = 64; size <= 4096; size *= 4) {
        std::vector<char> text(size);
        if (const size_t n = std::strftime(text.data(), text.size(), format, &local); n > 0) return {text.data(), n};
    }
    return {};
}

std::string FormatLocalTimeNow(const char* format) { return FormatLocalTime(std::time(nullptr), format); }

} // namespace engine
