/*
 * Fills a DeviceFacts from what a Linux system tells about itself: uname, files under /proc, /sys
 * and /etc, and the locale variables. ReadLinuxDeviceFacts calls one helper per fact, and a helper
 * that finds nothing gives a fallback such as 0 or "Unknown" instead of failing the whole read.
 * File paths are taken below the root in the sources, and the environment can be replaced there
 * too. The device id is a keyed hash of the machine id, or else a random id kept in a file.
 */
#include "engine/device/LinuxDeviceFacts.h"

#include <sys/utsname.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <random>
#include <sstream>
#include <system_error>
#include <thread>
#include <utility>

#include "engine/core/Log.h"
#include "engine/text/CaseMapping.h"
#include "engine/text/TextUtil.h"

namespace engine {

namespace {

namespace fs = std::filesystem;

// Sixteen digits of four bits hold exactly the 64 bits of a hash. Hex64 shifts by up to 4 * 15 =
// 60, so a larger count would shift past the value's width.
constexpr size_t kDeviceIdDigits = 16;

// Reads up to the cap and then shrinks to what arrived, without asking for the size first: files
// under /proc report a size of 0. A longer file is cut off at 1 MiB without notice.
std::optional<std::string> ReadSmallFile(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return std::nullopt;
    std::string text;
    // Device files are small; the cap keeps a strange one from being read whole.
    constexpr size_t kMaxBytes = 1 << 20;
    text.resize(kMaxBytes);
    file.read(text.data(), static_cast<std::streamsize>(kMaxBytes));
    text.resize(static_cast<size_t>(file.gcount()));
    return text;
}

// Joining an absolute path with `/` would discard the root, so the leading slash is dropped first:
// "/test" and "/proc/meminfo" give "/test/proc/meminfo".
fs::path Under(const fs::path& root, std::string_view path) {
    return root / fs::path(path).relative_path();
}

// False for empty text and for capitals; callers that accept capitals lower them first.
bool IsLowerHex(std::string_view text) {
    for (char c : text) {
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    }
    return !text.empty();
}

// SipHash-2-4: a keyed hash, so the device id shows nothing of the machine id it comes from.
class SipHash {
public:
    static uint64_t Of(std::string_view data, const std::array<uint8_t, 16>& key) {
        const uint64_t k0 = ReadLittleEndian(key.data(), 8);
        const uint64_t k1 = ReadLittleEndian(key.data() + 8, 8);
        SipHash state{k0 ^ 0x736f6d6570736575ULL, k1 ^ 0x646f72616e646f6dULL, k0 ^ 0x6c7967656e657261ULL,
                      k1 ^ 0x7465646279746573ULL};
        const auto* bytes = reinterpret_cast<const uint8_t*>(data.data());
        const size_t whole = data.size() / 8 * 8;
        for (size_t i = 0; i < whole; i += 8)
            state.Compress(ReadLittleEndian(bytes + i, 8));
        // The last block carries the length's low byte on top and the 0 to 7 leftover bytes below
        // it. It is compressed even when nothing is left over: a 32-digit machine id makes four
        // whole blocks, then one holding only 32 << 56.
        const uint64_t last =
            (static_cast<uint64_t>(data.size()) << 56) | ReadLittleEndian(bytes + whole, data.size() - whole);
        state.Compress(last);
        state.v2 ^= 0xff;
        for (int i = 0; i < 4; ++i)
            state.Round();
        return state.v0 ^ state.v1 ^ state.v2 ^ state.v3;
    }

private:
    SipHash(uint64_t a, uint64_t b, uint64_t c, uint64_t d) : v0(a), v1(b), v2(c), v3(d) {}

    // `count` is at most 8, and 0 gives 0. Building the value by shifts makes the hash the same on
    // hosts of either byte order.
    static uint64_t ReadLittleEndian(const uint8_t* bytes, size_t count) {
        uint64_t value = 0;
        for (size_t i = 0; i < count; ++i)
            value |= static_cast<uint64_t>(bytes[i]) << (8 * i);
        return value;
    }
    // `bits` must lie between 1 and 63, since shifting a 64-bit value by 64 is undefined.
    static uint64_t Rotate(uint64_t x, int bits) { return (x << bits) | (x >> (64 - bits)); }

