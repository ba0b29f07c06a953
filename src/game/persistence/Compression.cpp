#include "game/persistence/Compression.h"

#include "engine/core/Log.h"
#include "game/foundation/Errors.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace game {

static constexpr int kHeadCount = 256;
static constexpr int kMaxLiteralRun = 128;
// A 2-byte match token yields at most 18 bytes: no stream can expand more than this per byte.
static constexpr uint64_t kMaxExpansion = Compression::MAX_LENGTH / 2;

Compression::Index::Index() : mStackPos(DIC_SIZE) {
    for (int i = 0; i < DIC_SIZE; ++i) mStack[static_cast<size_t>(i)] = i;
    for (int v = 0; v < kHeadCount; ++v) {
        Node& head = mNodes[static_cast<size_t>(DIC_SIZE + v)];
        head.mNext = head.mPrev = DIC_SIZE + v;
    }
}

void Compression::Index::add(int v, int32_t pos) {
    int32_t n = mStack[static_cast<size_t>(--mStackPos)];
    int32_t h = DIC_SIZE + v;
    Node& node = mNodes[static_cast<size_t>(n)];
    Node& head = mNodes[static_cast<size_t>(h)];
    node.mPos = pos;
    node.mPrev = h;
    node.mNext = head.mNext;
    mNodes[static_cast<size_t>(head.mNext)].mPrev = n;
    head.mNext = n;
}

void Compression::Index::remove(int v, int32_t pos) {
    int32_t h = DIC_SIZE + v;
    int32_t n = mNodes[static_cast<size_t>(h)].mPrev; // the oldest position of the list
    if (isEnd(n)) return;                             // an empty list has nothing to give back
    Node& node = mNodes[static_cast<size_t>(n)];
    if (node.mPos != pos) engine::Log::Error("n.mPos != pos");
    mNodes[static_cast<size_t>(node.mPrev)].mNext = node.mNext;
    mNodes[static_cast<size_t>(node.mNext)].mPrev = node.mPrev;
    mStack[static_cast<size_t>(mStackPos++)] = n;
}

std::vector<uint8_t> Compression::Compress(std::span<const uint8_t> data) {
    const int n = static_cast<int>(data.size());
    std::vector<uint8_t> out;
    out.reserve(4 + data.size() + data.size() / kMaxLiteralRun + 1);
    for (int s = 0; s < 32; s += 8) out.push_back(static_cast<uint8_t>(static_cast<uint32_t>(n) >> s));

    // Every call starts from the same empty index: copying a prepared one is a block copy instead
    // of building 2304 nodes and the free stack entry by entry.
    static const Index kEmptyIndex;
    Index index = kEmptyIndex;
    int p = 0;
    int runStart = 0;
    auto flushRun = [&](int end) {
        if (end <= runStart) return;
        out.push_back(static_cast<uint8_t>(end - runStart - 1));
        out.insert(out.end(), data.begin() + runStart, data.begin() + end);
    };
    auto slide = [&](int r) {
        if (r - DIC_SIZE >= 0) index.remove(data[static_cast<size_t>(r - DIC_SIZE)], r - DIC_SIZE);
        index.add(data[static_cast<size_t>(r)], r);
    };

    while (p < n) {
        const int maxLen = std::min(MAX_LENGTH, n - p);
        int bestLen = 0;
        int bestPos = 0;
        for (int32_t i = index.getFirst(data[static_cast<size_t>(p)]); !Index::isEnd(i); i = index.getNode(i).mNext) {
            const int q = index.getNode(i).mPos;
            int len = 1;
            if (maxLen >= 2)
                while (len < maxLen && data[static_cast<size_t>(q + len)] == data[static_cast<size_t>(p + len)]) ++len;
            if (len > bestLen) {
                bestLen = len;
                bestPos = q;
            }
            if (len >= maxLen) break;
        }

        if (bestLen >= 3) {
            for (int r = p; r < p + bestLen; ++r) slide(r);
            flushRun(p);
            const int d = p - bestPos - 1;
            out.push_back(static_cast<uint8_t>(0x80 | ((d >> 4) & DIC_MASK_SHIFTED) | (bestLen - 3)));
            out.push_back(static_cast<uint8_t>(d & 0xFF));
            p += bestLen;
            runStart = p;
        } else {
            slide(p);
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
