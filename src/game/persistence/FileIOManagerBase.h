#pragma once
// The interface of the save-file container: where the files live, the four-character magic of the
// records, and the codec (compress, then scramble) that every encoded file goes through. The codec
// hooks can be replaced; the defaults give the container layout that all save files share.
#include "game/foundation/Engine.h"
#include "game/persistence/BinaryStream.h"

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

namespace game {

// Interleaved PCM samples in [-1, 1], for WriteSound.
struct SoundClipData {
    int channels = 1;
    int frequency = 44100;
    std::vector<float> samples;
};

class FileIOManagerBase : public Component {
public:
    using Codec = std::function<std::vector<uint8_t>(std::span<const uint8_t> key, std::vector<uint8_t>& data)>;
    using CodecInPlace =
        std::function<void(std::span<const uint8_t> key, std::vector<uint8_t>& data, int offset, int count)>;

    static constexpr const char* sdkDirectoryName = "GameFile/";
    static constexpr int maxWorkBufferSize = 262144;

    // The persistent data folder joined with "GameFile/".
    static std::string SdkPersistentDataPath();

    // id0 + id1 × 256 + id2 × 65536 + id3 × 16777216: the four characters' bytes, little-endian.
    static int32_t ToMagicID(char16_t id0, char16_t id1, char16_t id2, char16_t id3);

    // Compress, prefix the length, scramble the whole result.
    static std::vector<uint8_t> DefaultEncode(std::span<const uint8_t> key, std::vector<uint8_t>& data);
    // Unscramble `data` in place, then expand it. A damaged container raises FormatError.
    static std::vector<uint8_t> DefaultDecode(std::span<const uint8_t> key, std::vector<uint8_t>& data);
    static void DefaultEncodeNoCompress(std::span<const uint8_t> key, std::vector<uint8_t>& data, int offset, int count);
    static void DefaultDecodeNoCompress(std::span<const uint8_t> key, std::vector<uint8_t>& data, int offset, int count);

    static inline Codec CustomEncode = &DefaultEncode;
    static inline Codec CustomDecode = &DefaultDecode;
    static inline CodecInPlace CustomEncodeNoCompress = &DefaultEncodeNoCompress;
    static inline CodecInPlace CustomDecodeNoCompress = &DefaultDecodeNoCompress;

    virtual std::span<const uint8_t> CryptKeyBytes() = 0;

    virtual std::vector<uint8_t> Decode(std::vector<uint8_t>& bytes) = 0;
    virtual std::vector<uint8_t>& DecodeNoCompress(std::vector<uint8_t>& bytes) = 0;
    virtual std::vector<uint8_t> Encode(std::vector<uint8_t>& bytes) = 0;
    virtual std::vector<uint8_t>& EncodeNoCompress(std::vector<uint8_t>& bytes) = 0;
    virtual bool Write(const std::string& path, std::span<const uint8_t> bytes) = 0;
    virtual bool ReadBinaryDecode(const std::string& path, const std::function<void(BinaryReader&)>& callbackRead) = 0;
    virtual bool WriteBinaryEncode(const std::string& path, const std::function<void(BinaryWriter&)>& callbackWrite) = 0;
    virtual bool WriteEncode(const std::string& path, std::span<const uint8_t> bytes) = 0;
    virtual bool WriteEncodeNoCompress(const std::string& path, std::span<const uint8_t> bytes) = 0;
    virtual bool WriteSound(const std::string& path, const SoundClipData& clip) = 0;
    virtual void CreateDirectory(const std::string& path) = 0;
    virtual bool Exists(const std::string& path) = 0;
    virtual void Delete(const std::string& path) = 0;

protected:
    // Shared by the no-compression writers, which copy through it piece by piece (not reentrant).
    static std::vector<uint8_t>& WorkBuffer();
};

} // namespace game
