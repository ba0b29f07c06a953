/*
 * Turns a record's bytes into the body of an encoded file and back, with each decoder undoing its
 * encoder's steps in reverse order.
 */
#include "game/persistence/FileIOManagerBase.h"

#include "engine/app/Device.h"
#include "game/persistence/Compression.h"
#include "game/persistence/Crypt.h"
#include "game/persistence/FilePathUtil.h"

namespace game {

std::string FileIOManagerBase::SdkPersistentDataPath() {
    return FilePathUtil::Combine({engine::Device::PersistentDataPath().string(), sdkDirectoryName});
}

// For 'S', 'A', 'V', 'E' (0x53, 0x41, 0x56, 0x45) the result is 0x45564153, stored little-endian
// as S A V E. An id3 from 0x80 to 0xFF makes it negative.
int32_t FileIOManagerBase::ToMagicID(char16_t id0, char16_t id1, char16_t id2, char16_t id3) {
    // Wrapping arithmetic: for ASCII the result is exactly the four bytes in order.
    uint32_t v = static_cast<uint32_t>(id0) + static_cast<uint32_t>(id1) * 256u + static_cast<uint32_t>(id2) * 65536u +
                 static_cast<uint32_t>(id3) * 16777216u;
    return static_cast<int32_t>(v);
}

std::vector<uint8_t> FileIOManagerBase::DefaultEncode(std::span<const uint8_t> key, std::vector<uint8_t>& data) {
    std::vector<uint8_t> result = Compression::Compress(data);
    Crypt::EncryptXor(key, result);
    return result;
}

std::vector<uint8_t> FileIOManagerBase::DefaultDecode(std::span<const uint8_t> key, std::vector<uint8_t>& data) {
    // The key comes off first because it was applied last, over the compressed bytes. This changes
    // the caller's buffer, which no longer holds the file's bytes afterwards.
    Crypt::DecryptXor(key, data);
    return Compression::Decompress(data);
}

void FileIOManagerBase::DefaultEncodeNoCompress(std::span<const uint8_t> key, std::vector<uint8_t>& data, int offset,
                                                int count) {
    Crypt::EncryptXor(key, data, offset, count);
}

void FileIOManagerBase::DefaultDecodeNoCompress(std::span<const uint8_t> key, std::vector<uint8_t>& data, int offset,
                                                int count) {
    Crypt::DecryptXor(key, data, offset, count);
}

std::vector<uint8_t>& FileIOManagerBase::WorkBuffer() {
    // One buffer for the whole process, made on the first call; its contents and size carry over
    // to the next user.
    static std::vector<uint8_t> buffer;
    return buffer;
}

} // namespace game
