#pragma once
// The hub of the game's data: lives on the persistent game-data object with LevelData, LocalData
// and FileIOManager, survives every scene change, and owns the save records: one system record and
// one score record per level page. As the run starts it sets LocalData's language from the device
// and loads the text tables in it. Each file is loaded on its own: a damaged one is reported, kept
// aside under another name and its record starts from defaults, while the others load as usual.
#include "game/foundation/AccessibilityOptions.h"
#include "game/foundation/Point.h"
#include "game/foundation/Singleton.h"
#include "game/persistence/ScoreData.h"
#include "game/persistence/SystemData.h"

#include <memory>
#include <string>
#include <vector>

namespace game {

class LocalData;
class LevelData;
class FileIOManager;

class GameData : public SingletonComponent<GameData> {
public:
    // The name a damaged save file is moved to: "<file>.damaged", then "<file>.damaged.1", ...
    static constexpr const char* DAMAGED_SUFFIX = ".damaged";

    // The components on the same object (found there until Start has taken them).
    game::LocalData* LocalData() const;
    // The play settings of the running game, or nullptr before the game-data object exists.
    static game::LocalData* CurrentLocalData();
    // The player's accessibility options in force now (the defaults before the game-data object exists).
    static const game::AccessibilityOptions& CurrentAccessibility();
    game::LevelData* LevelData() const;
    FileIOManager* FileManager() const { return m_fileManager; }

    int LevelPageCount() const { return m_levelPageCount; }
    game::SystemData* SystemData() { return m_systemData.get(); }
    // True when the multi-maze run has played every round.
    bool IsEndGame() const;

    std::string ToDirPath() const;
    std::string ToFilePath(const std::string& fileName) const;

    void Load();
    void LoadAllScoreData();
    void LoadSystemData();
    // False when the file is missing (the record is cleared) or damaged (set aside, cleared).
    bool LoadScoreData(int index);

    // The writers report a failed write with an error line and false; the old file stays intact.
    bool Save();
    bool SaveAllScoreData();
    bool SaveSystemData();
    bool SaveScoreData(int index);
    bool SaveScoreData(const ScoreData& data);
    bool SaveScoreDataByLevel(int level);

    // The record of a page, or nullptr outside 0 .. pages - 1.
    ScoreData* GetScoreData(int index);
    // Clears every record in memory only.
    void ResetData();

    // The per-round values at LocalData's CurrentRound; a round past the lists raises std::out_of_range.
    Point GetCurrentMazeSize() const;
    int GetCurrentSpawnRate() const;
    int GetCurrentLocatorRemoveRate() const;

    // Scene-configured.
    std::string m_directoryName = "Save";
    std::string m_scoreFileName = "score";
    std::string m_systemFileName = "system";
    int m_levelPageCount = 1;

protected:
    void Awake() override;
    void Start() override;

private:
    int CurrentRound() const;
    // Reads one file into its record; on any failure the record is cleared and the file set aside.
    template <class Record> bool LoadRecord(Record& record);
    void SetAside(const std::string& path, const std::string& reason);
    // Temporary files of saves that a killed game never finished.
    void RemoveLeftovers();

    game::LevelData* m_levelData = nullptr;
    game::LocalData* m_localData = nullptr;
    FileIOManager* m_fileManager = nullptr;
    std::vector<ScoreData> m_scoreDataList;
    std::unique_ptr<game::SystemData> m_systemData;
    bool m_isDuplicate = false;
};

} // namespace game
