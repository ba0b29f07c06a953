/*
 * Moves save data between memory and disc. Writers build or encode their bytes first and hand them
 * to AtomicFile, so an exception on the way leaves the old file in place; they return true or
 * throw. Readers load the whole file and decode it before a callback sees it. The encoding paths
 * share one key, whose byte form is cached until the key is replaced.
 */
#include "game/persistence/FileIOManager.h"

#include "game/persistence/AtomicFile.h"
#include "game/persistence/DataFile.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <system_error>

namespace game {

std::string FileIOManager::KeySetting() {
    const char* value = std::getenv(CRYPT_KEY_SETTING);
    return value ? std::string(value) : std::string(DEFAULT_CRYPT_KEY);
}

std::span<const uint8_t> FileIOManager::CryptKeyBytes() {
    // An empty cache means the key has not been converted yet. The returned span points into this
    // cache, so it must not be kept across SetCryptKey.
    if (cryptKeyBytes.empty()) cryptKeyBytes.assign(cryptKey.begin(), cryptKey.end());
    return cryptKeyBytes;
}

void FileIOManager::SetCryptKey(std::string key) {
    cryptKey = std::move(key);
    // Without this, CryptKeyBytes would go on returning the previous key's bytes.
    cryptKeyBytes.clear();
}

std::vector<uint8_t> FileIOManager::Decode(std::vector<uint8_t>& bytes) { return CustomDecode(CryptKeyBytes(), bytes); }

std::vector<uint8_t>& FileIOManager::DecodeNoCompress(std::vector<uint8_t>& bytes) {
    CustomDecodeNoCompress(CryptKeyBytes(), bytes, 0, static_cast<int>(bytes.size()));
    return bytes;
}

std::vector<uint8_t> FileIOManager::Encode(std::vector<uint8_t>& bytes) { return CustomEncode(CryptKeyBytes(), bytes); }

std::vector<uint8_t>& FileIOManager::EncodeNoCompress(std::vector<uint8_t>& bytes) {
    CustomEncodeNoCompress(CryptKeyBytes(), bytes, 0, static_cast<int>(bytes.size()));
    return bytes;
}

bool FileIOManager::Write(const std::string& path, std::span<const uint8_t> bytes) {
    AtomicFile::WriteAll(path, bytes);
    return true;
}

std::vector<uint8_t> FileIOManager::ReadAll(const std::string& path) { return ReadDataFile(path); }

// False means only that no regular file exists at the path; read failures raise an exception. The
// reader views a local buffer, so the callback must not keep it.
bool FileIOManager::ReadBinaryDecode(const std::string& path, const std::function<void(BinaryReader&)>& callbackRead) {
    if (!Exists(path)) return false;
    std::vector<uint8_t> bytes = ReadAll(path);
    std::vector<uint8_t> decoded = CustomDecode(CryptKeyBytes(), bytes);
    BinaryReader reader(decoded);
    callbackRead(reader);
    return true;
}

bool FileIOManager::WriteBinaryEncode(const std::string& path, const std::function<void(BinaryWriter&)>& callbackWrite) {
    BinaryWriter writer;
    callbackWrite(writer);
    std::vector<uint8_t> bytes = writer.TakeBytes();
    AtomicFile::WriteAll(path, CustomEncode(CryptKeyBytes(), bytes));
    return true;
}

bool FileIOManager::WriteEncode(const std::string& path, std::span<const uint8_t> bytes) {
    // Encode takes a mutable vector, so it gets a copy and the caller's bytes stay untouched.
    std::vector<uint8_t> copy(bytes.begin(), bytes.end());
    AtomicFile::WriteAll(path, Encode(copy));
    return true;
}

// Encodes piece by piece, so large data needs no second full-size buffer. Each piece starts at
// index 0 of the work buffer, so the key is rotated to match: with a 5-byte key and a base of 8,
// the piece starts with key[3].
bool FileIOManager::WriteEncodeNoCompress(const std::string& path, std::span<const uint8_t> bytes) {
    std::span<const uint8_t> key = CryptKeyBytes();
    std::vector<uint8_t>& work = WorkBuffer();
    std::vector<uint8_t> shiftedKey(key.size());
    // If a later step throws, the destructor removes the temporary file and the target stays
    // unchanged.
    AtomicFile file(path);
    for (size_t base = 0; base < bytes.size(); base += maxWorkBufferSize) {
        const size_t count = std::min<size_t>(maxWorkBufferSize, bytes.size() - base);
        work.assign(bytes.begin() + static_cast<std::ptrdiff_t>(base),
                    bytes.begin() + static_cast<std::ptrdiff_t>(base + count));
        // The key follows the byte's position in the whole data, not in the piece.
        for (size_t j = 0; j < key.size(); ++j) shiftedKey[j] = key[(base + j) % key.size()];
        CustomEncodeNoCompress(shiftedKey, work, 0, static_cast<int>(count));
        file.Write(work);
    }
    // Also runs for empty input, which therefore produces an empty file.
    file.Commit();
    return true;
}

static void PutLE(std::vector<uint8_t>& out, uint32_t value, int bytes) {
    for (int k = 0; k < bytes; ++k) out.push_back(static_cast<uint8_t>(value >> (8 * k)));
}

// Writes a 16-bit PCM WAV file: a 44-byte header, then the samples in the order given.
bool FileIOManager::WriteSound(const std::string& path, const SoundClipData& clip) {
    if (clip.channels <= 0 || clip.frequency <= 0) throw std::invalid_argument("Sound clip without channels or rate");
    const auto dataBytes = static_cast<uint32_t>(clip.samples.size() * 2);
    std::vector<uint8_t> out;
    out.reserve(44 + dataBytes);
    out.insert(out.end(), {'R', 'I', 'F', 'F'});
    // The RIFF size leaves out its own 8-byte chunk head: 44 - 8 = 36, plus the samples.
    PutLE(out, 36 + dataBytes, 4);
    out.insert(out.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    PutLE(out, 16, 4);
    PutLE(out, 1, 2); // PCM
    PutLE(out, static_cast<uint32_t>(clip.channels), 2);
    PutLE(out, static_cast<uint32_t>(clip.frequency), 4);
    // Bytes per second: 44100 Hz with 2 channels gives 176400.
    PutLE(out, static_cast<uint32_t>(clip.frequency * clip.channels * 2), 4);
    PutLE(out, static_cast<uint32_t>(clip.channels * 2), 2);
    PutLE(out, 16, 2);
    out.insert(out.end(), {'d', 'a', 't', 'a'});
    PutLE(out, dataBytes, 4);
    for (float s : clip.samples) {
        // NaN passes through clamp unchanged and has no integer value, so non-finite samples
        // become silence.
        float c = std::isfinite(s) ? std::clamp(s, -1.0f, 1.0f) : 0.0f;
        // Scaling by 32767 keeps both ends within int16_t: -1.0 becomes -32767, stored as 01 80.
        PutLE(out, static_cast<uint16_t>(static_cast<int16_t>(std::lround(c * 32767.0f))), 2);
    }
    AtomicFile::WriteAll(path, out);
    return true;
}

// Takes a file path and creates only its folder part: "a/b/c.dat" makes "a/b". A bare name or a
// file directly under the root needs nothing.
void FileIOManager::CreateDirectory(const std::string& path) {
    auto slash = path.find_last_of('/');
    if (slash == std::string::npos || slash == 0) return;
    std::filesystem::path folder = path.substr(0, slash);
    std::error_code ec;
    // An error here counts as "not a folder"; create_directories then resets ec and reports the
    // real outcome.
    if (std::filesystem::is_directory(folder, ec)) return;
    std::filesystem::create_directories(folder, ec);
    if (ec) throw std::runtime_error("Cannot create save folder " + folder.string() + ": " + ec.message());
}

bool FileIOManager::Exists(const std::string& path) {
    std::error_code ec;
    return std::filesystem::is_regular_file(path, ec);
}

void FileIOManager::Delete(const std::string& path) {
    std::error_code ec;
    std::filesystem::remove(path, ec);
    // A file that is already missing sets no error, so deleting it twice is harmless.
    if (ec) throw std::runtime_error("Cannot delete save file " + path + ": " + ec.message());
    AtomicFile::FolderChanged();
}

} // namespace game