    void Round() {
        v0 += v1;
        v1 = Rotate(v1, 13) ^ v0;
        v0 = Rotate(v0, 32);
        v2 += v3;
        v3 = Rotate(v3, 16) ^ v2;
        v0 += v3;
        v3 = Rotate(v3, 21) ^ v0;
        v2 += v1;
        v1 = Rotate(v1, 17) ^ v2;
        v2 = Rotate(v2, 32);
    }
    // Two rounds per block are the 2 in SipHash-2-4; the four closing rounds in Of are the 4.
    void Compress(uint64_t block) {
        v3 ^= block;
        Round();
        Round();
        v0 ^= block;
    }

    uint64_t v0, v1, v2, v3;
};

// Fills the digits from the right over a text of zeros, so leading zeros stay: 0x2a gives
// "000000000000002a". KeptGeneratedId relies on this fixed length when it checks an id read back.
std::string Hex64(uint64_t value) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string text(kDeviceIdDigits, '0');
    for (size_t i = 0; i < kDeviceIdDigits; ++i)
        text[kDeviceIdDigits - 1 - i] = kDigits[(value >> (4 * i)) & 0xf];
    return text;
}

std::string NewRandomDeviceId() {
    std::random_device entropy;
    const uint64_t high = entropy();
    const uint64_t low = entropy();
    return Hex64((high << 32) ^ low);
}

// The system's machine id (systemd's, or D-Bus's older copy): 32 hexadecimal digits.
std::optional<std::string> ReadMachineId(const fs::path& root) {
    for (const char* path : {"/etc/machine-id", "/var/lib/dbus/machine-id"}) {
        const auto text = ReadSmallFile(Under(root, path));
        if (!text) continue;
        const std::string id = ToLowerInvariant(Trim(*text));
        // A file that is malformed or all zeros counts as missing, and the next path is tried.
        // Lowering the case beforehand makes the hash independent of how the digits were written.
        if (id.size() == 32 && IsLowerHex(id) && id != std::string(32, '0')) return id;
    }
    return std::nullopt;
}

// A kept id is read back; a new one is written beside it and renamed into place, so that a failed write
// never leaves half an id.
std::optional<std::string> KeptGeneratedId(const fs::path& file) {
    if (const auto text = ReadSmallFile(file)) {
        const std::string id(Trim(*text));
        // Content of any other form is not used; a new id then replaces it.
        if (id.size() == kDeviceIdDigits && IsLowerHex(id)) return id;
    }
    const std::string id = NewRandomDeviceId();
    std::error_code error;
    // The error is not tested here: without the folder the stream below cannot open, and the flush
    // test catches that.
    fs::create_directories(file.parent_path(), error);
    const fs::path temporary = fs::path(file).concat(".tmp");
    {
        // The block closes the file before it is renamed.
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << id << '\n';
        // Flushing here brings out a write error while it can still be seen; the destructor would
        // swallow it. A stream that never opened fails this test as well.
        if (!out.flush()) {
            Log::Warning("DeviceInfo: cannot write the device id file " + file.string());
            return std::nullopt;
        }
    }
    fs::rename(temporary, file, error);
    if (error) {
        Log::Warning("DeviceInfo: cannot keep the device id in " + file.string() + ": " + error.message());
        fs::remove(temporary, error);
        return std::nullopt;
    }
    return id;
}

// The generated id is consulted only without a usable machine id, so a system that has one never
// gets an id file from here. The last resort differs from one process to the next.
std::string DeviceId(const LinuxDeviceSources& sources) {
    if (const auto machineId = ReadMachineId(sources.root)) return DeviceIdFromMachineId(*machineId);
    if (sources.generatedIdFile) {
        if (auto kept = KeptGeneratedId(*sources.generatedIdFile)) return *std::move(kept);
    }
    Log::Warning("DeviceInfo: the system has no machine id; the device id lasts for this process only");
    return NewRandomDeviceId();
}

// "MemTotal:       24678068 kB" in megabytes.
int32_t SystemMemoryMegabytes(const fs::path& root) {
    const auto text = ReadSmallFile(Under(root, "/proc/meminfo"));
    if (!text) return 0;
    std::istringstream lines(*text);
    std::string line;
    while (std::getline(lines, line)) {
        constexpr std::string_view kKey = "MemTotal:";
        if (!line.starts_with(kKey)) continue;
        const std::string_view rest = Trim(std::string_view(line).substr(kKey.size()));
        uint64_t kilobytes = 0;
        size_t digits = 0;
        // Stopping at 18 digits keeps the sum below 10^18, well within 64 bits. The 24678068 kB
        // above become 24678068 / 1024 = 24099 megabytes, rounded down.
        for (; digits < rest.size() && rest[digits] >= '0' && rest[digits] <= '9' && digits < 18; ++digits)
            kilobytes = kilobytes * 10 + static_cast<uint64_t>(rest[digits] - '0');
        if (digits == 0) return 0;
        const uint64_t megabytes = kilobytes / 1024;
        return megabytes > INT32_MAX ? INT32_MAX : static_cast<int32_t>(megabytes);
    }
    return 0;
}

// Video memory that the kernel's display drivers report (amdgpu does; others leave it unknown).
int32_t GraphicsMemoryMegabytes(const fs::path& root) {
    std::error_code error;
    uint64_t bytes = 0;
    // The error_code forms do not throw: a missing folder ends the loop at once and the total
    // stays 0.
    for (fs::directory_iterator card(Under(root, "/sys/class/drm"), error), end; !error && card != end;
         card.increment(error)) {
        const std::string name = card->path().filename().string();
        // Takes "card0" but not a connector such as "card0-HDMI-A-1", nor "renderD128". The memory
        // of several cards is added up.
        if (!name.starts_with("card") || name.find('-') != std::string::npos) continue;
        if (const auto text = ReadSmallFile(card->path() / "device" / "mem_info_vram_total")) {
            bytes += std::strtoull(std::string(Trim(*text)).c_str(), nullptr, 10);
        }
    }
    const uint64_t megabytes = bytes / (1024 * 1024);
    return megabytes > INT32_MAX ? INT32_MAX : static_cast<int32_t>(megabytes);
}

// A vendor without a product is not used; the model is then the machine's architecture, such as
// "x86_64".
std::string Model(const fs::path& root, const utsname* system) {
    auto read = [&](std::string_view path) {
        const auto text = ReadSmallFile(Under(root, path));
        return text ? std::string(Trim(*text)) : std::string();
    };
    const std::string vendor = read("/sys/class/dmi/id/sys_vendor");
    const std::string product = read("/sys/class/dmi/id/product_name");
    if (!product.empty()) return vendor.empty() ? product : vendor + " " + product;
    if (system != nullptr) return system->machine;
    return "Unknown";
}

// The locale that messages are shown in, by POSIX precedence.
std::string MessagesLocale(const LinuxDeviceSources& sources) {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        std::optional<std::string> value;
        // A given environment replaces the process's own entirely, with no falling back for names
        // it lacks. A variable set to empty text counts as unset.
        if (sources.environment) {
            value = sources.environment(name);
        } else if (const char* text = std::getenv(name)) {
            value = text;
        }
        if (value && !value->empty()) return *value;
    }
    return "C";
}

