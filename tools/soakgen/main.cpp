// soakgen: a random input script for the game, the same for the same scene and seed.
//   soakgen --scene menu --seed 7 [--frames 2400]
// prints a --script file: random touches, holds, keys, looks, typed words, and presses and gazes of
// the named controls of the scene it starts in (now and then of the scenes it leads to), then a
// quit two seconds after the last event. Its first
// line names the game's arguments the script is meant for ("# args: ..."), so a script kept from a
// failed soak run replays on its own.
#include <CLI/CLI.hpp>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace {

// SplitMix64: small, and the same sequence on every platform and standard library (the standard
// distributions are not), so a seed names one script everywhere.
class Rng {
public:
    explicit Rng(uint64_t seed) : m_state(seed) {}
    uint64_t Next() {
        uint64_t z = (m_state += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    int Below(int n) { return static_cast<int>(Next() % static_cast<uint64_t>(n)); } // [0, n)
    int Between(int lo, int hi) { return lo + Below(hi - lo + 1); }                   // [lo, hi]
    bool Chance(int percent) { return Below(100) < percent; }
    template <class T> const T& Pick(const std::vector<T>& v) { return v[static_cast<size_t>(Below(static_cast<int>(v.size())))]; }

private:
    uint64_t m_state;
};

using Names = std::vector<std::string>;

// A control a script can press (or gaze at), and the group of controls it leads to.
struct Control {
    std::string name;
    std::string leadsTo;
    bool gaze = false;
};
using Group = std::vector<Control>;

void Add(Group& g, const Names& names, const std::string& leadsTo, bool gaze = false) {
    for (const std::string& n : names) g.push_back({n, leadsTo, gaze});
}
Names Numbered(const std::string& prefix, int from, int to) {
    Names out;
    for (int i = from; i <= to; ++i) out.push_back(prefix + std::to_string(i));
    return out;
}

// The named controls by the screen that shows them (the README's "Names a script can use"; keep
// the two in step), and where each leads, so a script follows the game's screens more often than
// it waits for a control that is not there. The `--scene` values start in the group of that name.
std::map<std::string, Group> Groups() {
    std::map<std::string, Group> g;
    // Every run starts afresh: the main menu opens under the tips window, on the first page of levels.
    Add(g["title"], {"StartText"}, "tips");
    Add(g["tips"], {"CloseButton"}, "menu");
    Add(g["tips"], {"TutorialButton"}, "game");
    for (const char* page : {"menu", "menu2"}) {
        Add(g[page], {"CloseButton", "TutorialButton"}, page);
        Add(g[page], {"TutorialButton", "RandomButton", "AutoMazeButton", "EndlessButton"}, "game");
        Add(g[page], {"EditorButton"}, "editor");
        Add(g[page], {"SettingsButton"}, "settings");
        Add(g[page], {"QuitButton"}, "quit");
    }
    // Only No: a Yes would end the run it is soaking.
    Add(g["quit"], {"QuitNoButton"}, "menu");
    Add(g["menu"], Numbered("Level", 1, 8), "mode");
    Add(g["menu"], {"NextPage"}, "menu2");
    Add(g["menu2"], Numbered("Level", 9, 16), "mode");
    Add(g["menu2"], {"PreviousPage"}, "menu");
    Add(g["mode"], {"NormalHelp", "TimeHelp", "ReverseHelp"}, "mode");
    Add(g["mode"], {"NormalButton", "TimeButton", "ReverseButton"}, "game");
    Add(g["mode"], {"CloseButton"}, "menu");
    Add(g["settings"], {"ViewTime15", "ViewTime30", "ViewTime60", "ViewTime90", "ViewTimeNoLimit", "LanguageJa", "LanguageEn",
                        "LanguageDe", "LanguageFr", "LanguageZh", "MusicVolume", "EffectsVolume", "VoiceVolume"}, "settings");
    Add(g["settings"], {"CloseButton"}, "menu");
    // A level: the waiting place, a viewpoint, the wait for the answer, the question, the route
    // replayed; Escape pauses it.
    Add(g["game"], {"StartButton"}, "view", true);
    Add(g["view"], {"TorchItem", "FlowerItem", "StatueItem", "DrawingItem"}, "view", true);
    Add(g["view"], {"ExitObject", "ExitObject"}, "game", true);
    Add(g["view"], {"ExitObject"}, "answerwait", true);
    Add(g["answerwait"], {"WaitAnswerButton"}, "answer");
    Add(g["answer"], {"YesButton", "NoButton"}, "answered");
    Add(g["answered"], {"AnswerButton"}, "answered");
    Add(g["answered"], {"ReturnButton"}, "menu");
    Add(g["pause"], {"ResumeButton"}, "game");
    Add(g["pause"], {"LeaveButton"}, "menu");
    // The editor: a node pressed opens its property panel; saving or playing a drawing that cannot
    // be played says why in a message window.
    Add(g["editor"], {"WidthField", "HeightField", "SaveButton", "UpdateButton", "LoadButton", "ClearButton", "Maze", "ArrowLeft",
                      "ArrowRight", "ArrowUp", "ArrowDown"}, "editor");
    Add(g["editor"], Numbered("Maze", 0, 8), "editor");
    Add(g["editor"], {"SaveButton", "PlayButton"}, "message");
    Add(g["editor"], {"PlayButton"}, "game");
    Add(g["editor"], {"MenuButton"}, "menu");
    Add(g["panel"], {"StartToggle", "GoalToggle", "ViewToggle", "ViewField", "UniqueToggle", "GhostToggle", "GhostField"}, "panel");
    Add(g["panel"], {"PanelCloseButton"}, "editor");
    Add(g["message"], {"CloseButton"}, "editor");
    // Scenes that start a level.
    g["random"] = g["game"];
    g["loadgame"] = g["game"];
    return g;
}

const Names kKeys{"Escape", "Escape", "Return", "Return", "Space", "Left", "Right", "Up", "Down", "Backspace", "Tab",
                  "Delete", "A", "0", "5", "9", "Minus", "F11"};
const Names kWords{"7", "1", "10", "0", "11", "-3", "abc", "99999999999", "3.5", "Maze", "日本語", "x_1"};
const Names kModes{"normal", "time", "reverse", "tutorial", "automatic"};

constexpr int kWidth = 1280, kHeight = 720; // the headless window

std::string Node(Rng& rng) { return "Node" + std::to_string(rng.Between(0, 4)) + "_" + std::to_string(rng.Between(0, 4)); }

class Script {
public:
    Script(uint64_t seed, const std::string& scene)
        : m_rng(seed), m_groups(Groups()), m_group(scene == "menu" ? "tips" : scene) {}
    Rng& rng() { return m_rng; }

    // Events from `frame` on; returns the frame after the last one.
    int AddEvent(int frame) {
        Rng& rng = m_rng;
        const int kind = rng.Below(100);
        if (kind < 40) {
            // Now and then a control of any screen, to reach the states a player stumbles into.
            const Group& group = rng.Chance(3) ? Any() : m_groups.at(m_group);
            if (m_group == "editor" && rng.Chance(25)) {
                At(frame, "press " + Node(rng));
                m_group = "panel";
            } else if (m_group == "editor" && rng.Chance(15)) {
                std::string stroke = "drag " + Node(rng);
                for (int n = rng.Between(1, 3); n > 0; --n) stroke += " " + Node(rng);
                At(frame, stroke);
            } else {
                const Control& c = rng.Pick(group);
                At(frame, (c.gaze ? "gaze " : "press ") + c.name);
                // Now and then the back key at once, while the window or scene it opened is still
                // on its way (a fade, a window growing in).
                if (c.leadsTo != m_group && rng.Chance(25)) {
                    At(frame += rng.Between(1, 30), "key-press Escape");
                    m_group = AfterEscape(c.leadsTo);
                    return frame + 1;
                }
                m_group = c.leadsTo;
            }
        } else if (kind < 60) {
            const std::string& key = rng.Pick(kKeys);
            At(frame, "key-press " + key);
            if (key == "Escape") m_group = AfterEscape(m_group);
        } else if (kind < 75) {
            // A touch: a tap, a swipe, or a hold long enough for the pause menu.
            int f = frame;
            At(f, "touch-down " + Point());
            for (int moves = rng.Below(4); moves > 0; --moves) At(f += rng.Between(1, 8), "touch-move " + Point());
            At(f += rng.Chance(15) ? rng.Between(180, 240) : rng.Between(1, 20), "touch-up");
            return f + 1;
        } else if (kind < 82) {
            At(frame, "text " + rng.Pick(kWords));
        } else if (kind < 90) {
            At(frame, "look " + std::to_string(rng.Between(-90, 90)) + " " + std::to_string(rng.Between(-45, 45)));
        } else if (kind < 95) {
            At(frame, "attitude " + std::to_string(rng.Between(-80, 80)) + " " + std::to_string(rng.Between(-180, 180)) + " 0");
        } else {
            At(frame, "mouse " + Point());
        }
        return frame + 1;
    }
    void Quit(int frame) { At(frame, "quit"); }
    const std::vector<std::string>& Lines() const { return m_lines; }

private:
    void At(int frame, const std::string& event) { m_lines.push_back(std::to_string(frame) + " " + event); }
    std::string Point() { return std::to_string(m_rng.Below(kWidth)) + " " + std::to_string(m_rng.Below(kHeight)); }
    // Escape closes a window, pauses a level and resumes it.
    static std::string AfterEscape(const std::string& group) {
        if (group == "mode" || group == "settings" || group == "tips") return "menu";
        if (group == "game" || group == "view") return "pause";
        if (group == "pause") return "game";
        return group;
    }
    const Group& Any() {
        auto it = m_groups.begin();
        std::advance(it, m_rng.Below(static_cast<int>(m_groups.size())));
        return it->second;
    }

    Rng m_rng;
    std::map<std::string, Group> m_groups;
    std::string m_group;
    std::vector<std::string> m_lines;
};

// FNV-1a: the scene's part of the seed, the same everywhere (std::hash is not).
uint64_t Hash(const std::string& s) {
    uint64_t h = 0xcbf29ce484222325ull;
    for (unsigned char c : s) h = (h ^ c) * 0x100000001b3ull;
    return h;
}

} // namespace

int main(int argc, char** argv) {
    CLI::App cli{"soakgen: a random input script for waymark, the same for the same scene and seed"};
    std::string scene;
    uint64_t seed = 0;
    int frames = 2400;
    const std::vector<std::string> scenes{"title", "menu", "game", "random", "loadgame", "editor"};
    cli.add_option("--scene", scene, "The scene the game starts in")->required()->check(CLI::IsMember(scenes));
    cli.add_option("--seed", seed, "Seed of the script (and of the game)")->required();
    cli.add_option("--frames", frames, "Frames the run lasts; the events fall before the last tenth")
        ->check(CLI::Range(60, 1000000));
    CLI11_PARSE(cli, argc, argv);

    Script script(seed ^ Hash(scene), scene);
    Rng& rng = script.rng();
    std::string args = "--scene " + scene + " --seed " + std::to_string(seed) + " --frames " + std::to_string(frames);
    if (scene == "game") {
        const std::string& mode = rng.Pick(kModes);
        args += " --mode " + mode;
        if (mode != "tutorial" && mode != "automatic") args += " --level " + std::to_string(rng.Between(1, 16));
        if (rng.Chance(30)) args += " --auto";
    }
    if (rng.Chance(15)) args += " --viewer";
    if (rng.Chance(15)) args += " --dev";

    const int last = frames - frames / 10;
    // The title takes its click once the start mark has faded in (an earlier one is lost).
    const int first = scene == "title" ? rng.Between(90, 120) : rng.Between(1, 30);
    int frame = first;
    while (frame < last) frame = script.AddEvent(frame) + rng.Between(0, 45);
    // Two seconds for what the last events started (a fade, a scene load), then the run ends.
    script.Quit(frame + 120);
    std::printf("# args: %s\n", args.c_str());
    for (const std::string& line : script.Lines()) std::printf("%s\n", line.c_str());
    return 0;
}
