#pragma once
// The save-file container on the game-data object: records are written through a binary writer,
// compressed, prefixed with their length and scrambled with the installation's key. Every file is
// written atomically (temporary file, flushed, renamed), so an interrupted save keeps the old file.
#include "game/persistence/FileIOManagerBase.h"

#include <string>
#include <vector>

namespace game {

class FileIOManager : public FileIOManagerBase {
public:
    // The key of an installation that has not set its own (the setting's default).
    static constexpr const char* DEFAULT_CRYPT_KEY = "WaymarkSaveKey16";
    // The environment variable holding the key setting; set but empty means no scrambling.
    static constexpr const char* CRYPT_KEY_SETTING = "WAYMARK_SAVE_KEY";
    // The key this installation uses: the setting when present, else the default.
    static std::string KeySetting();

    std::vector<uint8_t> cryptKeyBytes;
    std::string cryptKey = DEFAULT_CRYPT_KEY;

    // The UTF-8 bytes of cryptKey, made on first use; empty means no scrambling.
    std::span<const uint8_t> CryptKeyBytes() override;
    // Replaces the key text and forgets the bytes made from the old one.
    void SetCryptKey(std::string key);

    std::vector<uint8_t> Decode(std::vector<uint8_t>& bytes) override;
    std::vector<uint8_t>& DecodeNoCompress(std::vector<uint8_t>& bytes) override;
    std::vector<uint8_t> Encode(std::vector<uint8_t>& bytes) override;
    std::vector<uint8_t>& EncodeNoCompress(std::vector<uint8_t>& bytes) override;
    // Writers return true; a device failure raises std::runtime_error naming the file.
    bool Write(const std::string& path, std::span<const uint8_t> bytes) override;
    // False when no file exists. A damaged file raises FormatError; an unreadable one runtime_error.
    bool ReadBinaryDecode(const std::string& path, const std::function<void(BinaryReader&)>& callbackRead) override;
    bool WriteBinaryEncode(const std::string& path, const std::function<void(BinaryWriter&)>& callbackWrite) override;
    bool WriteEncode(const std::string& path, std::span<const uint8_t> bytes) override;
    bool WriteEncodeNoCompress(const std::string& path, std::span<const uint8_t> bytes) override;
    // A 16-bit PCM WAVE file.
    bool WriteSound(const std::string& path, const SoundClipData& clip) override;
    // Creates the folder part of `path` (before its last "/") with any missing parents.
    void CreateDirectory(const std::string& path) override;
    bool Exists(const std::string& path) override;
    void Delete(const std::string& path) override;

    // The whole file; raises std::runtime_error naming it when it cannot be read.
    static std::vector<uint8_t> ReadAll(const std::string& path);
};

} // namespace game
