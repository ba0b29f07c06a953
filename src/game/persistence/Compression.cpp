#include "game/persistence/Compression.h"

#include "game/foundation/Errors.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <string>
#include <utility>

namespace game {

static constexpr int kMaxLiteralRun = 128;
// A 2-byte match token yields at most 18 bytes: no stream can expand more than this per byte.
static constexpr uint64_t kMaxExpansion = Compression::MAX_LENGTH / 2;

namespace {

// Positions of the window chained by their first three bytes, newest first. Only a candidate that
// shares the first three bytes can give a match (anything shorter is written as literals), so the
// search walks those alone instead of every position that shares the first byte.
class MatchFinder {
public:
    explicit MatchFinder(std::span<const uint8_t> data)
        : m_data(data), m_hashBits(std::clamp(static_cast<int>(std::bit_width(data.size())), kMinHashBits, kMaxHashBits)) {
        std::fill_n(m_heads.begin(), size_t{1} << m_hashBits, kNone);
    }

    // Adds position p to the chains once it has three bytes to be found by.
    void Add(int p) {
        if (static_cast<size_t>(p) + 3 <= m_data.size()) Link(p, Hash(p));
    }

    // The longest match for p among the positions added so far within the window (up to maxLen;
    // of equally long ones the nearest), as {length, position}; length 0 when there is none of at
    // least three bytes. Then adds p itself, which every step of the compressor does next.
    std::pair<int, int> LongestThenAdd(int p, int maxLen) {
        int bestLen = 0;
        int bestPos = 0;
        if (maxLen < 3) return {bestLen, bestPos}; // and p has too few bytes left to be added
        const uint8_t* d = m_data.data();
        const int oldest = p - Compression::DIC_SIZE;
        const size_t hash = Hash(p);
        // Compared first: the byte a candidate must match to be longer than the best so far.
        int decisive = 2;
        for (int32_t q = m_heads[hash]; q >= oldest; q = m_older[static_cast<size_t>(q & Compression::DIC_MASK)]) {
            if (d[q + decisive] != d[p + decisive]) continue;
            const int len = MatchLength(d + q, d + p, maxLen);
            if (len > bestLen && len >= 3) {
                bestLen = len;
                bestPos = q;
                if (len == maxLen) break;
                decisive = len;
            }
        }
        Link(p, hash);
        return {bestLen, bestPos};
    }

private:
    static constexpr int kMinHashBits = 6;
    static constexpr int kMaxHashBits = 12;
    // Below every window start, so a chain's end stops the walk like a position out of reach.
    static constexpr int32_t kNone = -(1 << 30);

    void Link(int p, size_t hash) {
        m_older[static_cast<size_t>(p & Compression::DIC_MASK)] = m_heads[hash];
        m_heads[hash] = p;
    }

    size_t Hash(int p) const {
        const auto* d = m_data.data() + p;
        const uint32_t key = static_cast<uint32_t>(d[0]) << 16 | static_cast<uint32_t>(d[1]) << 8 | d[2];
        return (key * 2654435761u) >> (32 - m_hashBits);
    }

    // How many of the first maxLen bytes at a and b are equal, eight at a time where there are eight.
    static int MatchLength(const uint8_t* a, const uint8_t* b, int maxLen) {
        int len = 0;
        for (; len + 8 <= maxLen; len += 8) {
            uint64_t x = 0;
            uint64_t y = 0;
            std::memcpy(&x, a + len, 8);
            std::memcpy(&y, b + len, 8);
            if (x != y) {
                const uint64_t diff = x ^ y;
                if constexpr (std::endian::native == std::endian::little) return len + std::countr_zero(diff) / 8;
                else return len + std::countl_zero(diff) / 8;
            }
        }
        while (len < maxLen && a[len] == b[len]) ++len;
        return len;
    }

