/*
 * Collects cells into lines in memory and writes the finished lines as one text.
 */
#include "game/persistence/CSVWriter.h"

#include "game/persistence/AtomicFile.h"

#include <cstdint>

namespace game {

void CSVWriter::AddData(const std::string& data, bool isEndOfLine) {
    if (!isEndOfLine) {
        m_currentLine += data;
        m_currentLine += _SEPARATOR;
        return;
    }
    m_currentLine += data;
    m_data.push_back(std::move(m_currentLine));
    m_currentLine.clear();
}

// A line still missing its end-of-line cell is not written and stays pending.
void CSVWriter::Save() {
    std::string text;
    for (const auto& line : m_data) {
        text += line;
        text += '\n';
    }
    AtomicFile::WriteAll(m_path, {reinterpret_cast<const uint8_t*>(text.data()), text.size()});
    // Reached only when the write succeeded; an exception skips it.
    m_data.clear();
}

} // namespace game
