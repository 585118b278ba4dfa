// Fuzzes the reader of the local save: deciphering and parsing whatever bytes a damaged or crafted save file
// holds. The first byte picks what the rest is:
//   0  the document text itself, read as a plain property list;
//   1  a document text that is enciphered first, so that the whole save path runs over it;
//   2  raw cipher text, deciphered with the save key and then parsed.
// Besides not crashing, a document that loads must write a text that loads to the same document again.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/crypto/Bytes.h"
#include "framework/GameEngineCrypt.h"
#include "framework/GameEnginePropertyList.h"

namespace {

// A key of the fuzzer's own; the seeds in fuzz/seeds are enciphered with it.
constexpr std::string_view kKey = "Qx7!mZ2#rT9$wL4%vB6&nH8*pK3(cJ5)";

void ExerciseLoaded(const courtrover::GameEnginePropertyList& list) {
    for (const char* key : {"LastPlayedVersion", "PlayedSessions", "InstallDate", "a/b", "a"}) {
        (void)list.getString(key);
        (void)list.getInt(key);
        (void)list.getBool(key);
        (void)list.getDate(key);
        (void)list.getDouble(key);
    }
    for (const auto& [key, value] : list) {
        (void)list.getFloat(key);
        (void)value.ToString();
    }
}

void CheckRewriteIsStable(const courtrover::GameEnginePropertyList& list) {
    const auto written = list.ToXml();
    if (!written) std::abort();
    courtrover::GameEnginePropertyList reread;
    if (!reread.LoadFromData(engine::AsBytes(*written), {}, "rewritten")) std::abort();
    if (reread.ToXml() != written) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = [] {
        engine::Log::SetStandardErrorEnabled(false);
        return true;
    }();
    (void)quiet;
    if (size == 0) return 0;
    const std::span<const uint8_t> rest(data + 1, size - 1);

    courtrover::GameEnginePropertyList list;
    bool loaded = false;
    switch (data[0] % 3) {
        case 0:
            loaded = list.LoadFromData(rest, {}, "fuzz");
            break;
        case 1: {
            const auto cipher = courtrover::GameEngineCrypt::encrypt(engine::BytesToString(rest), kKey);
            if (!cipher) std::abort();
            loaded = list.LoadFromData(*cipher, kKey, "fuzz");
            break;
        }
        default:
            loaded = list.LoadFromData(rest, kKey, "fuzz");
            break;
    }
    ExerciseLoaded(list);
    if (loaded) CheckRewriteIsStable(list);
    return 0;
}
