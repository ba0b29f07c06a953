#pragma once
// The one table syntax of the game: UTF-8 lines of comma-separated cells. No quoting; empty pieces
// are dropped; a line containing the comment string is skipped whole; cells are not trimmed.
// (Tables are written by persistence/CSVWriter.)
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
struct TextAsset;
}

namespace game {

class CSVReader {
public:
    static constexpr const char* _EXTENSION = ".csv";

    explicit CSVReader(std::string comment = "//", bool isReadFromDisc = false);

    // Replaces the table with the rows of `fileName`: a resource path without extension, or with
    // isReadFromDisc a full file path. A missing table raises MissingResourceError naming it.
    bool Load(const std::string& fileName);
    // Parses table text directly (what Load does after reading).
    void LoadText(std::string_view text);
    // The same, for text read elsewhere under that name (for error messages).
    void LoadText(std::string_view text, std::string sourceName);
    void Clear() { m_data.clear(); }

    int RowCount() const { return static_cast<int>(m_data.size()); }
    int GetColumnCount(int row) const;
    std::vector<std::string>& GetData(int row);
    const std::string& GetString(int row, int col) const;
    // Parse errors raise FormatError naming the cell; indices outside the table raise std::out_of_range.
    int GetInt(int row, int col) const;
    float GetFloat(int row, int col) const;
    bool GetBool(int row, int col) const;
    // Appends one row per outer element, cells unchanged (empty ones kept).
    void SetData(const std::vector<std::vector<std::string>>& grid);
    // The name the table was loaded by (for error messages).
    const std::string& SourceName() const { return m_sourceName; }

    // Parsers shared with other readers of cell text.
    static bool TryParseInt(std::string_view text, int& out);
    static bool TryParseFloat(std::string_view text, float& out);

private:
    const std::string& Cell(int row, int col) const;
    std::string m_commentString;
    std::vector<std::vector<std::string>> m_data;
    std::shared_ptr<const engine::TextAsset> m_textAsset;
    bool m_isReadFromDisc;
    std::string m_sourceName;
};

} // namespace game
