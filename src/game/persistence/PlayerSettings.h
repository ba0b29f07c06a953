#pragma once
// The player's lasting choices: text language, viewing time, the music / effects / voice volumes,
// how the route is checked (check: tell or walk), the accessibility options (AccessibilityOptions.h)
// and the window's last size and place, kept in
// "<data>/Settings.csv" as "key,value" rows and written atomically by the table
// writer. Read when the game starts (a language given on the command line wins for that run); a
// missing file gives the defaults, a damaged one the defaults, a warning, and is kept aside as the
// save files are. A key this version does not know is ignored with a warning; the others are kept.
// An accessibility option with a bad value is reported and keeps its default: a slip in one of them
// costs only itself.
#include "engine/app/Device.h"
#include "engine/core/Event.h"
#include "engine/input/Bindings.h"
#include "game/foundation/AccessibilityOptions.h"
#include "game/foundation/CheckMode.h"
#include "game/foundation/Engine.h"
#include "game/foundation/GameDefine.h"

#include <optional>
#include <string>

namespace game {

class PlayerSettings : public Component {
public:
    static constexpr const char* FILE_NAME = "Settings.csv";

    struct Values {
        std::optional<GameDefine::Languages> language; // none: the device's
        float viewDuration = GameDefine::VIEW_DURATION;
        float musicVolume = 1;
        float effectsVolume = 1;
        float voiceVolume = 1;
        // The window's last size and place (none: the default window, centred).
        std::optional<engine::Device::WindowPlacement> window;
        CheckMode check = CheckMode::Tell; // a file without the key: the classic question
        AccessibilityOptions accessibility;
        // The keys and gamepad buttons of the player's actions (rows "bind.<action>,<key>" and
        // "pad.<action>,<button>"; only those away from the defaults are written).
        engine::Bindings bindings;
    };
    // Whether reading a table reports what it skipped (the window's early read stays quiet: the
    // game reads the file again once it runs, and reports then).
    enum class Report { Warnings, Quiet };

    // The values of a settings table; raises FormatError naming the row (from 1) for a value it cannot
    // use, and warns about a key it does not know and a binding it cannot use (whose default stays).
    static Values Parse(const std::string& tableText, Report report = Report::Warnings);
    static std::string Format(const Values& values);
    // The language's key in the file ("ja", "en", "de", "fr", "zh").
    static const char* LanguageKey(GameDefine::Languages language);

    // The window placement kept in the data folder's settings file, for the window the game opens
    // before anything else runs; none when there is none to use (no file, no window keys, a damaged
    // file, which the game reports once it has started).
    static std::optional<engine::Device::WindowPlacement> RememberedWindow();

    static PlayerSettings* Instance();
    std::string FilePath() const;
    const Values& Current() const { return m_values; }

    // Reads the file (defaults when missing or damaged) and applies it to the play settings and sound.
    void Load();
    // Takes the language and viewing time from the play settings and writes the file; false (and an
    // error line) when it cannot be written, the old file staying intact. A language given on the
    // command line is kept only once the player has chosen it in the menu (languageChosen).
    bool Save(bool languageChosen = false);
    void SetVolumes(float music, float effects, float voice);
    // The player's choice of how the route is checked, from now on (saved by Save()).
    void SetCheck(CheckMode check);
    // The player's accessibility options, from now on (saved by Save()).
    void SetAccessibility(const AccessibilityOptions& options);
    // The player's keys and buttons, from now on (saved by Save()).
    void SetBindings(const engine::Bindings& bindings);
    void ApplyVolumes() const;
    // Gives the input the player's bindings and look (speed, direction, the look button).
    void ApplyControls() const;

    int ExecutionOrder() const override { return 5; } // after LocalData has started

    // Raised once Load has applied the file: what was built before the settings were known (the
    // boot scene's lasting objects) takes them from here.
    engine::Event<> m_onLoaded;

protected:
    void Start() override { Load(); }
    // The window's size and place are kept for the next start (when they changed).
    void OnApplicationQuit() override;

private:
    Values m_values;
    bool m_languageChosen = false;
};

} // namespace game
