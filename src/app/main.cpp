// waymark: the game. Parses the command line, then runs the App with the game's scenes.
#include "engine/app/App.h"
#include "engine/app/Device.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/resources/Resources.h"
#include "game/editor/EditorMapFiles.h"
#include "game/persistence/PlayerSettings.h"
#include "scenes/config/Editor.h"
#include "game/foundation/ProductName.h"
#include "game/walk/History.h"
#include "scenes/Scenes.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <iostream>
#include <limits>
#include <map>
#include <optional>
#include <tuple>
#include <utility>

namespace {

using game::GameDefine;
using game::SceneTypes;

// The parser checks --scene against these names, so the at() after parsing finds its entry; the
// other tables serve their options in the same way. A value added here is accepted and listed by
// the option without another change.
const std::map<std::string, SceneTypes> kScenes = {
    {"boot", SceneTypes::Boot},     {"title", SceneTypes::Title},   {"menu", SceneTypes::MainMenu},
    {"game", SceneTypes::Game},     {"random", SceneTypes::Random}, {"editor", SceneTypes::Editor},
    {"loadgame", SceneTypes::LoadGame}};
const std::map<std::string, GameDefine::GameMode> kModes = {
    {"normal", GameDefine::GameMode::Normal},     {"time", GameDefine::GameMode::Time},
    {"reverse", GameDefine::GameMode::Reverse},   {"tutorial", GameDefine::GameMode::Tutorial},
    {"automatic", GameDefine::GameMode::Automatic}};
const std::map<std::string, game::CheckMode> kChecks = {{"tell", game::CheckMode::Tell}, {"walk", game::CheckMode::Walk}};
const std::map<std::string, engine::GlProfile> kGlProfiles = {{"core", engine::GlProfile::Core},
                                                               {"es", engine::GlProfile::Es}};
const std::map<std::string, engine::SystemLanguage> kLanguages = {
    {"ja", engine::SystemLanguage::Japanese}, {"en", engine::SystemLanguage::English},
    {"de", engine::SystemLanguage::German},   {"fr", engine::SystemLanguage::French},
    {"zh", engine::SystemLanguage::ChineseSimplified}};

// A map's keys come in sorted order, so the help and the error texts list the choices
// alphabetically.
template <class M> std::vector<std::string> Keys(const M& m) {
    std::vector<std::string> k;
    for (const auto& [name, v] : m) k.push_back(name);
    return k;
}

// --history: the player's attempts as CSV on stdout, the header first; a damaged file is said,
// never changed.
int PrintHistory() {
    const std::string path = game::History::DefaultPath();
    try {
        // The whole text is built before it is streamed, so a file that fails to read leaves
        // stdout empty and only the message on stderr is seen.
        std::cout << game::History::Format(game::History::Read(path).attempts) << std::flush;
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "waymark: --history: the history cannot be read: %s\n", e.what());
        return 1;
    }
}

// "720x1280" as a window size; anything else (a sign, a missing side, a size no screen has) is nothing.
std::optional<std::pair<int, int>> ParseWindowSize(const std::string& text) {
    constexpr int kSmallest = 200, kLargest = 8192;
    int width = 0, height = 0;
    const char* end = text.data() + text.size();
    // For "720x1280" this reads 720 and stops at the "x"; the second call then reads 1280 and must
    // end exactly at the end of the text. from_chars takes no leading blank or plus sign and
    // reports overflow as an error, while a minus sign is read and then refused by the range
    // below.
    auto [afterWidth, widthError] = std::from_chars(text.data(), end, width);
    // The test for the end comes before the look at the separator, because "720" alone leaves
    // afterWidth at the end, where there is no character of the range to read.
    if (widthError != std::errc() || afterWidth == end || (*afterWidth != 'x' && *afterWidth != 'X')) return std::nullopt;
    auto [afterHeight, heightError] = std::from_chars(afterWidth + 1, end, height);
    if (heightError != std::errc() || afterHeight != end) return std::nullopt;
    if (width < kSmallest || height < kSmallest || width > kLargest || height > kLargest) return std::nullopt;
    return std::pair{width, height};
}

} // namespace

