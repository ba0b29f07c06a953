#pragma once
// The last phase of a level: the route from the start room to the goal is shown on the 2D map and
// in the 3D maze. The camera zooms onto the map, a 3-2-1 countdown runs, then the adventurer walks
// the route tile by tile while a voice names each step with a subtitle, and a second adventurer
// walks it in the maze, seen through the camera image. At the goal the player says whether their
// own route was right; yes shows the treasure (and in time trial the score) and saves. Then the
// route can be watched again, or the level left through the return button.
#include "game/foundation/CSVReader.h"
#include "game/foundation/Engine.h"
#include "game/foundation/Timer.h"
#include "game/gameflow/GameStateManager.h"
#include "game/persistence/SoundManager.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
enum class EaseType;
}

namespace game {

class Adventurer;
class AnswerMenu;
class FixedMapGenerator;
class Grid;
class IFader;
class Map2D;

class AnswerState : public IState<GameStateManager::States> {
public:
    using GameStates = GameStateManager::States;
    static constexpr GameStates kKey = GameStates::Answer;

    enum class States : int32_t {
        Fade = 0, StartVoice = 1, StartZoom = 2, Countdown = 3, MoveMap = 4, MenuWindow = 5, ReachGoal = 6,
        WaitTreasureBackgroundFade = 7, WaitTreasure = 8, WaitScore = 9, WaitImageFade = 10, Max = 11
    };
    // Rows of the subtitle table.
    enum class VoiceType : int32_t { Forward = 0, TurnRight = 1, TurnLeft = 2, Goal = 3 };

    static constexpr const char* SUBTITLE_FILE_NAME = "Subtitles";
    static constexpr float INITIAL_PAUSE_DURATION = 0.0f;
    static constexpr float PAUSE_DURATION = 0.45f;
    static constexpr float MOVE_DURATION = 0.65f;
    static constexpr float CAMERA_START_ZOOM_DURATION = 0.7f;
    static constexpr float ZOOM_WAIT_DURATION = 0.3f;
    static constexpr float COUNT_DOWN_DURATION = 3.0f;
    static constexpr float CAMERA_IMAGE_ENTRY_DURATION = 1.0f;
    static constexpr float CAMERA_IMAGE_SCALE_DURATION = 1.0f;
    static constexpr float TREASURE_PAUSE_DURATION = 1.25f;
    // While the map is shown the camera sees only what lies near it, not the maze far below.
    static constexpr float CAMERA_FAR_CLIP = 20.0f;

    AnswerState(StateManager<GameStates>& owner, Ref<SceneObject> messageText, Prefab answerUI,
                Ref<SceneObject> answerCameraLocation, Ref<IFader> fader, Ref<SceneObject> exitObject,
                Prefab adventurerTemplate);
    ~AnswerState() override;

    // Called by the wait-answer state once its 2D map exists.
    void Initialize() override;
    void Initialize(Map2D* map);
    void OnEnter(GameStates prevState) override;
    void Update(float delta) override;
    void OnExit(GameStates) override {}
    void Shutdown() override {}

    bool IsPlayingAnswer() const { return m_voiceIndex != static_cast<int>(m_voiceList.size()); }
    bool IsNextCountdownStep() const {
        return m_timer.RemainingTime() <= COUNT_DOWN_DURATION - static_cast<float>(m_stateCount + 1);
    }
    bool IsPlayable() const;
    void StartPlayback();
    void OnCompleteCheckSelect(bool isComplete);
    static int GetSubtitleID(SoundManager::VoiceType voice);
    std::string GetSubtitleText(int row) const;
    // Labels on the viewpoints used, in the order they were seen.
    void CreateViewIcons();

    States State() const { return m_state; }
    AnswerMenu* Menu() const { return m_answerMenu.Get(); }
    Map2D* Map() const { return m_map2D.Get(); }
    Adventurer* Adventurer3D() const { return m_adventurer.Get(); }
    Adventurer* Adventurer2D() const { return m_adventurer2D.Get(); }
    int VoiceIndex() const { return m_voiceIndex; }
    SoundManager::VoiceType CurrentVoice() const { return m_currentVoice; }

private:
    void StartFade();
    void OnFadeEnd();
    void PlayStartVoice();
    void StartZoomIn();
    void CreateUI();
    void DisableUnusedObjects();
    void SetupCameraToStart();
    void SetupMap();
    void StartCountdown();
    void StartVoice();
    void CreateAdventurer();
    void UpdateCountdown(float delta);
    Vec3 CalculateCameraPosition() const;
    void MoveCamera(const Vec3& targetLocation, float duration, engine::EaseType easeType);
    void UpdateMoveMap(float delta);
    void OnTimeUp();
    bool IsPathPlayable() const;
    void SetSubtitle();
    void ClearSubtitle();
    void SetupAdventurer();
    void OnEndVoice();
    void StartReachGoal();
    void StartWaitMenu();
    void StartTreasureBackgroundFade();
    void ShowTreasure();
    void StartShowScore();
    void StartCameraImageFade();
    void StartViewAnswer();
    void PlayVoice(SoundManager::VoiceType voice);
    bool IsVoicePlaying(SoundManager::VoiceType voice) const;
    void SetTimer(float duration) { m_timer.SetDuration(duration, true); }
    void FaceNextRoom();

    SoundManager* m_soundManager = nullptr;
    SoundManager::VoiceType m_currentVoice = SoundManager::VoiceType::Max;
    std::vector<SoundManager::VoiceType> m_voiceList;
    int m_voiceIndex = 0;
    int m_pathIndex = 0;
    Timer m_timer{PAUSE_DURATION};
    Ref<SceneObject> m_messageText;
    Ref<IFader> m_fader;
    Ref<SceneObject> m_answerCameraLocation;
    Prefab m_answerUITemplate;
    Ref<SceneObject> m_exitObject;
    Prefab m_adventurerTemplate;
    Ref<AnswerMenu> m_answerMenu;
    std::unique_ptr<CSVReader> m_subtitleTable;
    Ref<Adventurer> m_adventurer;
    Ref<Adventurer> m_adventurer2D;
    Ref<FixedMapGenerator> m_mapGenerator;
    Ref<Grid> m_grid;
    bool m_hasFaded = false;
    Ref<Map2D> m_map2D;
    States m_state = States::Fade;
    int m_stateCount = 0;
    // The state is no scene object: this tells the callbacks it hands the fader that it is gone.
    std::shared_ptr<const char> m_alive = std::make_shared<const char>(0);
};

} // namespace game
