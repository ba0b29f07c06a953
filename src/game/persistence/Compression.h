#pragma once
// The save files' own small dictionary compressor: literal runs of 1..128 bytes and matches of
// 3..18 bytes at a distance of 1..2048, found greedily over a 2048-byte window. The compressed form
// starts with the uncompressed length (signed 32-bit little-endian), then the token stream.
// The bytes it writes are the file format: every implementation that shares the save files must
// choose the same match at every position (the longest in the window, the nearest of equals).
#include <cstdint>
#include <span>
#include <vector>

namespace game {

class Compression {
public:
    static constexpr int DIC_BITS = 11;
    static constexpr int LENGTH_BITS = 4;
    static constexpr int DIC_MASK = 2047;
    static constexpr int DIC_MASK_HIGH = 1792;
    static constexpr int DIC_MASK_SHIFTED = 112;
    static constexpr int LENGTH_MASK = 15;
    static constexpr int DIC_SIZE = 2048;
    static constexpr int MAX_LENGTH = 18;

    // Length field followed by the token stream. At each position the longest match in the last
    // DIC_SIZE bytes is taken, up to MAX_LENGTH and the end of the data; of equally long ones the
    // nearest; one shorter than 3 bytes is written as a literal.
    static std::vector<uint8_t> Compress(std::span<const uint8_t> data);
    // Expands a length field and token stream. Anything that a compressor cannot have produced
    // (shorter than 4 bytes, a negative length or one the tokens cannot reach, a token past the
    // end, a match before the start, output beyond or short of the declared length) raises
    // FormatError; nothing is read or written outside the buffers.
    static std::vector<uint8_t> Decompress(std::span<const uint8_t> data);
};

} // namespace game
