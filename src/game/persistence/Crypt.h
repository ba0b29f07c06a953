#pragma once
// The save files' scrambling: a repeating XOR key that never turns a byte into 0 and leaves 0
// bytes alone, so EncryptXor and DecryptXor are exact inverses. The key index counts from the
// start of the buffer, also when only a range is processed.
#include <cstddef>
#include <cstdint>
#include <span>

namespace game {

class Crypt {
public:
    // An empty key or a count ≤ 0 changes nothing. The range is limited to the buffer.
    static void EncryptXor(std::span<const uint8_t> key, std::span<uint8_t> buffer, int offset, int count);
    static void DecryptXor(std::span<const uint8_t> key, std::span<uint8_t> buffer, int offset, int count);
    static void EncryptXor(std::span<const uint8_t> key, std::span<uint8_t> buffer) {
        EncryptXor(key, buffer, 0, static_cast<int>(buffer.size()));
    }
    static void DecryptXor(std::span<const uint8_t> key, std::span<uint8_t> buffer) {
        DecryptXor(key, buffer, 0, static_cast<int>(buffer.size()));
    }
};

} // namespace game
