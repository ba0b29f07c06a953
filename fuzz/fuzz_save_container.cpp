// Fuzz target: the save-file container decoder and the record readers behind it. Any input must
// either decode or raise FormatError, never touch memory outside the buffers, and whatever decodes
// must round-trip through the encoder.
#include "FuzzSupport.h"
#include "game/foundation/Errors.h"
#include "game/persistence/Compression.h"
#include "game/persistence/FileIOManagerBase.h"
#include "game/persistence/ScoreData.h"
#include "game/persistence/SystemData.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <vector>

using Bytes = std::vector<uint8_t>;

static void ReadRecords(const Bytes& record) {
    try {
        game::BinaryReader r(record);
        game::SystemData("fuzz").Load(r);
    } catch (const game::FormatError&) {
    }
    try {
        game::BinaryReader r(record);
        game::ScoreData(game::ScoreData::Types::Normal, "fuzz").Load(r);
    } catch (const game::FormatError&) {
    }
}

static void DecodeWith(const Bytes& key, Bytes& input) {
    Bytes record;
    try {
        record = game::FileIOManagerBase::DefaultDecode(key, input);
    } catch (const game::FormatError&) {
        return;
    }
    ReadRecords(record);
    Bytes encoded = game::FileIOManagerBase::DefaultEncode(key, record); // reads the record only
    if (game::FileIOManagerBase::DefaultDecode(key, encoded) != record) std::abort();
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const Bytes kKey = {'W', 'a', 'y', 'm', 'a', 'r', 'k', 'S', 'a', 'v', 'e', 'K', 'e', 'y', '1', '6'};
    // One copy serves both keys: without a key the decoder leaves its input as it was.
    Bytes input(data, data + size);
    DecodeWith({}, input);
    DecodeWith(kKey, input);
    // The input as a record: compress and expand it.
    const std::span<const uint8_t> raw(data, size);
    const Bytes expanded = game::Compression::Decompress(game::Compression::Compress(raw));
    if (!std::equal(expanded.begin(), expanded.end(), raw.begin(), raw.end())) std::abort();
    return 0;
}
