/*
 * Reads the settings table into a Values record, hands that record to play data, sound and input,
 * and writes it back as text. Parse and Format are the two directions and must agree on keys and
 * ranges, because a value Parse refuses costs the whole file. Load fills m_values and pushes it
 * outward; the setters change m_values and the running game but write nothing. Save first pulls
 * the language and viewing time back from LocalData, which owns them during play, then writes.
 * RememberedWindow stands apart: it needs no instance and changes no state.
 */
#include "game/persistence/PlayerSettings.h"

#include "engine/app/Device.h"
#include "engine/input/Input.h"
#include "game/foundation/CSVReader.h"
#include "game/foundation/Errors.h"
#include "game/foundation/LocalData.h"
#include "game/persistence/AtomicFile.h"
#include "game/persistence/CSVWriter.h"
#include "game/persistence/DataFile.h"
#include "game/persistence/GameData.h"
#include "game/persistence/Notices.h"
#include "game/persistence/SoundManager.h"
#include "game/persistence/TableManager.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <sstream>
#include <variant>

namespace game {
namespace {

using L = GameDefine::Languages;
// The languages Parse can recognise by their key. A language added to LanguageKey must be added
// here too, or its saved row is refused as unknown.
constexpr L kLanguages[] = {L::Japanese, L::English, L::German, L::French, L::SimplifiedChinese};

// Rows are counted from 1 in messages, as a text editor counts lines.
[[noreturn]] void Fail(int row, const std::string& what) {
    // Leaves Parse altogether, so one bad value here discards every row of the table, unlike the
    // rows that only warn.
    throw FormatError("row " + std::to_string(row + 1) + ": " + what);
}

float ParseNumber(const CSVReader& table, int row) {
    float v = 0;
    const std::string& text = table.GetString(row, 1);
    if (!CSVReader::TryParseFloat(text, v)) Fail(row, "'" + text + "' is not a number");
    return v;
}

float ParseVolume(const CSVReader& table, int row) {
    const float v = ParseNumber(table, row);
    // Written as a negated range so that NaN, for which both comparisons are false, is refused as
    // well.
    if (!(v >= 0 && v <= 1)) Fail(row, "a volume runs from 0 to 1");
    return v;
}

// A window's side or place: a whole number in range (the sides as --window takes them).
int ParseWhole(const CSVReader& table, int row, int lo, int hi, const char* what) {
    const std::string& text = table.GetString(row, 1);
    int v = 0;
    const char* end = text.data() + text.size();
    const auto [at, ec] = std::from_chars(text.data(), end, v);
    // The whole text must be the number: "800px" stops at the p, so at differs from end and the
    // row fails. An empty text or a number too large for int is reported through ec.
    if (ec != std::errc() || at != end || v < lo || v > hi)
        Fail(row, "'" + text + "' is not " + what + " (" + std::to_string(lo) + " to " + std::to_string(hi) + ")");
    return v;
}

// Parse refuses a remembered side outside these limits, so 199 fails and 200 passes.
constexpr int kMinWindowSide = 200, kMaxWindowSide = 8192; // as --window takes them
constexpr int kMaxWindowPlace = 32768;

// Shared by the reader and by FormatBindings, so the rows written are the rows recognised.
constexpr std::string_view kBindPrefix = "bind.", kPadPrefix = "pad.";

// One "bind.<action>,<key>" or "pad.<action>,<button>" row.
struct BindingRow {
    engine::Action action;
    std::optional<engine::Key> key; // else the button
    engine::PadButton button = engine::PadButton::None;
};

// The row, or the problem with it (the binding then keeps its default).
std::variant<BindingRow, std::string> ReadBinding(std::string_view key, const std::string& value) {
    // The caller has already checked that the key starts with one of the two prefixes, so anything
    // that is not a key row is a pad row. The rest of the key after the prefix is the action's
    // name.
    const bool isKey = key.starts_with(kBindPrefix);
    const std::string_view actionName = key.substr(isKey ? kBindPrefix.size() : kPadPrefix.size());
    const std::optional<engine::Action> action = engine::ActionFromName(actionName);
    if (!action) return "unknown action '" + std::string(actionName) + "' in " + std::string(key);
    if (isKey) {
        const engine::Key k = engine::KeyFromName(value);
        if (k == engine::Key::Unknown) return std::string(key) + " is an SDL key name (such as K or Return), not '" + value + "'";
        return BindingRow{*action, k};
    }
    const std::optional<engine::PadButton> b = engine::PadButtonFromName(value);
    if (!b) return std::string(key) + " is an SDL game controller button name (such as a or dpup), not '" + value + "'";
    return BindingRow{*action, std::nullopt, *b};
}

// The rows hold the bindings as they were when the file was written, and are read as they are
// (replaying them as changes would move the other actions again). Rows that do not fit together, a
// key given to two actions in a file written by hand, are read as the changes they would be, in
// the file's order, which leaves nothing doing two things.
engine::Bindings BindingsOf(const std::vector<BindingRow>& rows, bool& replayed) {
    engine::Bindings asWritten;
    for (const BindingRow& r : rows)
        r.key ? asWritten.SetKey(r.action, *r.key) : asWritten.SetPad(r.action, r.button);
    // Judged only after all rows are set. When two actions have swapped keys, the first row alone
    // makes both share one key until the second row is applied.
    replayed = !asWritten.IsConsistent();
    if (!replayed) return asWritten;
    engine::Bindings changed;
    for (const BindingRow& r : rows)
        r.key ? changed.BindKey(r.action, *r.key) : changed.BindPad(r.action, r.button);
    return changed;
}

void FormatBindings(const engine::Bindings& bindings, std::ostream& out) {
    // A binding equal to its default is left out of the file. BindingsOf starts from the same
    // default object, so the missing row reads back as that default.
    const engine::Bindings defaults;
    for (int i = 0; i < static_cast<int>(engine::Action::Count); ++i) {
        // The cast relies on the actions being numbered from 0 up to Count without gaps.
        const auto action = static_cast<engine::Action>(i);
        if (bindings.KeyOf(action) != defaults.KeyOf(action))
            out << kBindPrefix << engine::ActionName(action) << ',' << engine::KeyName(bindings.KeyOf(action)) << '\n';
        if (bindings.PadOf(action) != defaults.PadOf(action))
            out << kPadPrefix << engine::ActionName(action) << ',' << engine::PadButtonName(bindings.PadOf(action)) << '\n';
    }
}

} // namespace

// Parse compares file text with these keys and Format writes them, so changing one makes existing
// files with the old key fail. Any language without a case of its own is written as "en".
const char* PlayerSettings::LanguageKey(GameDefine::Languages language) {
    switch (language) {
    case L::Japanese:
        return "ja";
    case L::German:
        return "de";
    case L::French:
        return "fr";
    case L::SimplifiedChinese:
        return "zh";
    default:
        return "en";
    }
}

PlayerSettings::Values PlayerSettings::Parse(const std::string& tableText, Report report) {
    // Quiet silences the warnings only; a row that goes through Fail still throws.
    auto warn = [report]<class... Args>(fmt::format_string<Args...> format, Args&&... args) {
        if (report == Report::Warnings) Log::Warning(format, std::forward<Args>(args)...);
    };
    CSVReader table;
    table.LoadText(tableText);
    // Begins with the defaults, so a key absent from the table keeps its default value.
    Values v;
    // Gathered apart from v because the four rows may come in any order and count only together.
    std::optional<int> windowX, windowY, windowWidth, windowHeight;
    std::vector<BindingRow> bindingRows;
    for (int row = 0; row < table.RowCount(); ++row) {
        if (table.GetColumnCount(row) != 2) Fail(row, "expected key,value");
        const std::string& key = table.GetString(row, 0);
        if (key == "Language") {
            const std::string& value = table.GetString(row, 1);
            auto it = std::find_if(std::begin(kLanguages), std::end(kLanguages),
                                   [&](L l) { return value == LanguageKey(l); });
            if (it == std::end(kLanguages)) Fail(row, "unknown language " + value);
            v.language = *it;
        } else if (key == "ViewDuration") {
            const float d = ParseNumber(table, row);
            // The no-limit value is tested first because it lies outside the range. Otherwise 1
            // and 3600 pass and 0.5 fails; NaN fails too, since the range test is negated.
            if (d != GameDefine::NO_LIMIT_VIEW_DURATION && !(d >= 1 && d <= 3600))
                Fail(row, "a viewing time is -1 or 1..3600 seconds");
            v.viewDuration = d;
        } else if (key == "MusicVolume") {
            v.musicVolume = ParseVolume(table, row);
        } else if (key == "EffectsVolume") {
            v.effectsVolume = ParseVolume(table, row);
        } else if (key == "VoiceVolume") {
            v.voiceVolume = ParseVolume(table, row);
        } else if (key == "WindowX" || key == "WindowY") {
            // Negative places are accepted, as a window on a screen left of or above the main one
            // has them.
            const int place = ParseWhole(table, row, -kMaxWindowPlace, kMaxWindowPlace, "a place on the screen");
            (key == "WindowX" ? windowX : windowY) = place;
        } else if (key == "WindowWidth" || key == "WindowHeight") {
            const int side = ParseWhole(table, row, kMinWindowSide, kMaxWindowSide, "a window side in pixels");
            (key == "WindowWidth" ? windowWidth : windowHeight) = side;
        } else if (key == "check") {
            const std::optional<CheckMode> check = ParseCheckMode(table.GetString(row, 1));
            if (!check) Fail(row, "check is walk or tell");
            v.check = *check;
        } else if (std::optional<std::string> problem; v.accessibility.Read(key, table.GetString(row, 1), problem)) {
            // Read has claimed the key even when its value was unusable, so the row ends here with
            // a warning and does not fall through to the unknown-key branch.
            if (problem) warn("Settings row {}: {}; the default is used", row + 1, *problem);
        } else if (key.starts_with(kBindPrefix) || key.starts_with(kPadPrefix)) {
            // A later row for the same action wins, as a later choice would.
            auto read = ReadBinding(key, table.GetString(row, 1));
            if (auto* unusable = std::get_if<std::string>(&read))
                warn("Settings row {}: {}; the default is used", row + 1, *unusable);
            else
                bindingRows.push_back(std::get<BindingRow>(read));
        } else {
            // A key this version does not know (a later version's, or a typing slip) costs only itself.
            warn("Settings row {}: unknown setting {} is ignored", row + 1, key);
        }
    }
    bool replayed = false;
    // Done after the loop because whether the bindings fit together can only be judged with all
    // the rows at hand.
    v.bindings = BindingsOf(bindingRows, replayed);
    if (replayed) warn("Settings: the bindings give one key or button to two actions; read as changes in the file's order");
    // The window is kept whole or not at all: a part of it alone says nothing.
    if (windowX && windowY && windowWidth && windowHeight)
        v.window = engine::Device::WindowPlacement{*windowX, *windowY, *windowWidth, *windowHeight};
    else if (windowX || windowY || windowWidth || windowHeight)
        warn("Settings: the window's place and size need all of WindowX, WindowY, WindowWidth and "
                     "WindowHeight; the default window is used");
    return v;
}

std::string PlayerSettings::Format(const Values& v) {
    std::ostringstream out;
    out << "// Waymark settings: the player's choices, rewritten by the game.\n";
    // No row is written while no language is set, so the next Parse leaves it unset too.
    if (v.language) out << "Language," << LanguageKey(*v.language) << '\n';
    // The stream's default precision writes six significant digits: a third goes out as 0.333333.
    out << "ViewDuration," << v.viewDuration << '\n';
    out << "MusicVolume," << v.musicVolume << '\n';
    out << "EffectsVolume," << v.effectsVolume << '\n';
    out << "VoiceVolume," << v.voiceVolume << '\n';
    out << "check," << CheckModeKey(v.check) << '\n';
    out << v.accessibility.Format();
    FormatBindings(v.bindings, out);
    if (v.window) {
        out << "WindowX," << v.window->x << '\n' << "WindowY," << v.window->y << '\n';
        out << "WindowWidth," << v.window->width << '\n' << "WindowHeight," << v.window->height << '\n';
    }
    return out.str();
}

// Parses the entire file for the window alone, so a value that fails in any other row also gives
// no placement. It neither moves nor rewrites the file.
std::optional<engine::Device::WindowPlacement> PlayerSettings::RememberedWindow() {
    const std::filesystem::path path = engine::Device::PersistentDataPath() / FILE_NAME;
    std::error_code ec;
    // The error_code overload reports a missing or unreachable file as false instead of throwing.
    if (!std::filesystem::is_regular_file(path, ec)) return std::nullopt;
    try {
        return Parse(ReadDataFileText(path.string()), Report::Quiet).window;
    } catch (const std::exception&) {
        return std::nullopt; // Load reports the damaged file and sets it aside
    }
}

void PlayerSettings::OnApplicationQuit() {
    const auto now = engine::Device::CurrentWindowPlacement();
    // Both sides are optional: with no current placement nothing is saved, and when none was
    // remembered any current one counts as a change. An unchanged window costs no write.
    if (!now || now == m_values.window) return;
    m_values.window = now;
    Save();
}

PlayerSettings* PlayerSettings::Instance() {
    return World::Current().FindObjectOfType<PlayerSettings>(true);
}

std::string PlayerSettings::FilePath() const {
    return (engine::Device::PersistentDataPath() / FILE_NAME).string();
}

void PlayerSettings::Load() {
    // Cleared first, so a missing file, or a second Load, does not keep values from before.
    m_values = {};
    const std::string path = FilePath();
    AtomicFile::RemoveLeftovers(path); // of a write a killed game never finished
    std::error_code ec;
    if (std::filesystem::exists(path, ec)) {
        try {
            m_values = Parse(ReadDataFileText(path));
        } catch (const std::exception& e) {
            m_values = {};
            // Moving the file can itself fail, so it has its own try. Without it that second
            // exception would leave Load before the defaults were applied and m_onLoaded raised.
            try {
                Log::Warning("Settings file {} is damaged ({}); kept as {}, the defaults are used", path, e.what(),
                             SetAsideDamaged(path, GameData::DAMAGED_SUFFIX));
            } catch (const std::exception& moveError) {
                Log::Warning("Settings file {} is damaged ({}) and could not be kept aside ({}); the defaults are used",
                             path, e.what(), moveError.what());
            }
            // Posted whether or not the file could be kept aside, since the defaults are in use
            // either way.
            Notices::Post(Notices::Row::NoticeSettingsReset);
        }
    }
    if (LocalData* local = GameData::CurrentLocalData()) {
        local->ConfigViewDuration = m_values.viewDuration;
        local->Check = m_values.check; // --check, applied after this, wins for its run
        local->Accessibility = m_values.accessibility;
        // Three conditions guard the change: the file names a language, the command line gave
        // none, and it differs from the one in use. The last avoids reloading the tables for
        // nothing.
        if (m_values.language && !engine::Device::HasLanguageOverride() &&
            local->Language != *m_values.language) {
            local->Language = *m_values.language;
            if (TableManager* tables = TableManager::Instance()) tables->Reload();
        }
    }
    // Outside the LocalData block, so sound and input get their values even when there is no
    // LocalData.
    ApplyVolumes();
    ApplyControls();
    // Raised last, so that listeners find Current() filled and the settings already applied.
    m_onLoaded.Invoke();
}

bool PlayerSettings::Save(bool languageChosen) {
    // Stays true once set. After Save(true) from a menu choice, a later plain Save(), such as the
    // one on quitting, still keeps the chosen language despite an override.
    m_languageChosen = m_languageChosen || languageChosen;
    if (LocalData* local = GameData::CurrentLocalData()) {
        // With an override and no choice by the player, m_values.language is left as the file gave
        // it, and that value is written back.
        if (!engine::Device::HasLanguageOverride() || m_languageChosen) m_values.language = local->Language;
        // Check is not pulled back in the same way: LocalData may hold the command line's value
        // for this run, while m_values holds the file's or the one given to SetCheck.
        m_values.viewDuration = local->ConfigViewDuration;
    }
    const std::string path = FilePath();
    try {
        std::error_code ec;
        std::filesystem::create_directories(engine::Device::PersistentDataPath(), ec);
        CSVWriter writer(path);
        // The text is cut into lines again because the writer is fed one row at a time; getline
        // drops the newline.
        std::istringstream lines(Format(m_values));
        for (std::string line; std::getline(lines, line);)
            writer.AddData(line, true);
        writer.Save();
        return true;
    } catch (const std::exception& e) {
        Log::Error("Settings could not be saved: {}", e.what());
        // The exception is passed on so that the notice can name a full disc or an unwritable
        // folder when the error carries that code.
        Notices::PostFailure(Notices::Row::NoticeSettingsNotSaved, e);
        return false;
    }
}

void PlayerSettings::SetVolumes(float music, float effects, float voice) {
    // Clamping keeps the stored volumes inside what ParseVolume accepts. A volume of 1.2 is stored
    // as 1; written as 1.2 it would make the next Load treat the whole file as damaged.
    m_values.musicVolume = std::clamp(music, 0.0f, 1.0f);
    m_values.effectsVolume = std::clamp(effects, 0.0f, 1.0f);
    m_values.voiceVolume = std::clamp(voice, 0.0f, 1.0f);
    ApplyVolumes();
}

void PlayerSettings::SetCheck(CheckMode check) {
    m_values.check = check;
    // Both copies are set: Save writes the one in m_values, and LocalData carries the one for
    // play. A change made in LocalData alone would not reach the file.
    if (LocalData* local = GameData::CurrentLocalData()) local->Check = check;
}

void PlayerSettings::SetAccessibility(const AccessibilityOptions& options) {
    m_values.accessibility = options;
    if (LocalData* local = GameData::CurrentLocalData()) local->Accessibility = options;
    // The look speed, direction and toggle are part of these options and reach the input through
    // this call.
    ApplyControls();
}

void PlayerSettings::SetBindings(const engine::Bindings& bindings) {
    m_values.bindings = bindings;
    ApplyControls();
}

void PlayerSettings::ApplyControls() const {
    const AccessibilityOptions& a = m_values.accessibility;
    engine::Input::SetBindings(m_values.bindings);
    // Filled by position, so the order of sensitivity, inversion and toggle must match the fields
    // of the look type.
    engine::Input::SetLook({a.lookSensitivity, a.invertLook, a.toggleLook});
}

void PlayerSettings::ApplyVolumes() const {
    // Without a SoundManager the volumes simply stay in m_values; ApplyVolumes has to be called
    // again once one exists.
    if (SoundManager* s = SoundManager::Instance())
        s->SetVolumeScales(m_values.musicVolume, m_values.effectsVolume, m_values.voiceVolume);
}

} // namespace game
