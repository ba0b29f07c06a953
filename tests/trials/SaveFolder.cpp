/*
 * Builds the game-data object over a data folder and gives its records contents that can be
 * checked from one number. The constructor lets the object load what the folder holds. Fill then
 * sets the records from formulas in the generation, and Generation recomputes the same formulas to
 * tell which one the records match. Neither calls Save or looks at a file itself, so callers save
 * through Data() and check separately that a file exists.
 */
#include "SaveFolder.h"

#include "engine/app/Device.h"
#include "game/foundation/LocalData.h"
#include "game/persistence/FileIOManager.h"
#include "game/persistence/LevelData.h"

namespace trials {

using Mode = game::GameDefine::GameMode;

namespace {

// Generation g, page p, slot s: a score and two flags that differ between neighbouring
// generations, pages and slots.
int32_t ScoreOf(int g, int page, int slot) { return g * 16 + page * 8 + slot + 1; }
// Together the two flags repeat every six generations, so only the score tells g from g + 6.
bool NormalOf(int g, int page, int slot) { return (g + page + slot) % 2 == 0; }
bool ReverseOf(int g, int page, int slot) { return (g + page + slot) % 3 == 0; }

} // namespace

SaveFolder::SaveFolder(const std::filesystem::path& dataDir) : m_world(std::make_unique<engine::World>()) {
    engine::Device::SetPersistentDataPath(dataDir);
    game::SceneObject* o = m_world->CreateObject("GameData");
    m_data = &o->AddComponent<game::GameData>();
    m_data->m_levelPageCount = kPages;
    o->AddComponent<game::LevelData>();
    o->AddComponent<game::LocalData>();
    o->AddComponent<game::FileIOManager>().SetCryptKey(game::FileIOManager::KeySetting());
    // The data path, page count and key are set before this first frame, in which GameData loads
    // the files.
    m_world->StepFrames(1);
    m_dir = m_data->ToDirPath();
}

SaveFolder::~SaveFolder() {
    // The world goes first, so its components are destroyed while the data path is still set.
    m_world.reset();
    engine::Device::SetPersistentDataPath(std::nullopt);
}

std::vector<std::string> SaveFolder::FileNames() {
    std::vector<std::string> names = {"system"};
    for (int page = 0; page < kPages; ++page) names.push_back("score" + std::to_string(page));
    return names;
}

void SaveFolder::Fill(int g) {
    game::SystemData& system = *m_data->SystemData();
    system.Clear();
    if (g % 2 == 1) system.EnableFirstTimeFlag();
    system.m_gameVersion = g;
    for (int page = 0; page < kPages; ++page) {
        game::ScoreData& score = *m_data->GetScoreData(page);
        for (int slot = 0; slot < 8; ++slot) {
            score.UpdateScore(slot, ScoreOf(g, page, slot));
            score.SetComplete(Mode::Normal, slot, NormalOf(g, page, slot));
            score.SetComplete(Mode::Reverse, slot, ReverseOf(g, page, slot));
        }
    }
}

std::optional<int> SaveFolder::Generation(const std::string& fileName) {
    if (fileName == "system") {
        const game::SystemData& system = *m_data->SystemData();
        const int g = system.GameVersion();
        // Fill calls EnableFirstTimeFlag for odd generations only, and those must read back as not
        // first time.
        if (system.IsFirstTime() != (g % 2 == 0)) return std::nullopt;
        return g;
    }
    // The page number follows the five letters of "score"; stoi throws on a name without one.
    const int page = std::stoi(fileName.substr(5));
    const game::ScoreData& score = *m_data->GetScoreData(page);
    // Slot 0 proposes the generation: on page 1 a score of 57 gives (57 - 9) / 16 = 3. A score of
    // 60 also gives 3, but the loop rejects it because it expects 57.
    const int g = (score.GetScore(0) - ScoreOf(0, page, 0)) / 16;
    for (int slot = 0; slot < 8; ++slot)
        if (score.GetScore(slot) != ScoreOf(g, page, slot) ||
            score.IsCompleted(Mode::Normal, slot) != NormalOf(g, page, slot) ||
            score.IsCompleted(Mode::Reverse, slot) != ReverseOf(g, page, slot))
            return std::nullopt;
    return g;
}

std::vector<std::string> EntriesContaining(const std::filesystem::path& dir, const std::string& part) {
    std::vector<std::string> found;
    // With the error code, a folder that cannot be opened gives an empty list instead of an
    // exception.
    std::error_code ec;
    for (const auto& e : std::filesystem::directory_iterator(dir, ec)) {
        const std::string name = e.path().filename().string();
        if (name.find(part) != std::string::npos) found.push_back(name);
    }
    return found;
}

} // namespace trials
