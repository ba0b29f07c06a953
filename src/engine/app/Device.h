#pragma once
// Device services: system language, data and cache folders, keep-screen-awake, opening a web
// address, the window's placement, and platform flags. The desktop (and the browser) counts as the authoring
// tool; developer-only behaviour needs --dev.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

enum class SystemLanguage {
    Unknown, English, Japanese, German, French, Chinese, ChineseSimplified, ChineseTraditional, Korean,
    Spanish, Italian, Portuguese, Russian, Other
};

class Device {
public:
    // The language of the locale: LC_ALL, then LC_MESSAGES, then LANG; an override (--lang) wins.
    static SystemLanguage Language();
    static void SetLanguageOverride(std::optional<SystemLanguage> language);
    // True when the language was given for this run (--lang), not read from the locale.
    static bool HasLanguageOverride();
    // "ja_JP.UTF-8" → Japanese, "zh_TW" → ChineseTraditional, "zh_CN" → ChineseSimplified, "C" → English.
    static SystemLanguage LanguageFromLocale(std::string_view locale);

    // $XDG_DATA_HOME/<product> (or ~/.local/share/<product>) unless set (--data-dir); Product.h.
    static std::filesystem::path PersistentDataPath();
    static void SetPersistentDataPath(std::optional<std::filesystem::path> path);
    // $XDG_CACHE_HOME/<product> (or ~/.cache/<product>).
    static std::filesystem::path TemporaryCachePath();

    // Tell the system never to dim or sleep the screen while the game runs.
    static void SetKeepScreenAwake(bool awake);
    static bool KeepScreenAwake();

    // Opens an http(s) address in the browser; false when it could not be opened (or headless).
    static bool OpenURL(const std::string& url);
    static const std::string& LastOpenedURL();

    // The desktop and the browser are the authoring tool (the editor saves maps, a click starts a
    // view); a phone is a mobile platform.
    static bool IsAuthoringTool() { return true; }
    static bool IsMobilePlatform() { return false; }
    // The game runs in a web page (the wasm build).
    static bool IsBrowser() {
#if __EMSCRIPTEN__
        return true;
#else
        return false;
#endif
    }
    // The game may offer to end itself: a phone's system ends an app, and a page ended by its
    // game would be left dead in its tab (the player closes the tab instead).
    static bool CanQuit() { return !IsMobilePlatform() && !IsBrowser(); }
    static bool IsDev();
    static void SetDev(bool dev);

    // Where the game's window lies on the screen and its size, in screen coordinates.
    struct WindowPlacement {
        int x = 0, y = 0, width = 0, height = 0;
        bool operator==(const WindowPlacement&) const = default;
    };
    // The window's placement now, when it is one to remember: a window (not fullscreen) whose size is
    // the player's (not one given for a single run); none headless.
    static std::optional<WindowPlacement> CurrentWindowPlacement();

    // The window layer installs these; without them the services only record what was asked.
    struct Backend {
        std::function<void(bool)> keepAwake;
        std::function<bool(const std::string&)> openUrl;
        std::function<std::optional<WindowPlacement>()> windowPlacement;
    };
    static void SetBackend(Backend backend);
};

} // namespace engine
