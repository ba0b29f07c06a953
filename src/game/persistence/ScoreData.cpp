/*
 * Holds one page of scores as three parallel arrays indexed by slot, and turns them into a binary
 * record and back. Load and Save walk the slots with the same field order, so a change to one
 * needs the same change in the other. Slot access goes through IsInvalidIndex first: an index
 * outside 0..7 reads as not completed and writes nothing.
 */
#include "game/persistence/ScoreData.h"

#include "game/foundation/Errors.h"
#include "game/persistence/SystemData.h"

#include <algorithm>
#include <cmath>

namespace game {

ScoreData::ScoreData(Types, std::string path) : m_path(std::move(path)) { Clear(); }

void ScoreData::Clear() {
    m_scores.fill(DEFAULT_SCORE);
    m_hasCleardNormal.fill(false);
    m_hasCleardExtra.fill(false);
}

// GetFileIndexFromLevel(level), which reads GameData's page count, is defined with GameData, so the
// record itself stands alone (the save tools and fuzzers use it without the game).

int ScoreData::GetFileIndexFromLevel(int level, int pageCount) {
    // Level 8 gives 7 × 0.125 = 0.875, so file 0; level 9 gives 1.0, so file 1. Level 0 gives
    // -0.125, which floors to -1 and is raised to 0 by the clamp.
    int index = static_cast<int>(std::floor(static_cast<float>(level - 1) * 0.125f));
    // The inner max keeps the upper bound at 0 when there are no pages; std::clamp is undefined if
    // its upper bound is below its lower one.
    return std::clamp(index, 0, std::max(0, pageCount - 1));
}

bool ScoreData::IsCompleted(GameDefine::GameMode mode, int index) const {
    if (IsInvalidIndex(index)) return false;
    switch (mode) {
    case GameDefine::GameMode::Reverse: return m_hasCleardExtra[static_cast<size_t>(index)];
    // Time mode has no flag of its own: a score above DEFAULT_SCORE (0) is what counts as
    // completed.
    case GameDefine::GameMode::Time: return GetScore(index) > 0;
    case GameDefine::GameMode::Normal: return m_hasCleardNormal[static_cast<size_t>(index)];
    default: return false;
    }
}

void ScoreData::SetComplete(GameDefine::GameMode mode, int index, bool isComplete) {
    if (IsInvalidIndex(index)) return;
    if (mode == GameDefine::GameMode::Normal) m_hasCleardNormal[static_cast<size_t>(index)] = isComplete;
    else if (mode == GameDefine::GameMode::Reverse) m_hasCleardExtra[static_cast<size_t>(index)] = isComplete;
}

void ScoreData::UpdateScore(int level, int32_t score, bool) {
    if (!IsInvalidIndex(level)) m_scores[static_cast<size_t>(level)] = score;
}

void ScoreData::Load(BinaryReader& reader) {
    // Clearing comes before the header checks, so a refused record leaves default slots, not the
    // earlier ones.
    Clear();
    if (reader.ReadInt32() != SystemData::MagicID) throw FormatError("Read File Id Error");
    m_fileVersion = reader.ReadInt32();
    if (m_fileVersion <= 0) throw FormatError("Read File Version Error");
    for (size_t i = 0; i < SLOT_COUNT; ++i) {
        m_scores[i] = reader.ReadInt32();
        m_hasCleardNormal[i] = reader.ReadBoolean();
        m_hasCleardExtra[i] = reader.ReadBoolean();
    }
}

void ScoreData::Save(BinaryWriter& writer) const {
    writer.WriteInt32(SystemData::MagicID);
    writer.WriteInt32(VERSION);
    for (size_t i = 0; i < SLOT_COUNT; ++i) {
        writer.WriteInt32(m_scores[i]);
        writer.WriteBoolean(m_hasCleardNormal[i]);
        writer.WriteBoolean(m_hasCleardExtra[i]);
    }
}

} // namespace game
