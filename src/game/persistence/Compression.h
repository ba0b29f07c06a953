#pragma once
// The save files' own small dictionary compressor: literal runs of 1..128 bytes and matches of
// 3..18 bytes at a distance of 1..2048, found greedily over a 2048-byte window. The compressed form
// starts with the uncompressed length (signed 32-bit little-endian), then the token stream.
#include <array>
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

    struct Node {
        int32_t mNext = 0;
        int32_t mPrev = 0;
        int32_t mPos = 0;
    };

    // The encoder's window: per byte value a circular list of positions, newest first. Nodes
    // 0..2047 carry positions; node 2048 + v is the head of the list of byte value v.
    class Index {
    public:
        Index();
        int32_t getFirst(int v) const { return mNodes[static_cast<size_t>(DIC_SIZE + v)].mNext; }
        const Node& getNode(int32_t i) const { return mNodes[static_cast<size_t>(i)]; }
        static bool isEnd(int32_t i) { return i > DIC_SIZE - 1; }
        void add(int v, int32_t pos);
        void remove(int v, int32_t pos);

    private:
        // Fixed arrays, so that copying an index is one block copy.
        std::array<Node, DIC_SIZE + 256> mNodes{};
        std::array<int32_t, DIC_SIZE> mStack{};
        int32_t mStackPos;
    };

    // Length field followed by the token stream.
    static std::vector<uint8_t> Compress(std::span<const uint8_t> data);
    // Expands a length field and token stream. Anything that a compressor cannot have produced
    // (shorter than 4 bytes, a negative length or one the tokens cannot reach, a token past the
    // end, a match before the start, output beyond or short of the declared length) raises
    // FormatError; nothing is read or written outside the buffers.
    static std::vector<uint8_t> Decompress(std::span<const uint8_t> data);
};

} // namespace game