struct LanguageName {
    std::string_view code;
    std::string_view name;
};

// ISO 639 codes (with their older synonyms) and the platform's names of the system languages.
constexpr LanguageName kLanguages[] = {
    {"af", "Afrikaans"},     {"ar", "Arabic"},        {"eu", "Basque"},        {"be", "Belarusian"},
    {"bg", "Bulgarian"},     {"ca", "Catalan"},       {"cs", "Czech"},         {"da", "Danish"},
    {"nl", "Dutch"},         {"en", "English"},       {"et", "Estonian"},      {"fo", "Faroese"},
    {"fi", "Finnish"},       {"fr", "French"},        {"de", "German"},        {"el", "Greek"},
    {"he", "Hebrew"},        {"iw", "Hebrew"},        {"hu", "Hungarian"},     {"is", "Icelandic"},
    {"id", "Indonesian"},    {"in", "Indonesian"},    {"it", "Italian"},       {"ja", "Japanese"},
    {"ko", "Korean"},        {"lv", "Latvian"},       {"lt", "Lithuanian"},    {"nb", "Norwegian"},
    {"nn", "Norwegian"},     {"no", "Norwegian"},     {"pl", "Polish"},        {"pt", "Portuguese"},
    {"ro", "Romanian"},      {"ru", "Russian"},       {"sh", "SerboCroatian"}, {"sr", "SerboCroatian"},
    {"hr", "SerboCroatian"}, {"bs", "SerboCroatian"}, {"sk", "Slovak"},        {"sl", "Slovenian"},
    {"es", "Spanish"},       {"sv", "Swedish"},       {"th", "Thai"},          {"tr", "Turkish"},
    {"uk", "Ukrainian"},     {"vi", "Vietnamese"},    {"hi", "Hindi"},
};

