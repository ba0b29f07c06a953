// The boot scene: the persistent game-data object and GameBoot.
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/foundation/LocalData.h"
#include "game/gameflow/GameBoot.h"
#include "game/gameflow/LevelRequest.h"
#include "game/gameflow/SpokenSubtitles.h"
#include "game/menus/UITextSize.h"
#include "game/persistence/FileIOManager.h"
#include "game/persistence/GameData.h"
#include "game/persistence/LevelData.h"
#include "game/persistence/PlayerSettings.h"
#include "game/persistence/SoundManager.h"
#include "scenes/Scenes.h"
#include "scenes/config/Boot.h"
#include "scenes/config/Editor.h"
#include "scenes/config/Menus.h"
#include "scenes/menus/NoticePanel.h"
#include "scenes/style/Style.h"

namespace scenes {
namespace {

// Applies the command line's game choices once LocalData has started, as the menus would.
class LaunchSetup : public engine::Component {
public:
    explicit LaunchSetup(Launch launch) : m_launch(launch) {}
    int ExecutionOrder() const override { return 10; } // after LocalData's start

protected:
    void Start() override {
        auto* local = gameObject().GetComponent<game::LocalData>();
        if (!local) return;
        if (m_launch.benchmark) local->IsBenchmarkMode = true;
        if (m_launch.recordItems) local->ObjectRecordMode = game::LocalData::MapObjectRecordMode::Record;
        if (m_launch.check) local->Check = *m_launch.check; // the settings were read before
        if (m_launch.timeBudget) local->TimeTrialBudget = *m_launch.timeBudget; // for every time trial of the run
        if (std::optional<game::LevelRequest> request = Request())
            game::StartLevel(*local, std::move(*request));
        else if (m_launch.autoView)
            local->IsAutoMode = true; // every level of the run views by itself
    }

private:
    // The level the command line asks for, if it asks for one.
    std::optional<game::LevelRequest> Request() const {
        using Mode = game::GameDefine::GameMode;
        const int tutorial = game::GameDefine::TUTORIAL_LEVEL;
        if (m_launch.map) {
            // A map played by name: Normal unless a mode was given, never the tutorial.
            game::LevelRequest r{.level = m_launch.level.value_or(config::kEditorPlayLevel),
                                 .mode = m_launch.mode.value_or(Mode::Normal),
                                 .map = *m_launch.map,
                                 .autoView = m_launch.autoView};
            if (r.level == tutorial) r.level = config::kEditorPlayLevel;
            if (r.mode == Mode::Tutorial) r.mode = Mode::Normal;
            return r;
        }
        if (!m_launch.level && !m_launch.mode) {
            // The game scene without a level starts where a fresh run stands: the tutorial.
            if (m_launch.startScene != game::SceneTypes::Game) return std::nullopt;
            return game::LevelRequest{.mode = Mode::Tutorial, .autoView = m_launch.autoView};
        }
        // --level 0 alone asks for the tutorial; a mode without a level (a generated maze) plays
        // as the first level.
        const int level = m_launch.level.value_or(game::GameDefine::FIRST_LEVEL);
        const Mode mode = m_launch.mode.value_or(level == tutorial ? Mode::Tutorial : Mode::Normal);
        return game::LevelRequest{.level = level, .mode = mode, .autoView = m_launch.autoView};
    }

    Launch m_launch;
};

// The second surviving singleton: music, effects and voices, with the clips made at build time.
void BuildSoundManager() {
    engine::SceneObject* obj = engine::World::Current().CreateObject("SoundManager");
    auto& sound = obj->AddComponent<game::SoundManager>();
    sound.m_bgmVolume = config::kBgmVolume;
    sound.m_isPlayBgmAtStart = config::kPlayBgmAtStart;
    auto load = [](const char* path) {
        auto clip = engine::AudioClip::Load(path);
        if (!clip) engine::Log::Error("Missing audio clip \"{}\": that sound stays silent", path);
        return clip;
    };
    for (const char* path : config::kBgmClips) sound.BgmClipList.push_back(load(path));
    for (const char* path : config::kSEClips) sound.SEClipList.push_back(load(path));
}

// The strip that writes the spoken lines no screen writes itself; it lasts the whole run.
void BuildSpokenSubtitles(engine::World& w) {
    engine::SceneObject* canvas = w.CreateObject("SpokenSubtitles");
    canvas->AddComponent<engine::Canvas>().sortingOrder = config::kSpokenSubtitleCanvasOrder;
    style::SubtitleLine line =
        style::SubtitleStrip(*canvas, "SpokenBand", config::kSpokenSubtitleBottom, config::kSpokenSubtitleSize);
    line.text.SetText("");
    canvas->AddComponent<game::SpokenSubtitles>().m_line = &line.text;
}

} // namespace

void BuildBootScene(engine::Scene&, const Launch& launch) {
    engine::World& w = engine::World::Current();

    engine::SceneObject* data = w.CreateObject("GameData");
    auto& gameData = data->AddComponent<game::GameData>();
    gameData.m_levelPageCount = config::kLevelPageCount;
    auto& levelData = data->AddComponent<game::LevelData>();
    levelData.MapSizes = config::kRoundMapSizes;
    levelData.ItemSpawnRate = config::kRoundItemSpawnRate;
    levelData.LocatorRemoveRate = config::kRoundLocatorRemoveRate;
    auto& fileManager = data->AddComponent<game::FileIOManager>();
    fileManager.cryptKey = game::FileIOManager::KeySetting();
    auto& local = data->AddComponent<game::LocalData>();
    local.IsBenchmarkMode = config::kBenchmarkMode;
    local.IsDebugMode = config::kDebugMode;
    local.ObjectRecordMode = config::kObjectRecordMode;
    // The language, viewing time, volumes and accessibility kept from last time; the texts built here
    // before the file is read (the spoken lines' strip, the notices) take its text size once it is.
    data->AddComponent<game::PlayerSettings>().m_onLoaded.AddListener([] { game::UITextSize::ApplyToAll(); });
    data->AddComponent<LaunchSetup>(launch);
    BuildSoundManager();
    BuildSpokenSubtitles(w);
    menus::BuildNoticeBoard(w);

    engine::SceneObject* boot = w.CreateObject("GameBoot");
    auto& gb = boot->AddComponent<game::GameBoot>();
    gb.m_waitFrames = config::kBootWaitFrames;
    gb.m_sceneToLoad = launch.startScene;
}

} // namespace scenes
