/*
 * Scrambles bytes in place with a repeating key, after cutting the requested range to the buffer.
 */
#include "game/persistence/Crypt.h"

#include <algorithm>

namespace game {

// Clamps [offset, offset + count) to the buffer; false when nothing is left to do.
static bool Range(size_t size, int offset, int count, size_t& begin, size_t& end) {
    if (count <= 0 || offset < 0 || static_cast<size_t>(offset) >= size) return false;
    begin = static_cast<size_t>(offset);
    // The sum is made in size_t, so a large count cannot overflow int: size 10, offset 8, count 5
    // gives 8 to 10.
    end = std::min(size, begin + static_cast<size_t>(count));
    return true;
}

void Crypt::EncryptXor(std::span<const uint8_t> key, std::span<uint8_t> buffer, int offset, int count) {
    size_t begin = 0, end = 0;
    if (key.empty() || !Range(buffer.size(), offset, count, begin, end)) return;
    for (size_t i = begin; i < end; ++i) {
        uint8_t b = buffer[i];
        if (b == 0) continue;
        uint8_t k = key[i % key.size()];
        uint8_t x = static_cast<uint8_t>(b ^ k);
        // A byte equal to its key byte would become 0, so it stays as it is: 0x41 under key 0x41
        // remains 0x41. DecryptXor can recognise this case, because b ^ k equals k only for b ==
        // 0, which was skipped.
        buffer[i] = x == 0 ? k : x;
    }
}

void Crypt::DecryptXor(std::span<const uint8_t> key, std::span<uint8_t> buffer, int offset, int count) {
    size_t begin = 0, end = 0;
    if (key.empty() || !Range(buffer.size(), offset, count, begin, end)) return;
    for (size_t i = begin; i < end; ++i) {
        uint8_t b = buffer[i];
        uint8_t k = key[i % key.size()];
        if (b == 0 || b == k) continue;
        buffer[i] = static_cast<uint8_t>(b ^ k);
    }
}

} // namespace game
