/*
 * Splits comma-separated text into rows of strings and converts single cells on request. Load
 * fetches the text from disc or from the packaged resources and passes it to LoadText, which
 * replaces the rows held before. The typed getters go through Cell, which throws for a position
 * outside the table, and throw FormatError for a value that does not parse. Quotes have no special
 * meaning, and empty pieces are dropped, so a column number counts only the cells that hold
 * something.
 */
#include "game/foundation/CSVReader.h"

#include "engine/resources/Resources.h"
#include "game/foundation/Errors.h"

#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace game {

CSVReader::CSVReader(std::string comment, bool isReadFromDisc)
    : m_commentString(std::move(comment)), m_isReadFromDisc(isReadFromDisc) {
    m_data.reserve(10);
}

bool CSVReader::Load(const std::string& fileName) {
    // The old rows go before the source is opened, so a load that throws leaves an empty table and
    // not the previous one.
    m_data.clear();
    m_sourceName = fileName;
    if (m_isReadFromDisc) {
        std::ifstream in(fileName, std::ios::binary);
        if (!in) throw MissingResourceError("Table file not found: " + fileName);
        std::ostringstream ss;
        ss << in.rdbuf();
        LoadText(ss.str());
        return true;
    }
    m_textAsset = engine::Resources::LoadText(fileName);
    if (!m_textAsset) throw MissingResourceError("Packaged table not found: " + fileName);
    // The text is copied out because the asset is released before the rows are parsed.
    std::string text = m_textAsset->text;
    m_textAsset.reset();
    engine::Resources::Release(fileName);
    engine::Resources::UnloadUnused();
    LoadText(text);
    return true;
}

void CSVReader::LoadText(std::string_view text, std::string sourceName) {
    m_sourceName = std::move(sourceName);
    LoadText(text);
}

void CSVReader::LoadText(std::string_view text) {
    m_data.clear();
    // Skips a UTF-8 byte order mark, which would otherwise become part of the first cell and spoil
    // any comparison with it.
    if (text.size() >= 3 && static_cast<unsigned char>(text[0]) == 0xEF &&
        static_cast<unsigned char>(text[1]) == 0xBB && static_cast<unsigned char>(text[2]) == 0xBF)
        text.remove_prefix(3);
    size_t pos = 0;
    // `pos` may equal the size: after a final line end, one more pass finds an empty last line and
    // stops. "a\nb\n" gives two rows and an empty text none, but a blank line in the middle gives
    // a row without cells.
    while (pos <= text.size()) {
        size_t end = text.find_first_of("\r\n", pos);
        std::string_view line = text.substr(pos, end == std::string_view::npos ? std::string_view::npos : end - pos);
        bool lastLine = end == std::string_view::npos;
        if (lastLine && line.empty()) break; // text ended with a line end
        // The comment string drops the whole line wherever it stands in it, so row numbers count
        // only the lines kept. An empty one has to be tested apart, as it would be found in every
        // line.
        if (m_commentString.empty() || line.find(m_commentString) == std::string_view::npos) {
            auto& row = m_data.emplace_back();
            size_t start = 0;
            while (start <= line.size()) {
                size_t comma = line.find(',', start);
                std::string_view piece = line.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start);
                // "a,,b" gives the two cells "a" and "b", with "b" in column 1.
                if (!piece.empty()) row.emplace_back(piece);
                if (comma == std::string_view::npos) break;
                start = comma + 1;
            }
        }
        if (lastLine) break;
        pos = end + 1;
        // Takes "\r\n" as one line end; otherwise a blank row would follow each line of such a
        // text.
        if (text[end] == '\r' && pos < text.size() && text[pos] == '\n') ++pos;
    }
}

int CSVReader::GetColumnCount(int row) const {
    // An empty table answers 0 for any row; only a table with rows checks the number.
    if (m_data.empty()) return 0;
    if (row < 0 || row >= RowCount())
        throw std::out_of_range("Row " + std::to_string(row) + " is outside table '" + m_sourceName + "'");
    return static_cast<int>(m_data[static_cast<size_t>(row)].size());
}

