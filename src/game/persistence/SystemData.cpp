/*
 * Reads and writes the system record as four fields in a fixed order. Nothing in the bytes names a
 * field, so Load and Save must change together.
 */
#include "game/persistence/SystemData.h"

#include "game/foundation/Errors.h"
#include "game/persistence/FileIOManagerBase.h"

namespace game {

const int32_t SystemData::MagicID = FileIOManagerBase::ToMagicID(u'S', u'a', u'v', u'e');

SystemData::SystemData(std::string path) : m_path(std::move(path)) {}

void SystemData::Clear() {
    m_isFirstTime = true;
    m_gameVersion = 0;
}

void SystemData::Load(BinaryReader& reader) {
    // Clearing first means a refused record leaves the state of a first run with game version 0,
    // not the earlier values.
    Clear();
    if (reader.ReadInt32() != MagicID) throw FormatError("Read File Id Error");
    m_fileVersion = reader.ReadInt32();
    // Later versions keep the version-1 layout at the front, so any positive version is read.
    if (m_fileVersion <= 0) throw FormatError("Read File Version Error");
    m_isFirstTime = reader.ReadBoolean();
    m_gameVersion = reader.ReadInt32();
}

void SystemData::Save(BinaryWriter& writer) const {
    writer.WriteInt32(MagicID);
    writer.WriteInt32(VERSION);
    writer.WriteBoolean(m_isFirstTime);
    writer.WriteInt32(m_gameVersion);
}

} // namespace game
