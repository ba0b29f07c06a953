/*
 * Creates the save records at start, fills them from their files and writes them back on request.
 * Start finds the sibling components, builds the records with their paths, then prepares the
 * folder, removes leftovers and loads; this order matters because the later steps use the records'
 * paths. Reading and writing go through the file manager with a callback to the record, and
 * exceptions from either end here as a log line, a notice and a false result. The per-round
 * getters instead throw on a bad round.
 */
#include "game/persistence/GameData.h"

#include "engine/core/Log.h"
#include "game/foundation/LocalData.h"
#include "game/persistence/AtomicFile.h"
#include "game/persistence/DataFile.h"
#include "game/persistence/FileIOManager.h"
#include "game/persistence/FilePathUtil.h"
#include "game/persistence/GameLanguage.h"
#include "game/persistence/LevelData.h"
#include "game/persistence/Notices.h"
#include "game/persistence/TableManager.h"

#include <filesystem>
#include <stdexcept>

namespace game {

// The lookup on the object serves callers that run before Start has filled the cached pointer.
game::LocalData* GameData::LocalData() const {
    return m_localData ? m_localData : gameObject().GetComponent<game::LocalData>();
}

game::LocalData* GameData::CurrentLocalData() {
    GameData* data = Instance();
    return data ? data->LocalData() : nullptr;
}

// Returns a reference in both cases: to the live options, so later changes show through it, or to
// a static default that outlives the call.
const game::AccessibilityOptions& GameData::CurrentAccessibility() {
    static const game::AccessibilityOptions defaults;
    const game::LocalData* local = CurrentLocalData();
    return local ? local->Accessibility : defaults;
}

game::LevelData* GameData::LevelData() const {
    return m_levelData ? m_levelData : gameObject().GetComponent<game::LevelData>();
}

// A refused instance is remembered so that its Start returns at once and neither loads nor touches
// the save files.
void GameData::Awake() { m_isDuplicate = !OnAwake(); }

void GameData::Start() {
    if (m_isDuplicate) return;
    m_levelData = gameObject().GetComponent<game::LevelData>();
    m_localData = gameObject().GetComponent<game::LocalData>();
    if (m_localData) {
        // The run starts in the device's language (the player's settings may change it next).
        m_localData->Language = GameLanguage::GetDeviceLanguage();
        TableManager::Create()->Load();
    }
    m_fileManager = gameObject().GetComponent<FileIOManager>();
    m_systemData = std::make_unique<game::SystemData>(ToFilePath(m_systemFileName));
    // The records are built before the file manager is checked, so the game can still use them in
    // memory without one. With two pages and the default name the files are "score0" and "score1".
    m_scoreDataList.clear();
    for (int i = 0; i < m_levelPageCount; ++i)
        m_scoreDataList.emplace_back(ScoreData::Types::Normal, ToFilePath(m_scoreFileName + std::to_string(i)));
    engine::Log::Info("{}", ToDirPath());
    if (!m_fileManager) {
        engine::Log::Error("GameData: no FileIOManager on '{}'; progress is kept in memory only", gameObject().Name());
        return;
    }
    // A folder that cannot be created is logged and startup goes on; later saves report their own
    // failures.
    try {
        m_fileManager->CreateDirectory(ToDirPath());
    } catch (const std::exception& e) {
        engine::Log::Error("{}", e.what());
    }
    RemoveLeftovers();
    Load();
}

// Rounds count from 0, so with three maze sizes rounds 0 to 2 are playable and CurrentRound 3 is
// the end. Without LevelData the count is 0 and the run counts as ended.
bool GameData::IsEndGame() const {
    const game::LevelData* level = LevelData();
    return CurrentRound() >= (level ? level->RoundCount() : 0);
}

int GameData::CurrentRound() const {
    const game::LocalData* local = LocalData();
    return local ? local->CurrentRound : 0;
}

std::string GameData::ToDirPath() const {
    return FilePathUtil::Combine({FileIOManagerBase::SdkPersistentDataPath(), m_directoryName + "/"});
}

std::string GameData::ToFilePath(const std::string& fileName) const {
    return FilePathUtil::Combine({ToDirPath(), fileName});
}

void GameData::RemoveLeftovers() {
    int removed = AtomicFile::RemoveLeftovers(m_systemData->Path());
    for (const auto& s : m_scoreDataList) removed += AtomicFile::RemoveLeftovers(s.Path());
    if (removed > 0) engine::Log::Info("Removed {} temporary save files left by an interrupted save", removed);
}

void GameData::Load() {
    LoadSystemData();
    LoadAllScoreData();
}

void GameData::LoadAllScoreData() {
    for (int i = 0; i < static_cast<int>(m_scoreDataList.size()); ++i) LoadScoreData(i);
}

// Needs a non-null m_fileManager, which both callers check. Catching any std::exception covers a
// container that does not decode as well as a record that rejects its contents. Load may have
// filled some fields before throwing, so Clear drops the half-read values.
template <class Record> bool GameData::LoadRecord(Record& record) {
    try {
        return m_fileManager->ReadBinaryDecode(record.Path(), [&](BinaryReader& r) { record.Load(r); });
    } catch (const std::exception& e) {
        record.Clear();
        SetAside(record.Path(), e.what());
        return false;
    }
}

// With no file the system record stays as it is, whereas LoadScoreData clears its record in that
// case.
void GameData::LoadSystemData() {
    if (!m_fileManager || !m_systemData || !m_fileManager->Exists(m_systemData->Path())) return;
    LoadRecord(*m_systemData);
}

bool GameData::LoadScoreData(int index) {
    ScoreData* data = GetScoreData(index);
    if (!data) return false;
    if (!m_fileManager || !m_fileManager->Exists(data->Path())) {
        data->Clear();
        return false;
    }
    return LoadRecord(*data);
}

// Does not let a failed move escape, so one bad file cannot stop the loading of the others. The
// player's notice is posted whether or not the file could be kept.
void GameData::SetAside(const std::string& path, const std::string& reason) {
    try {
        const std::string target = SetAsideDamaged(path, DAMAGED_SUFFIX);
        engine::Log::Error("Save file {} is damaged ({}); kept as {}, its record starts from defaults", path, reason,
                           target);
    } catch (const std::exception& e) {
        engine::Log::Error("Save file {} is damaged ({}) and could not be kept aside: {}", path, reason, e.what());
    }
    Notices::Post(Notices::Row::NoticeSaveSetAside);
}

// The system result is stored first and the score call stands left of &&, so the scores are
// written even when the system record failed.
bool GameData::Save() {
    bool ok = SaveSystemData();
    return SaveAllScoreData() && ok;
}

bool GameData::SaveAllScoreData() {
    bool ok = true;
    // SaveScoreData stands before ok, since the reverse order would skip the remaining pages after
    // the first failure.
    for (int i = 0; i < static_cast<int>(m_scoreDataList.size()); ++i) ok = SaveScoreData(i) && ok;
    return ok;
}

bool GameData::SaveSystemData() {
    if (!m_fileManager || !m_systemData) return false;
    try {
        return m_fileManager->WriteBinaryEncode(m_systemData->Path(), [&](BinaryWriter& w) { m_systemData->Save(w); });
    } catch (const std::exception& e) {
        engine::Log::Error("{}", e.what());
        Notices::PostFailure(Notices::Row::NoticeProgressNotSaved, e);
        return false;
    }
}

bool GameData::SaveScoreData(int index) {
    ScoreData* data = GetScoreData(index);
    return data && SaveScoreData(*data);
}

// Takes any record, not just those in the list; the target file is the record's own path.
bool GameData::SaveScoreData(const ScoreData& data) {
    if (!m_fileManager) return false;
    try {
        return m_fileManager->WriteBinaryEncode(data.Path(), [&](BinaryWriter& w) { data.Save(w); });
    } catch (const std::exception& e) {
        engine::Log::Error("{}", e.what());
        Notices::PostFailure(Notices::Row::NoticeResultNotSaved, e);
        return false;
    }
}

// Without a GameData object the level is mapped as if there were a single page.
int ScoreData::GetFileIndexFromLevel(int level) {
    GameData* gd = GameData::Instance();
    return GetFileIndexFromLevel(level, gd ? gd->LevelPageCount() : 1);
}

bool GameData::SaveScoreDataByLevel(int level) { return SaveScoreData(ScoreData::GetFileIndexFromLevel(level, m_levelPageCount)); }

// The pointer refers into the vector, so it holds until Start rebuilds the list.
ScoreData* GameData::GetScoreData(int index) {
    if (index < 0 || index >= static_cast<int>(m_scoreDataList.size())) return nullptr;
    return &m_scoreDataList[static_cast<size_t>(index)];
}

void GameData::ResetData() {
    if (m_systemData) m_systemData->Clear();
    for (auto& s : m_scoreDataList) s.Clear();
}

// Checks the index and names the list in the error: round 3 of a three-entry MapSizes throws,
// round 2 returns the last entry.
template <class T> static const T& RoundEntry(const std::vector<T>& list, int round, const char* name) {
    if (round < 0 || round >= static_cast<int>(list.size()))
        throw std::out_of_range("Round " + std::to_string(round) + " is past the " + std::to_string(list.size()) +
                                " entries of LevelData." + name);
    return list[static_cast<size_t>(round)];
}

static const LevelData& RequireLevelData(const game::LevelData* level) {
    if (!level) throw std::logic_error("GameData has no LevelData on its object");
    return *level;
}

Point GameData::GetCurrentMazeSize() const {
    return RoundEntry(RequireLevelData(LevelData()).MapSizes, CurrentRound(), "MapSizes");
}

// IsEndGame measures MapSizes alone, so this list and LocatorRemoveRate need an entry for each
// round too, or the getters throw in a round that still counts as playable.
int GameData::GetCurrentSpawnRate() const {
    return RoundEntry(RequireLevelData(LevelData()).ItemSpawnRate, CurrentRound(), "ItemSpawnRate");
}

int GameData::GetCurrentLocatorRemoveRate() const {
    return RoundEntry(RequireLevelData(LevelData()).LocatorRemoveRate, CurrentRound(), "LocatorRemoveRate");
}

} // namespace game