    std::span<const uint8_t> m_data;
    int m_hashBits;
    // Heads of the chains (only the first 2^m_hashBits are used) and, per window slot, the next
    // older position of the same chain: a slot is reused only once its position left the window.
    std::array<int32_t, size_t{1} << kMaxHashBits> m_heads;
    std::array<int32_t, Compression::DIC_SIZE> m_older;
};

} // namespace

std::vector<uint8_t> Compression::Compress(std::span<const uint8_t> data) {
    const int n = static_cast<int>(data.size());
    std::vector<uint8_t> out;
    out.reserve(4 + data.size() + data.size() / kMaxLiteralRun + 1);
    for (int s = 0; s < 32; s += 8) out.push_back(static_cast<uint8_t>(static_cast<uint32_t>(n) >> s));

    MatchFinder finder(data);
    int p = 0;
    int runStart = 0;
    auto flushRun = [&](int end) {
        if (end <= runStart) return;
        out.push_back(static_cast<uint8_t>(end - runStart - 1));
        out.insert(out.end(), data.begin() + runStart, data.begin() + end);
    };

    while (p < n) {
        const auto [bestLen, bestPos] = finder.LongestThenAdd(p, std::min(MAX_LENGTH, n - p));
        if (bestLen >= 3) {
            for (int r = p + 1; r < p + bestLen; ++r) finder.Add(r);
            flushRun(p);
            const int d = p - bestPos - 1;
            out.push_back(static_cast<uint8_t>(0x80 | ((d >> 4) & DIC_MASK_SHIFTED) | (bestLen - 3)));
            out.push_back(static_cast<uint8_t>(d & 0xFF));
            p += bestLen;
            runStart = p;
        } else {
            ++p;
            if (p - runStart == kMaxLiteralRun) {
                flushRun(p);
                runStart = p;
            }
        }
    }
    flushRun(p);
    return out;
}

[[noreturn]] static void Damaged(const std::string& what) { throw FormatError("Damaged save data: " + what); }

std::vector<uint8_t> Compression::Decompress(std::span<const uint8_t> data) {
    if (data.size() < 4) Damaged("shorter than its 4-byte length field");
    const int32_t n = static_cast<int32_t>(static_cast<uint32_t>(data[0]) | static_cast<uint32_t>(data[1]) << 8 |
                                           static_cast<uint32_t>(data[2]) << 16 | static_cast<uint32_t>(data[3]) << 24);
    if (n < 0) Damaged("negative length " + std::to_string(n));
    const uint64_t tokenBytes = data.size() - 4;
    if (static_cast<uint64_t>(n) > tokenBytes * kMaxExpansion)
        Damaged("declared length " + std::to_string(n) + " is more than " + std::to_string(tokenBytes) +
                " bytes of data can hold");

    std::vector<uint8_t> out(static_cast<size_t>(n), 0);
    const size_t end = data.size();
    size_t i = 4;
    size_t o = 0;
    while (i < end) {
        const uint8_t c = data[i++];
        if (c < 0x80) {
            const size_t len = static_cast<size_t>(c) + 1;
            if (len > end - i) Damaged("a literal run at offset " + std::to_string(i - 1) + " runs past the end");
            if (len > out.size() - o) Damaged("output beyond the declared length " + std::to_string(n));
            std::memcpy(out.data() + o, data.data() + i, len);
            i += len;
            o += len;
        } else {
            if (i >= end) Damaged("a match at offset " + std::to_string(i - 1) + " runs past the end");
            const uint8_t b = data[i++];
            const size_t len = static_cast<size_t>(c & LENGTH_MASK) + 3;
            const size_t dist = static_cast<size_t>((c >> 4) & 0x07) * 256 + b + 1;
            if (dist > o) Damaged("a match at offset " + std::to_string(i - 2) + " reaches before the start");
            if (len > out.size() - o) Damaged("output beyond the declared length " + std::to_string(n));
            for (size_t k = 0; k < len; ++k, ++o) out[o] = out[o - dist];
        }
    }
    if (o != out.size())
        Damaged("the data ends after " + std::to_string(o) + " of " + std::to_string(n) + " bytes");
    return out;
}

} // namespace game