// The order matters: options first, then the App, then the data folder, then whatever reads from
// that folder, and only then Init and the scenes. The exit code is 2 for a wrong command-line
// value, 1 when the history, the start or the run fails, and otherwise what Run returns.
int main(int argc, char** argv) {
    CLI::App cli{"Waymark " WAYMARK_VERSION ": a maze-memory game in a temple at night"};
    cli.set_version_flag("--version", "waymark " WAYMARK_VERSION, "Print the version and exit");
    cli.footer("Saves live in $XDG_DATA_HOME/waymark (see --data-dir). More in waymark(6).");
    engine::AppOptions app;
    app.name = game::PRODUCT_NAME;
    app.title = game::PRODUCT_TITLE;
    // The option accepts 0 and up, so -1 can only mean that it was not given; level and scriptWait
    // use -1 in the same way.
    int frames = -1;
    uint64_t seed = 0;
    std::string lang, dataDir, scene = "boot", mode, screenshot, script, map;
    int level = -1;
    bool dev = false, autoView = false, benchmark = false, recordItems = false;

    cli.add_flag("--headless", app.headless, "No window, no audio device, virtual clock");
    cli.add_option("--frames", frames, "Stop after N frames (exit 0, or 3 if a named script event still waits)")->check(CLI::Range(0, std::numeric_limits<int>::max()));
    cli.add_option("--seed", seed, "Seed of the random generator");
    cli.add_option("--lang", lang, "Language of texts and voices")->check(CLI::IsMember(Keys(kLanguages)));
    cli.add_option("--data-dir", dataDir, "Folder for saves and drawn maps (default: $XDG_DATA_HOME/waymark)");
    // Kept so that --record-items can name it as a requirement: without --dev the parse fails and
    // the program ends with 2.
    CLI::Option* devFlag = cli.add_flag("--dev", dev, "Developer-only behaviour of the authoring tool");
    cli.add_flag("--record-items", recordItems,
                 "Record the level's items to <data>/Tables/Items/ instead of reading its item table")
        ->needs(devFlag);
    cli.add_flag("--viewer", app.viewer, "Head-mounted viewer mode: side-by-side stereo");
    cli.add_option("--scene", scene, "Start there")->check(CLI::IsMember(Keys(kScenes)));
    cli.add_option("--level", level, "Set up this level as the menus do")->check(CLI::Range(0, 99));
    cli.add_option("--mode", mode, "Set up this mode as the menus do")->check(CLI::IsMember(Keys(kModes)));
    cli.add_flag("--auto", autoView, "Viewing starts by itself");
    float timeBudget = 0;
    // Kept because its count, not the number, later tells whether a budget was given.
    CLI::Option* timeBudgetOption =
        cli.add_option("--time-budget", timeBudget, "A time trial's whole viewing time, in seconds (default: a minute a viewpoint)")
            ->check(CLI::Range(1.0f, 3600.0f));
    // A validator refuses a value by returning a message. The name has to be refused here because
    // the map is later loaded whenever the option is present, whatever its text.
    cli.add_option("--map", map, "Play a map table by name (user maps first, then packaged)")
        ->check(CLI::Validator([](const std::string& name) { return name.empty() ? "an empty name is not a map name" : ""; },
                               "NAME"));
    // Larger maps than the editor can draw are refused unless asked for: every room is built at
    // the start, so a huge table is a long wait (and a lot of memory) before the first frame.
    int maxMapSize = scenes::config::kEditorMaxSize;
    cli.add_option("--max-map-size", maxMapSize, "Largest --map played, in columns and in rows (default: the editor's limit)")
        ->check(CLI::Range(1, std::numeric_limits<int>::max()))
        ->capture_default_str();
    cli.add_option("--script", script, "Scripted input (see README)")->check(CLI::ExistingFile);
    // Stays negative unless the option is given, and only a positive value is handed on, so the
    // App's own default holds otherwise.
    int scriptWait = -1;
    cli.add_option("--script-wait", scriptWait,
                   "Frames a named script event (press, gaze, drag) may wait for its target (default 36000)")
        ->check(CLI::Range(1, std::numeric_limits<int>::max()));
    cli.add_option("--screenshot", screenshot, "Write a PNG of the last frame");
    cli.add_flag("--fixed-step", app.fixedStep,
                 "In a window too, every frame advances exactly 1/60 s, sound mixed on that clock (reproducible scripts and screenshots)");
    std::string gl;
    // CLI11 looks at the environment variable only when the option is missing from the command
    // line, so the command line wins.
    cli.add_option("--gl", gl, "OpenGL 3.3 core or OpenGL ES 3.0 only (default: core, else ES)")
        ->envname("WAYMARK_GL")
        ->check(CLI::IsMember(Keys(kGlProfiles)));
    std::string window;
    // The check runs the same parser that later yields the size, so a size that passed here cannot
    // fail there.
    cli.add_option("--window", window, "Open the window at this size, in pixels (default 1280x720)")
        ->check(CLI::Validator([](const std::string& size) { return ParseWindowSize(size) ? "" : "not WIDTHxHEIGHT (e.g. 720x1280, each 200 to 8192)"; },
                               "WIDTHxHEIGHT"));
    cli.add_flag("--benchmark", benchmark, "Benchmark run, then frame statistics on stdout");
    std::string check;
    cli.add_option("--check", check, "How the route is checked, for this run: walk it, or tell whether it was right")
        ->check(CLI::IsMember(Keys(kChecks)));
    bool history = false;
    cli.add_flag("--history", history, "Print the history of attempts as CSV (see --data-dir) and exit");

    try {
        cli.parse(argc, argv);
    } catch (const CLI::Success& e) { // --help, --version
        // CLI::Success derives from CLI::ParseError, so its handler has to stand first; otherwise
        // --help would be reported as an error and end with 2. The call prints the text asked for
        // and gives the exit code.
        return cli.exit(e);
    } catch (const CLI::ParseError& e) {
        std::fprintf(stderr, "waymark: %s\nRun 'waymark --help' for the options.\n", e.what());
        return 2;
    }

    app.frames = frames;
    // Without --window nothing is parsed and the width and height keep the defaults of AppOptions.
    if (const auto size = ParseWindowSize(window)) std::tie(app.width, app.height) = *size;
    app.rememberWindow = window.empty(); // a size given for one run is not the player's to keep
    if (!gl.empty()) app.gl = kGlProfiles.at(gl);
    if (!screenshot.empty()) app.screenshot = screenshot;
    if (!script.empty()) app.script = script;
    if (scriptWait > 0) app.scriptWaitFrames = scriptWait;
#if __EMSCRIPTEN__
    // The page runs the frames after main has returned (App::Run): the game outlives this call.
    engine::App& game = *new engine::App(app);
#else
    engine::App game(app); // names the product, so the folders below are the game's
#endif
    // Runs without --seed as well, then with 0.
    engine::Random::Seed(seed);
    if (!lang.empty()) engine::Device::SetLanguageOverride(kLanguages.at(lang));
    // Made absolute so that the folder stays the same if the working directory changes later.
    if (!dataDir.empty()) engine::Device::SetPersistentDataPath(std::filesystem::absolute(dataDir));
    engine::Device::SetDev(dev);
    // Asks for the folder at this moment, so it must follow the --data-dir override; before it,
    // the search path would name the default folder. The history and the remembered window below
    // depend on the same order.
    engine::Resources::AddSearchPath(engine::Device::PersistentDataPath());
    // Leaves before Init and before --map is looked at, so printing the history starts no scene.
    if (history) return PrintHistory();
    // The window opens at the size and place it had when the game last ended, unless this run gives a size.
    if (app.rememberWindow && !app.headless)
        if (const auto placed = game::PlayerSettings::RememberedWindow()) game.PlaceWindow(*placed);

    scenes::Launch launch;
    launch.startScene = kScenes.at(scene);
    // Boot is loaded first in every run (see LoadSceneNow below), so it is not passed on as the
    // scene to start in.
    if (launch.startScene == SceneTypes::Boot) launch.startScene = SceneTypes::Title;
    // Level 0 is a real level, hence the test against negative values and not against zero.
    if (level >= 0) launch.level = level;
    if (!mode.empty()) launch.mode = kModes.at(mode);
    if (cli.count("--map") > 0) {
        // Checked before anything starts: a map that cannot be played is a wrong command-line value.
        try {
            const game::CSVReader table = game::EditorMapFiles::Read(map);
            int columns = 0;
            // Rows may differ in length, so the widest one counts: rows of 3, 5 and 4 cells make a
            // map 5 columns wide.
            for (int row = 0; row < table.RowCount(); ++row) columns = std::max(columns, table.GetColumnCount(row));
            // The size is tested before the content, so an oversized table is turned away without
            // being examined further.
            if (columns > maxMapSize || table.RowCount() > maxMapSize) {
                std::fprintf(stderr,
                             "waymark: --map: %s is %d × %d rooms; maps of up to %d × %d are played "
                             "(--max-map-size N allows more)\n",
                             map.c_str(), columns, table.RowCount(), maxMapSize, maxMapSize);
                return 2;
            }
            if (const std::string problem = game::EditorMapFiles::ProblemOf(table); !problem.empty()) {
                std::fprintf(stderr, "waymark: --map: %s cannot be played:\n%s\n", map.c_str(), problem.c_str());
                return 2;
            }
            // The cells are copied as text, row by row, and each row keeps its own length.
            game::MapTable played{map, {}};
            for (int row = 0; row < table.RowCount(); ++row) {
                auto& cells = played.Rows.emplace_back();
                for (int col = 0; col < table.GetColumnCount(row); ++col) cells.push_back(table.GetString(row, col));
            }
            launch.map = std::move(played);
            // This compares the option's text because startScene has already turned from Boot to
            // Title. With "--scene title --map x" the title still comes first; with no --scene the
            // map opens the game directly.
            if (scene == "boot") launch.startScene = SceneTypes::Game;
        } catch (const std::exception& e) {
            std::fprintf(stderr, "waymark: --map: %s\n", e.what());
            return 2;
        }
    }
    if (!check.empty()) launch.check = kChecks.at(check);
    launch.autoView = autoView;
    if (timeBudgetOption->count() > 0) launch.timeBudget = timeBudget;
    launch.benchmark = benchmark;
    launch.recordItems = recordItems;

    std::string error;
    // Comes after the map checks, so a refused map ends the program before the App is initialised.
    if (!game.Init(error)) {
        std::fprintf(stderr, "waymark: %s\n", error.c_str());
        return 1;
    }
    int code = 0;
    try {
        engine::World& world = game.GetWorld();
        // The scenes must be registered before the next line asks the world for one by its number.
        scenes::RegisterScenes(world, launch);
        world.LoadSceneNow(static_cast<int>(SceneTypes::Boot));
        code = game.Run();
    } catch (const std::exception& e) {
        // A damaged or missing packaged resource stops the game with a clear message, not an abort.
        std::fprintf(stderr, "waymark: error: %s\n", e.what());
        // Returns at once, so a run that failed prints no benchmark figures.
        return 1;
    }
    // The statistics are read only after Run has returned, and go to stdout while the errors go to
    // stderr, so they can be piped on their own.
    if (benchmark) {
        const auto& s = game.Stats();
        std::printf("frames: %d\nframe time ms: median %.3f mean %.3f worst %.3f\n", s.frames, s.medianMs, s.meanMs,
                    s.worstMs);
        std::printf("frame interval ms: median %.3f p95 %.3f worst %.3f\nwall time s: %.3f\n", s.intervalMedianMs,
                    s.intervalP95Ms, s.intervalWorstMs, s.wallSeconds);
    }
    return code;
}
