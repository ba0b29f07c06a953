// Damaged-file trials: every single-byte change, every truncation and every inserted byte of a
// valid save file, and seeded random damages (changed, inserted and removed runs, cut and joined
// files, random bytes), each loaded with the game's loader. A damaged file must either read as the
// same record, or be reported, kept aside as <file>.damaged with exactly its bytes and its record
// start from defaults; the other save files must load as they were. The container has no checksum,
// so a change inside a stored value can also read as another well-formed record: counted apart.
#include "SaveFolder.h"
#include "Trials.h"

#include "engine/core/Log.h"
#include "game/persistence/FileIOManager.h"

#include <cstdio>
#include <fstream>
#include <map>
#include <random>

namespace trials {

namespace {

using Bytes = std::vector<uint8_t>;
constexpr int kGeneration = 5;

void WriteFile(const std::filesystem::path& file, const Bytes& bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

struct Tally {
    int same = 0, reported = 0, another = 0, failures = 0;
    std::string firstAnother;
};

bool IsDefault(SaveFolder& folder, const std::string& name) {
    if (name == "system") return folder.Data().SystemData()->IsFirstTime() && folder.Data().SystemData()->GameVersion() == 0;
    const game::ScoreData& score = *folder.Data().GetScoreData(std::stoi(name.substr(5)));
    for (int slot = 0; slot < 8; ++slot)
        if (score.GetScore(slot) != 0 || score.IsCompleted(game::GameDefine::GameMode::Normal, slot) ||
            score.IsCompleted(game::GameDefine::GameMode::Reverse, slot))
            return false;
    return true;
}

// Loads the folder with `name` damaged to `bytes` and sorts the outcome into the tally.
void Try(const std::filesystem::path& data, const std::filesystem::path& dir, const std::map<std::string, Bytes>& good,
         const std::string& name, const Bytes& bytes, const std::string& what, Tally& t) {
    WriteFile(dir / name, bytes);
    engine::Log::ClearCaptured();
    auto fail = [&](const std::string& why) {
        if (t.failures++ < 20) std::fprintf(stderr, "%s of %s: %s\n", what.c_str(), name.c_str(), why.c_str());
    };
    {
        SaveFolder folder(data);
        const bool reported = engine::Log::Contains((dir / name).string() + " is damaged");
        const auto aside = EntriesContaining(dir, ".damaged");
        if (reported) {
            if (aside != std::vector<std::string>{name + game::GameData::DAMAGED_SUFFIX} ||
                game::FileIOManager::ReadAll((dir / aside.front()).string()) != bytes)
                fail("reported, but not kept aside whole as " + name + ".damaged");
            else if (std::filesystem::exists(dir / name))
                fail("reported, but still in its place");
            else if (!IsDefault(folder, name))
                fail("reported, but its record does not start from defaults");
            else
                ++t.reported;
        } else if (!aside.empty() || game::FileIOManager::ReadAll((dir / name).string()) != bytes) {
            fail("set aside or changed without a report");
        } else if (folder.Generation(name) == kGeneration) {
            ++t.same;
        } else {
            if (t.another++ == 0) t.firstAnother = what;
        }
        for (const auto& [other, otherBytes] : good)
            if (other != name && folder.Generation(other) != kGeneration) fail(other + " did not load as it was");
    }
    for (const auto& entry : EntriesContaining(dir, ".damaged")) std::filesystem::remove(dir / entry);
}

// Random damage: one to four changes of the kinds a disc, a copy or a hand editor make.
Bytes RandomDamage(const Bytes& good, std::mt19937_64& rng) {
    Bytes b = good;
    auto pick = [&](size_t n) { return static_cast<size_t>(rng() % (n + 1)); };
    const int changes = 1 + static_cast<int>(rng() % 4);
    for (int c = 0; c < changes; ++c) {
        switch (rng() % 6) {
        case 0: if (!b.empty()) b[pick(b.size() - 1)] = static_cast<uint8_t>(rng()); break;
        case 1: if (!b.empty()) b[pick(b.size() - 1)] ^= static_cast<uint8_t>(1u << (rng() % 8)); break;
        case 2: b.resize(pick(b.size())); break;
        case 3: { // a run of random bytes inserted
            const size_t at = pick(b.size());
            Bytes run(1 + rng() % 16);
            for (auto& x : run) x = static_cast<uint8_t>(rng());
            b.insert(b.begin() + static_cast<long>(at), run.begin(), run.end());
            break;
        }
        case 4: { // a run removed
            const size_t from = pick(b.size()), to = from + pick(b.size() - from);
            b.erase(b.begin() + static_cast<long>(from), b.begin() + static_cast<long>(to));
            break;
        }
        default: { // a wholly random file
            b.resize(rng() % 80);
            for (auto& x : b) x = static_cast<uint8_t>(rng());
        }
        }
    }
    return b;
}

} // namespace

int DamageTrial(const Options& o) {
    const auto data = o.work / "damage";
    std::filesystem::remove_all(data);
    std::map<std::string, Bytes> good;
    std::filesystem::path dir;
    {
        SaveFolder folder(data);
        folder.Fill(kGeneration);
        if (!folder.Data().Save()) return 1;
        dir = folder.Dir();
        for (const auto& name : SaveFolder::FileNames()) good[name] = game::FileIOManager::ReadAll((dir / name).string());
    }
    engine::Log::SetConsoleEnabled(false);
    engine::Log::StartCapture();
    int failures = 0;
    for (const auto& [name, bytes] : good) {
        if (o.damageFiles != "all" && o.damageFiles != name) continue;
        Tally t;
        for (size_t at = 0; at < bytes.size(); ++at)
            for (int v = 0; v < 256; ++v) {
                if (v == bytes[at]) continue;
                Bytes b = bytes;
                b[at] = static_cast<uint8_t>(v);
                Try(data, dir, good, name, b, "byte " + std::to_string(at) + " as " + std::to_string(v), t);
            }
        for (size_t keep = 0; keep < bytes.size(); ++keep)
            Try(data, dir, good, name, Bytes(bytes.begin(), bytes.begin() + static_cast<long>(keep)),
                "cut to " + std::to_string(keep) + " bytes", t);
        for (size_t at = 0; at <= bytes.size(); ++at)
            for (int v = 0; v < 256; ++v) {
                Bytes b = bytes;
                b.insert(b.begin() + static_cast<long>(at), static_cast<uint8_t>(v));
                Try(data, dir, good, name, b, std::to_string(v) + " inserted at " + std::to_string(at), t);
            }
        WriteFile(dir / name, bytes);
        const int cases = t.same + t.reported + t.another + t.failures;
        std::printf("damage trial: %s (%zu bytes): %d damaged copies (every byte changed, cut, and every byte "
                    "inserted at every position): %d read as the same record, %d reported and kept aside, %d read "
                    "as another well-formed record%s%s, %d mishandled\n",
                    name.c_str(), bytes.size(), cases, t.same, t.reported, t.another,
                    t.another ? " (first: " : "", t.another ? (t.firstAnother + ")").c_str() : "", t.failures);
        failures += t.failures;
    }
    std::mt19937_64 rng(o.seed);
    Tally t;
    const auto names = SaveFolder::FileNames();
    for (int i = 0; i < o.randomDamages; ++i) {
        const std::string& name = names[rng() % names.size()];
        Bytes b = RandomDamage(good[name], rng);
        if (b == good[name]) b.push_back(0); // always a damage
        Try(data, dir, good, name, b, "random damage " + std::to_string(i), t);
        WriteFile(dir / name, good[name]);
    }
    std::printf("damage trial: %d random damages (seed %llu): %d read as the same record, %d reported and kept "
                "aside, %d read as another well-formed record, %d mishandled\n",
                o.randomDamages, static_cast<unsigned long long>(o.seed), t.same, t.reported, t.another, t.failures);
    engine::Log::StopCapture();
    return failures + t.failures;
}

} // namespace trials
