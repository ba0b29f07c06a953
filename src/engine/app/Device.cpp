/*
 * Answers questions about the machine and the run from one process-wide state and the environment.
 * Overrides win over environment variables, which are read afresh at each call. Requests to keep
 * the screen awake or open a web address are recorded first, then handed to the backend when it
 * has a function for them. A request made before SetBackend is not repeated once the backend
 * arrives.
 */
#include "engine/app/Device.h"

#include "engine/core/Log.h"
#include "engine/core/Product.h"

#include <cstdlib>

namespace engine {
namespace {
struct DeviceState {
    std::optional<SystemLanguage> languageOverride;
    std::optional<std::filesystem::path> dataPath;
    bool keepAwake = false;
    bool dev = false;
    std::string lastUrl;
    Device::Backend backend;
};
DeviceState& S() {
    static DeviceState s;
    return s;
}
std::string Env(const char* name) {
    const char* v = std::getenv(name);
    return v ? std::string(v) : std::string();
}
std::filesystem::path XdgFolder(const char* var, const char* fallback) {
    std::string base = Env(var);
    // A relative value counts as unset, since it would make the folder depend on the working
    // directory. With HOME=/home/a and the fallback .cache the base is /home/a/.cache; without
    // HOME it is the temporary directory, and the fallback is dropped.
    if (base.empty() || !std::filesystem::path(base).is_absolute()) {
        std::string home = Env("HOME");
        base = (home.empty() ? std::filesystem::temp_directory_path() : std::filesystem::path(home) / fallback)
                   .string();
    }
    return std::filesystem::path(base) / Product::Name();
}
} // namespace

SystemLanguage Device::LanguageFromLocale(std::string_view locale) {
    if (locale.empty() || locale == "C" || locale == "POSIX") return SystemLanguage::English;
    std::string_view lang = locale.substr(0, locale.find_first_of("_.@-"));
    std::string_view region;
    // For zh_TW.UTF-8 the separator is at 2 and the dot at 5, so 5 - 3 characters give TW. With no
    // suffix the length is huge and substr cuts it at the end.
    if (size_t u = locale.find_first_of("_-"); u != std::string_view::npos)
        region = locale.substr(u + 1, locale.find_first_of(".@", u + 1) - (u + 1));
    if (lang == "ja") return SystemLanguage::Japanese;
    if (lang == "en") return SystemLanguage::English;
    if (lang == "de") return SystemLanguage::German;
    if (lang == "fr") return SystemLanguage::French;
    if (lang == "ko") return SystemLanguage::Korean;
    if (lang == "es") return SystemLanguage::Spanish;
    if (lang == "it") return SystemLanguage::Italian;
    if (lang == "pt") return SystemLanguage::Portuguese;
    if (lang == "ru") return SystemLanguage::Russian;
    if (lang == "zh") {
        if (region == "TW" || region == "HK" || region == "MO" || region == "Hant")
            return SystemLanguage::ChineseTraditional;
        if (region == "CN" || region == "SG" || region == "Hans") return SystemLanguage::ChineseSimplified;
        return SystemLanguage::Chinese;
    }
    return SystemLanguage::Other;
}

SystemLanguage Device::Language() {
    if (S().languageOverride) return *S().languageOverride;
    // The first variable that isn't empty decides, even when its language maps to Other; the later
    // ones are not asked.
    for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        std::string v = Env(var);
        if (!v.empty()) return LanguageFromLocale(v);
    }
    return SystemLanguage::English;
}

void Device::SetLanguageOverride(std::optional<SystemLanguage> language) { S().languageOverride = language; }
bool Device::HasLanguageOverride() { return S().languageOverride.has_value(); }

std::filesystem::path Device::PersistentDataPath() {
    if (S().dataPath) return *S().dataPath;
    return XdgFolder("XDG_DATA_HOME", ".local/share");
}
void Device::SetPersistentDataPath(std::optional<std::filesystem::path> path) { S().dataPath = std::move(path); }
std::filesystem::path Device::TemporaryCachePath() { return XdgFolder("XDG_CACHE_HOME", ".cache"); }

void Device::SetKeepScreenAwake(bool awake) {
    S().keepAwake = awake;
    // Calling an empty std::function throws, so it is tested first.
    if (S().backend.keepAwake) S().backend.keepAwake(awake);
}
bool Device::KeepScreenAwake() { return S().keepAwake; }

bool Device::OpenURL(const std::string& url) {
    // Stored before the checks, so LastOpenedURL also returns addresses that were refused or had
    // no backend.
    S().lastUrl = url;
    // rfind from position 0 can match only at the start, which makes this a case-sensitive prefix
    // test.
    if (url.rfind("https://", 0) != 0 && url.rfind("http://", 0) != 0) {
        Log::Error("Not opening '{}': only web addresses are opened", url);
        return false;
    }
    if (!S().backend.openUrl) {
        Log::Info("Open URL: {}", url);
        return false;
    }
    return S().backend.openUrl(url);
}
const std::string& Device::LastOpenedURL() { return S().lastUrl; }

bool Device::IsDev() { return S().dev; }
void Device::SetDev(bool dev) { S().dev = dev; }
void Device::SetBackend(Backend backend) { S().backend = std::move(backend); }

std::optional<Device::WindowPlacement> Device::CurrentWindowPlacement() {
    return S().backend.windowPlacement ? S().backend.windowPlacement() : std::nullopt;
}

} // namespace engine
