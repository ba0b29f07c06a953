#pragma once
// Shared by the fuzz targets. The game's log is silenced: a reader that writes a line per table
// cell would spend a fuzz run on the terminal instead of on the reader.
#include "engine/core/Log.h"

namespace fuzz_support {

inline const bool kLogSilenced = [] {
    engine::Log::SetConsoleEnabled(false);
    return true;
}();

} // namespace fuzz_support
