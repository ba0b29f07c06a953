#pragma once
// Writes a table in the game's table syntax (lines of comma-separated cells, each line ending in a
// line feed) through AtomicFile: a table on disc is always the old one or the complete new one.
#include <string>
#include <vector>

namespace game {

class CSVWriter {
public:
    static constexpr const char* _SEPARATOR = ",";

    explicit CSVWriter(std::string path) : m_path(std::move(path)) {}
    void AddData(const std::string& data, bool isEndOfLine);
    // Writes the finished lines to the path, replacing the file. A write failure raises
    // std::system_error (std::runtime_error) naming the path, and keeps the finished lines and the old file.
    void Save();
    void Clear() {
        m_currentLine.clear();
        m_data.clear();
    }
    const std::vector<std::string>& Lines() const { return m_data; }

private:
    std::string m_path;
    std::string m_currentLine;
    std::vector<std::string> m_data;
};

} // namespace game
