#pragma once
// The system record: whether the game runs for the first time, and a game version number.
// Record bytes: magic "Save", version 1, first-run flag (1 byte), game version (13 bytes in all).
#include "game/persistence/BinaryStream.h"

#include <cstdint>
#include <string>

namespace game {

class SystemData {
public:
    static constexpr int32_t VERSION = 1;
    static const int32_t MagicID;

    explicit SystemData(std::string path);

    const std::string& Path() const { return m_path; }
    void SetPath(std::string path) { m_path = std::move(path); }
    bool IsFirstTime() const { return m_isFirstTime; }
    int32_t GameVersion() const { return m_gameVersion; }
    int32_t FileVersion() const { return m_fileVersion; }

    void Clear();
    void EnableFirstTimeFlag() { m_isFirstTime = false; }
    // A wrong magic raises FormatError "Read File Id Error", a version ≤ 0 "Read File Version Error".
    void Load(BinaryReader& reader);
    void Save(BinaryWriter& writer) const;

    int32_t m_gameVersion = 0;

private:
    std::string m_path;
    int32_t m_fileVersion = 0;
    bool m_isFirstTime = true;
};

} // namespace game