// The reference points into m_data, so it must not be kept across a load or SetData.
std::vector<std::string>& CSVReader::GetData(int row) {
    if (row < 0 || row >= RowCount())
        throw std::out_of_range("Row " + std::to_string(row) + " is outside table '" + m_sourceName + "'");
    return m_data[static_cast<size_t>(row)];
}

const std::string& CSVReader::Cell(int row, int col) const {
    if (row < 0 || row >= RowCount() || col < 0 || col >= static_cast<int>(m_data[static_cast<size_t>(row)].size()))
        throw std::out_of_range("Cell (row " + std::to_string(row) + ", column " + std::to_string(col) +
                                ") is outside table '" + m_sourceName + "'");
    return m_data[static_cast<size_t>(row)][static_cast<size_t>(col)];
}

const std::string& CSVReader::GetString(int row, int col) const { return Cell(row, col); }

// The casts matter: isspace is undefined for a negative char, which bytes above 127 can be.
static std::string_view TrimSpace(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
    return s;
}

bool CSVReader::TryParseInt(std::string_view text, int& outValue) {
    std::string_view s = TrimSpace(text);
    const bool plus = !s.empty() && s.front() == '+';
    if (plus) s.remove_prefix(1);
    if (s.empty() || (plus && s.front() == '-')) return false; // one sign only
    // from_chars reads a minus but no plus, hence the step above. "12x" fails because the end is
    // not reached, yet outValue is then already 12, so it may only be used after a true result.
    auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), outValue);
    return ec == std::errc() && ptr == s.data() + s.size();
}

bool CSVReader::TryParseFloat(std::string_view text, float& outValue) {
    std::string_view s = TrimSpace(text);
    const bool plus = !s.empty() && s.front() == '+';
    if (plus) s.remove_prefix(1);
    if (s.empty() || (plus && s.front() == '-')) return false; // one sign only
    // Decimal notation only: from_chars would also take "inf" and "nan".
    if (s.find_first_not_of("0123456789.eE+-") != std::string_view::npos) return false;
#if __EMSCRIPTEN__
    // The web build's libc++ has no floating-point from_chars; its strtof reads the same decimal
    // notation (its locale is always "C").
    const std::string copy(s);
    char* end = nullptr;
    // strtof sets errno on a range error but does not clear it on success, so an old ERANGE would
    // reject a good number.
    errno = 0;
    const float value = std::strtof(copy.c_str(), &end);
    if (errno == ERANGE || end != copy.c_str() + copy.size()) return false;
    outValue = value;
    return true;
#else
    // The whole text has to be used up: "1.5e" stops before the "e" and is refused.
    auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), outValue, std::chars_format::general);
    return ec == std::errc() && ptr == s.data() + s.size();
#endif
}

int CSVReader::GetInt(int row, int col) const {
    int v = 0;
    const std::string& c = Cell(row, col);
    if (!TryParseInt(c, v))
        throw FormatError("Table '" + m_sourceName + "' row " + std::to_string(row) + " column " +
                          std::to_string(col) + ": '" + c + "' is not an integer");
    return v;
}

float CSVReader::GetFloat(int row, int col) const {
    float v = 0;
    const std::string& c = Cell(row, col);
    if (!TryParseFloat(c, v))
        throw FormatError("Table '" + m_sourceName + "' row " + std::to_string(row) + " column " +
                          std::to_string(col) + ": '" + c + "' is not a number");
    return v;
}

// Case and surrounding spaces do not matter, but "1" and "0" are refused. The message quotes the
// cell as it was written, not the lowered copy.
bool CSVReader::GetBool(int row, int col) const {
    const std::string& c = Cell(row, col);
    std::string t(TrimSpace(c));
    for (auto& ch : t) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    if (t == "true") return true;
    if (t == "false") return false;
    throw FormatError("Table '" + m_sourceName + "' row " + std::to_string(row) + " column " + std::to_string(col) +
                      ": '" + c + "' is neither True nor False");
}

// Adds the rows after those already held. Cells are taken as they are, so empty ones stay, unlike
// in LoadText.
void CSVReader::SetData(const std::vector<std::vector<std::string>>& grid) {
    for (const auto& row : grid) m_data.push_back(row);
}

} // namespace game