// Looks for the marks anywhere in the rest of the name, in any case: "_HK.UTF-8" and "-Hant" both
// match, "_CN.UTF-8" does not.
bool IsTraditionalChinese(std::string_view territoryAndModifier) {
    const std::string upper = ToUpperInvariant(territoryAndModifier);
    for (std::string_view mark : {"TW", "HK", "MO", "HANT"}) {
        if (Contains(upper, mark)) return true;
    }
    return false;
}

// "de" and "_DE.UTF-8" make "de-DE": the language, and the territory when the locale names one.
std::string CultureName(const std::string& code, std::string_view rest) {
    if (rest.empty() || (rest.front() != '_' && rest.front() != '-')) return code;
    // The position of "." or "@" less the separator is the length: in "_DE.UTF-8" the dot is at 3,
    // which leaves two characters. With neither present, npos - 1 is still large enough to take
    // everything.
    const std::string_view territory = rest.substr(1, rest.find_first_of(".@") - 1);
    // Digits are allowed for area codes such as "419". Longer parts fail, so "zh-Hant-TW" has the
    // culture "zh".
    const bool valid = territory.size() >= 2 && territory.size() <= 3 &&
                       std::all_of(territory.begin(), territory.end(), [](char c) {
                           return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
                       });
    return valid ? code + "-" + ToUpperInvariant(territory) : code;
}

}  // namespace

LocaleLanguage LanguageOfLocale(std::string_view localeName) {
    const std::string_view name = Trim(localeName);
    // "language[_territory][.codeset][@modifier]"
    const size_t languageEnd = name.find_first_of("_-.@");
    const std::string code = ToLowerInvariant(name.substr(0, languageEnd));
    // "C.UTF-8" also lands here, because the dot ends the language part. The empty culture stands
    // for the invariant one.
    if (code.empty() || code == "c" || code == "posix") return {"English", "en", ""};
    for (char c : code) {
        if (c < 'a' || c > 'z') return {"Unknown", std::nullopt, ""};
    }
    if (code.size() < 2 || code.size() > 3) return {"Unknown", std::nullopt, ""};
    // substr throws when it starts at npos, so a bare "de" needs the empty rest.
    const std::string_view rest = languageEnd == std::string_view::npos ? "" : name.substr(languageEnd);
    const std::string culture = CultureName(code, rest);
    // Chinese is settled before the table, as its name depends on the territory and not on the
    // code alone.
    if (code == "zh")
        return {IsTraditionalChinese(rest) ? "ChineseTraditional" : "ChineseSimplified", code, culture};
    for (const LanguageName& language : kLanguages) {
        if (language.code == code) return {std::string(language.name), code, culture};
    }
    // A well-formed code outside the table is still passed on: "fil_PH" gives "Unknown", "fil" and
    // "fil-PH".
    return {"Unknown", code, culture};
}

std::string DeviceIdFromMachineId(std::string_view machineId) {
    // Changing any byte of this key gives every device with a machine id a new device id.
    static constexpr std::array<uint8_t, 16> kKey = {'c', 'o', 'u', 'r', 't', 'r', 'o', 'v',
                                                     'e', 'r', '-', 'd', 'e', 'v', 'i', 'd'};
    return Hex64(SipHash::Of(machineId, kKey));
}

DeviceFacts ReadLinuxDeviceFacts(const LinuxDeviceSources& sources) {
    DeviceFacts facts;
    utsname system{};
    const bool haveSystem = uname(&system) == 0;
    if (haveSystem) facts.operatingSystem = std::string(system.sysname) + " " + system.release;
    facts.model = Model(sources.root, haveSystem ? &system : nullptr);
    // hardware_concurrency returns 0 when the count is unknown; the facts then say 1.
    facts.processorCount = static_cast<int32_t>(std::max(1u, std::thread::hardware_concurrency()));
    facts.systemMemorySize = SystemMemoryMegabytes(sources.root);
    facts.graphicsMemorySize = GraphicsMemoryMegabytes(sources.root);
    LocaleLanguage language = LanguageOfLocale(MessagesLocale(sources));
    facts.systemLanguage = std::move(language.systemLanguage);
    facts.localeLanguageCode = std::move(language.languageCode);
    facts.cultureName = std::move(language.cultureName);
    facts.deviceId = DeviceId(sources);
    return facts;
}

}  // namespace engine
