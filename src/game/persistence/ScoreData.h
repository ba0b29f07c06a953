#pragma once
// The score record of one level page (eight levels): per level the time-trial score and whether it
// was cleared in Normal and in Reverse mode. Record bytes: magic "Save", version 1, then per level
// score (4 bytes), normal flag, extra flag (56 bytes in all).
#include "game/foundation/GameDefine.h"
#include "game/persistence/BinaryStream.h"

#include <array>
#include <cstdint>
#include <string>

namespace game {

class ScoreData {
public:
    enum class Types : int32_t { Normal = 0, Editor = 1 };

    static constexpr const char* SCORE_KEY = "Score";
    static constexpr int32_t DEFAULT_SCORE = 0;
    static constexpr int32_t LEVEL_INDEX = 1;
    static constexpr int32_t VERSION = 1;
    static constexpr int SLOT_COUNT = GameDefine::LEVEL_COUNT_PER_PAGE;

    ScoreData(Types type, std::string path);

    const std::string& Path() const { return m_path; }
    void SetPath(std::string path) { m_path = std::move(path); }
    int32_t FileVersion() const { return m_fileVersion; }

    void Clear();
    // The score file of a level (1-based; 0 is the tutorial), limited to the pages there are:
    // GameData's page count, or the given one.
    static int GetFileIndexFromLevel(int level);
    static int GetFileIndexFromLevel(int level, int pageCount);
    // The slot of a level in its file; -1 for the tutorial.
    static int GetScoreIndex(int selectedLevel, int fileIndex) {
        return selectedLevel - fileIndex * GameDefine::LEVEL_COUNT_PER_PAGE - 1;
    }
    // -1 outside 0..7.
    int32_t GetScore(int index) const { return IsInvalidIndex(index) ? -1 : m_scores[static_cast<size_t>(index)]; }
    static bool IsInvalidIndex(int index) { return index < 0 || index >= SLOT_COUNT; }
    bool IsCompleted(GameDefine::GameMode mode, int index) const;
    bool HasClearedNormal(int index) const { return !IsInvalidIndex(index) && m_hasCleardNormal[static_cast<size_t>(index)]; }
    bool HasClearedExtra(int index) const { return !IsInvalidIndex(index) && m_hasCleardExtra[static_cast<size_t>(index)]; }
    // Normal and Reverse only; other modes change nothing.
    void SetComplete(GameDefine::GameMode mode, int index, bool isComplete);
    // Replaces the score of a slot (no comparison, no saving; isSave is not used).
    void UpdateScore(int level, int32_t score, bool isSave = false);

    // A wrong magic raises FormatError "Read File Id Error", a version ≤ 0 "Read File Version Error".
    void Load(BinaryReader& reader);
    void Save(BinaryWriter& writer) const;

private:
    std::array<int32_t, SLOT_COUNT> m_scores{};
    std::array<bool, SLOT_COUNT> m_hasCleardNormal{};
    std::array<bool, SLOT_COUNT> m_hasCleardExtra{};
    int32_t m_fileVersion = 0;
    std::string m_path;
};

} // namespace game
