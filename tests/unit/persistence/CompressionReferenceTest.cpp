// The compressor's bytes are the save-file format, shared with other implementations: whatever its
// match finder, it must write exactly what the plain greedy walk below writes. The walk is the
// first compressor of this code kept as the reference: per byte value a list of the window's
// positions, newest first, each candidate measured, the first strictly longer one kept.
#include "game/persistence/Compression.h"
#include "game/persistence/ScoreData.h"
#include "game/persistence/SystemData.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

using game::Compression;
using Bytes = std::vector<uint8_t>;

namespace {

// The window index of the reference: nodes 0..2047 carry positions, node 2048 + v heads the
// circular list of byte value v.
class ReferenceIndex {
public:
    ReferenceIndex() {
        for (int i = 0; i < kWindow; ++i) m_stack[static_cast<size_t>(i)] = i;
        for (int v = 0; v < 256; ++v) m_nodes[static_cast<size_t>(kWindow + v)] = {kWindow + v, kWindow + v, 0};
    }
    static bool IsEnd(int i) { return i >= kWindow; }
    int First(int v) const { return m_nodes[static_cast<size_t>(kWindow + v)].next; }
    int Next(int i) const { return m_nodes[static_cast<size_t>(i)].next; }
    int Pos(int i) const { return m_nodes[static_cast<size_t>(i)].pos; }
    void Add(int v, int pos) {
        const int n = m_stack[static_cast<size_t>(--m_stackPos)];
        Node& head = m_nodes[static_cast<size_t>(kWindow + v)];
        m_nodes[static_cast<size_t>(n)] = {head.next, kWindow + v, pos};
        m_nodes[static_cast<size_t>(head.next)].prev = n;
        head.next = n;
    }
    void RemoveOldest(int v) {
        const int n = m_nodes[static_cast<size_t>(kWindow + v)].prev;
        if (IsEnd(n)) return;
        const Node& node = m_nodes[static_cast<size_t>(n)];
        m_nodes[static_cast<size_t>(node.prev)].next = node.next;
        m_nodes[static_cast<size_t>(node.next)].prev = node.prev;
        m_stack[static_cast<size_t>(m_stackPos++)] = n;
    }

private:
    static constexpr int kWindow = Compression::DIC_SIZE;
    struct Node {
        int next = 0, prev = 0, pos = 0;
    };
    std::array<Node, kWindow + 256> m_nodes{};
    std::array<int, kWindow> m_stack{};
    int m_stackPos = kWindow;
};

Bytes ReferenceCompress(const Bytes& data) {
    const int n = static_cast<int>(data.size());
    Bytes out;
    for (int s = 0; s < 32; s += 8) out.push_back(static_cast<uint8_t>(static_cast<uint32_t>(n) >> s));
    ReferenceIndex index;
    int p = 0, runStart = 0;
    auto at = [&](int i) { return data[static_cast<size_t>(i)]; };
    auto flushRun = [&](int end) {
        if (end <= runStart) return;
        out.push_back(static_cast<uint8_t>(end - runStart - 1));
        out.insert(out.end(), data.begin() + runStart, data.begin() + end);
    };
    auto slide = [&](int r) {
        if (r >= Compression::DIC_SIZE) index.RemoveOldest(at(r - Compression::DIC_SIZE));
        index.Add(at(r), r);
    };
    while (p < n) {
        const int maxLen = std::min(Compression::MAX_LENGTH, n - p);
        int bestLen = 0, bestPos = 0;
        for (int i = index.First(at(p)); !ReferenceIndex::IsEnd(i); i = index.Next(i)) {
            const int q = index.Pos(i);
            int len = 1;
            if (maxLen >= 2)
                while (len < maxLen && at(q + len) == at(p + len)) ++len;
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
            out.push_back(static_cast<uint8_t>(0x80 | ((d >> 4) & 0x70) | (bestLen - 3)));
            out.push_back(static_cast<uint8_t>(d & 0xFF));
            p += bestLen;
            runStart = p;
        } else {
            slide(p++);
            if (p - runStart == 128) {
                flushRun(p);
                runStart = p;
            }
        }
    }
    flushRun(p);
    return out;
}

struct Input {
    std::string name;
    Bytes data;
};

// Random bytes over `alphabet` symbols: the fewer, the more equally long candidates compete.
Bytes RandomOver(size_t n, int alphabet, uint32_t seed) {
    std::mt19937 rng(seed);
    Bytes b(n);
    for (auto& x : b) x = static_cast<uint8_t>('a' + static_cast<int>(rng() % static_cast<uint32_t>(alphabet)));
    return b;
}

// A random block repeated with a byte changed now and then: long matches at one distance, broken
// where the block changes, found at the window's far edge when the block is nearly 2048 bytes.
Bytes Repeated(size_t block, size_t n, uint32_t seed) {
    std::mt19937 rng(seed);
    Bytes b = RandomOver(block, 256, seed);
    Bytes out;
    while (out.size() < n) {
        b[rng() % block] = static_cast<uint8_t>(rng());
        out.insert(out.end(), b.begin(), b.end());
    }
    out.resize(n);
    return out;
}

Bytes Record(const auto& record) {
    game::BinaryWriter w;
    record.Save(w);
    return w.TakeBytes();
}

std::vector<Input> Inputs() {
    std::vector<Input> in = {{"empty", {}}, {"one byte", {7}}, {"two bytes", {7, 7}}, {"three equal", {7, 7, 7}}};
    game::SystemData system("system");
    in.push_back({"system record", Record(system)});
    system.EnableFirstTimeFlag();
    in.push_back({"system record after the tips", Record(system)});
    game::ScoreData score(game::ScoreData::Types::Normal, "score0");
    in.push_back({"cleared score record", Record(score)});
    for (int i = 0; i < 8; ++i) {
        score.UpdateScore(i, 1000 * i + 7 * i * i);
        score.SetComplete(game::GameDefine::GameMode::Normal, i, i % 2 == 0);
    }
    in.push_back({"played score record", Record(score)});
    for (size_t n : {4u, 17u, 18u, 19u, 20u, 100u, 2047u, 2048u, 2049u, 5000u})
        in.push_back({"run of " + std::to_string(n), Bytes(n, 0x41)});
    for (int alphabet : {2, 3, 4, 16, 256})
        for (size_t n : {300u, 2049u, 9000u})
            in.push_back({"random over " + std::to_string(alphabet) + ", " + std::to_string(n),
                          RandomOver(n, alphabet, static_cast<uint32_t>(n) * 31u + static_cast<uint32_t>(alphabet))});
    for (size_t block : {5u, 100u, 2045u, 2048u, 2049u, 2050u})
        in.push_back({"block of " + std::to_string(block) + " repeated", Repeated(block, 12000, static_cast<uint32_t>(block))});
    // Whatever the fuzzers keep: damaged containers, records and sound files of every kind.
    for (const char* target : {"fuzz_save_container", "fuzz_audio_clip"}) {
        const auto dir = std::filesystem::path(WAYMARK_SOURCE_DIR) / "fuzz/corpus" / target;
        for (const auto& entry : std::filesystem::directory_iterator(dir)) {
            std::ifstream file(entry.path(), std::ios::binary);
            in.push_back({entry.path().string(), Bytes(std::istreambuf_iterator<char>(file), {})});
        }
    }
    return in;
}

} // namespace

TEST(CompressionReferenceTest, WritesTheSameBytesAsTheGreedyWalk) {
    size_t corpusFiles = 0;
    for (const Input& input : Inputs()) {
        corpusFiles += input.name.find("fuzz/corpus") != std::string::npos;
        const Bytes compressed = Compression::Compress(input.data);
        ASSERT_EQ(compressed, ReferenceCompress(input.data)) << input.name << " (" << input.data.size() << " bytes)";
        ASSERT_EQ(Compression::Decompress(compressed), input.data) << input.name;
    }
    EXPECT_GT(corpusFiles, 100u) << "the committed corpora are read";
}
