/*
 * Turns integers and flags into bytes and back, with the reader advancing one shared position
 * through its span.
 */
#include "game/persistence/BinaryStream.h"

#include "game/foundation/Errors.h"

#include <string>

namespace game {

void BinaryWriter::WriteInt32(int32_t value) {
    const auto u = static_cast<uint32_t>(value);
    // Lowest byte first: 258 (0x102) becomes 02 01 00 00.
    for (int s = 0; s < 32; s += 8) m_bytes.push_back(static_cast<uint8_t>(u >> s));
}

void BinaryReader::Need(size_t count) const {
    if (count > Remaining())
        throw FormatError("Damaged save data: the record ends after " + std::to_string(m_bytes.size()) + " bytes");
}

int32_t BinaryReader::ReadInt32() {
    // Checked before any byte is taken, so a failed read leaves the position unchanged.
    Need(4);
    uint32_t u = 0;
    for (int k = 0; k < 4; ++k) u |= static_cast<uint32_t>(m_bytes[m_pos + static_cast<size_t>(k)]) << (8 * k);
    m_pos += 4;
    return static_cast<int32_t>(u);
}

bool BinaryReader::ReadBoolean() {
    Need(1);
    return m_bytes[m_pos++] != 0;
}

} // namespace game
