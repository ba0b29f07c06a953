#pragma once
// The binary writer and reader the save records use: signed 32-bit integers little-endian in
// 4 bytes, booleans as one byte (written 0 or 1, read true for any non-zero byte).
#include <cstdint>
#include <span>
#include <vector>

namespace game {

class BinaryWriter {
public:
    void WriteInt32(int32_t value);
    void WriteBoolean(bool value) { m_bytes.push_back(value ? 1 : 0); }
    void Write(std::span<const uint8_t> bytes) { m_bytes.insert(m_bytes.end(), bytes.begin(), bytes.end()); }
    const std::vector<uint8_t>& Bytes() const { return m_bytes; }
    std::vector<uint8_t> TakeBytes() { return std::move(m_bytes); }

private:
    std::vector<uint8_t> m_bytes;
};

class BinaryReader {
public:
    explicit BinaryReader(std::span<const uint8_t> bytes) : m_bytes(bytes) {}
    // Reading past the end raises FormatError.
    int32_t ReadInt32();
    bool ReadBoolean();
    size_t Position() const { return m_pos; }
    size_t Remaining() const { return m_bytes.size() - m_pos; }

private:
    void Need(size_t count) const;
    std::span<const uint8_t> m_bytes;
    size_t m_pos = 0;
};

} // namespace game
