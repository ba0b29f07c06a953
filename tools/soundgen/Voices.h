#pragma once
// Spoken voices: a table of lines, each spoken by espeak-ng and cleaned up into a game clip.
#include <filesystem>
#include <string>
#include <vector>

namespace soundgen {

struct VoiceLine {
    int fileNumber;
    std::string language; // voice folder: "jp", "eg", "ge", "fr" or "cn"
    std::string voice;    // "female" or "male"
    std::string text;
    int lineNumber;
};

// Rows "FileNumber,Language,Voice,Text"; lines holding "//" and blank lines are skipped.
// A malformed row raises std::runtime_error naming the file and line.
std::vector<VoiceLine> ReadVoiceTable(const std::filesystem::path& table);

// Speaks every line into <outDir>/<language>/<FileNumber>.wav. Returns the number of failures.
int MakeVoices(const std::vector<VoiceLine>& lines, const std::filesystem::path& outDir, const std::string& espeak);

} // namespace soundgen
