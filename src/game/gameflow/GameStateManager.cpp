/*
 * Builds the state machine of a level and runs it each frame, with the pause handling in front of
 * it. Start settles the tutorial data and viewing time before it creates the states, which receive
 * the scene's objects through their constructors. Pausing works by disabling this component, so
 * neither the states nor the hold timer advance until Resume enables it again. The static
 * functions let other code reach the level's manager by its tag.
 */
#include "game/gameflow/GameStateManager.h"

#include "engine/input/Input.h"
#include "game/devicecamera/GyroCamera.h"
#include "game/foundation/LocalData.h"
#include "game/foundation/TagDefine.h"
#include "game/foundation/TransformExtension.h"
#include "game/foundation/Utility.h"
#include "game/gameflow/BootState.h"
#include "game/gameflow/FadingState.h"
#include "game/gameflow/GameOverState.h"
#include "game/gameflow/InGameUI.h"
#include "game/gameflow/PauseMark.h"
#include "game/gameflow/PauseMenuUI.h"
#include "game/gameflow/SceneFlow.h"
#include "game/gameflow/ViewingState.h"
#include "game/gameflow/WaitAnswerState.h"
#include "game/gameflow/WaitInputState.h"
#include "game/persistence/GameData.h"
#include "game/persistence/TableManager.h"

namespace game {

namespace {
// The Answer state while the scene provides none: it announces itself and waits.
class AnnouncingState : public IState<GameStateManager::States> {
public:
    using IState::IState;
    void Update(float) override {}
    void Initialize() override {}
    void Shutdown() override {}
    void OnEnter(GameStateManager::States) override { Log::Info("Answer State"); }
    void OnExit(GameStateManager::States) override {}
};
} // namespace

void GameStateManager::Start() {
    m_pauseTimer = std::make_unique<Timer>(PauseTime());
    SetupGame();
    // Has to come before the states are made, since ViewingState is constructed with
    // m_mapViewDuration.
    SetupViewDuration();

    m_stateManager = std::make_unique<StateManager<States>>();
    auto& sm = *m_stateManager;
    sm.AddState(States::Boot, std::make_unique<BootState>(sm, m_startState));
    sm.AddState(States::WaitingForInput,
                std::make_unique<WaitInputState>(sm, m_messageRoot.Get(), m_cursor.Get(), m_teleportLocator.Get(),
                                                 m_timerText.Get(), m_fader.Get(), m_exitEffect.Get(), m_rig.Get()));
    sm.AddState(States::Fading, std::make_unique<FadingState>(sm, m_fader.Get(), m_exitObject.Get()));
    sm.AddState(States::Viewing, std::make_unique<ViewingState>(sm, m_timerText.Get(), m_mapViewDuration,
                                                                m_answerCameraLocation.Get(), m_distantCursor.Get(),
                                                                m_exitObject.Get()));
    sm.AddState(States::WaitAnswer, std::make_unique<WaitAnswerState>(sm, m_messageRoot.Get(), m_cursor.Get(),
                                                                      m_teleportLocator.Get(), m_timerText.Get(),
                                                                      m_waitAnswerUI, m_map2DTemplate, m_rig.Get(),
                                                                      m_gyroCamera.Get()));
    // Answer is registered in either case, so a change to it finds a state even when the scene
    // supplies none.
    sm.AddState(States::Answer,
                m_answerStateTemplate ? m_answerStateTemplate(*this, sm) : std::make_unique<AnnouncingState>(sm));
    sm.AddState(States::Gameover, std::make_unique<GameOverState>(sm, m_gameoverUITemplate));
    // Left unregistered without a template; FadingState asks GetState for Walk and falls back to
    // WaitAnswer.
    if (m_walkStateTemplate) sm.AddState(States::Walk, m_walkStateTemplate(*this, sm));
}

void GameStateManager::OnDestroy() {
    // Counterpart of the LoadTutorial call in SetupGame: the tutorial's tables do not outlast the
    // level.
    if (TableManager::HasInstance()) TableManager::Instance()->ClearTutorial();
}

void GameStateManager::Update() {
    // The pause check runs first, but opening the menu does not cut this frame short: the states
    // still get this one update and stand still from the next frame.
    UpdatePause();
    m_stateManager->Update(World::Current().GetTime().deltaTime);
}

void GameStateManager::Select() {
    if (m_stateManager)
        if (auto* s = m_stateManager->CurrentGameState()) s->OnSelect();
}

void GameStateManager::ChangeState(States nextState) { m_stateManager->ChangeState(nextState); }

IState<GameStateManager::States>* GameStateManager::GetState(States state) const {
    return m_stateManager ? m_stateManager->GetState(state) : nullptr;
}

GameStateManager::States GameStateManager::CurrentState() const {
    return m_stateManager ? m_stateManager->CurrentState() : States::Boot;
}

void GameStateManager::SetupGame() {
    LocalData* local = GameData::CurrentLocalData();
    if (local && local->IsTutorial()) TableManager::Instance()->LoadTutorial();
}

void GameStateManager::SetupViewDuration() {
    LocalData* local = GameData::CurrentLocalData();
    // Without local data the scene's configured duration stays in force.
    if (!local) return;
    m_mapViewDuration = local->IsTutorial() ? GameDefine::NO_LIMIT_VIEW_DURATION : local->ViewDuration;
}

void GameStateManager::Setup() {
    SetupGame();
    SetupViewDuration();
}

// Lists the states that refuse a pause; everything else, including Fading and Walk, allows it
// through the default.
bool GameStateManager::IsPausable(States state) {
    switch (state) {
    case States::Boot:
    case States::WaitAnswer:
    case States::Answer:
    case States::Gameover: return false;
    default: return true;
    }
}

bool GameStateManager::IsPausableState() const {
    if (!m_stateManager) return false;
    // While the loading scene is active the pause stays shut, whatever state the machine is in.
    if (SceneFlow::IsActiveScene(SceneTypes::LoadGame)) return false;
    return IsPausable(m_stateManager->CurrentState());
}

InGameUI* GameStateManager::InGameInterface() {
    // Found by its tag once and kept: the pause check runs every frame, a scene walk need not.
    if (!m_inGameUI) m_inGameUI = InGameUI::Find();
    return m_inGameUI.Get();
}

float GameStateManager::PauseTime() const { return GameData::CurrentAccessibility().holdToPause; }

void GameStateManager::UpdatePressTime() {
    InGameUI* ui = InGameInterface();
    // The player's setting is compared each frame, so a changed hold time takes effect without
    // restarting the level.
    if (m_pauseTimer->Duration() != PauseTime()) m_pauseTimer->SetDuration(PauseTime(), false);
    // A finger on the pause mark is that control's: it never also counts as held anywhere.
    const int fingerOnMark = PauseMark::HoldsAFinger() ? 1 : 0;
    // With one finger on the mark and one elsewhere, 2 - 1 = 1 and the hold goes on counting; with
    // only the finger on the mark, 1 - 1 = 0 and the hold starts over.
    if (engine::Input::TouchCount() - fingerOnMark <= 0) {
        // The gauge is reset only if a hold had begun, not on every frame without a touch.
        if (m_pauseTimer->CurrentTime() > 0 && ui) ui->ResetGauge(true);
        m_pauseTimer->Reset();
    } else {
        const float dt = World::Current().GetTime().deltaTime;
        m_pauseTimer->Update(dt);
        // The gauge gets the same time step as the timer, so that the two fill together.
        if (ui) ui->AddViewTime(dt);
    }
}

void GameStateManager::UpdatePause() {
    if (!IsPausableState()) return;
    UpdatePressTime();
    // Either the pause action or a completed hold is enough. The timer has to be brought up to
    // date first, or a finger lifted this frame would still count.
    if (!engine::Input::GetAction(engine::Action::Pause) && !m_pauseTimer->IsTimeUp()) return;
    Pause();
}

bool GameStateManager::Pause() {
    // Enabled() is false while paused, so a second call cannot stack another menu on the first.
    if (!Enabled() || !IsPausableState()) return false;
    InGameUI* ui = InGameInterface();
    if (m_pauseMenuTemplate) {
        // Without an interface or a configured parent the menu is created with no parent.
        engine::Transform* parent = ui && ui->m_pauseMenuParent ? &ui->m_pauseMenuParent->transform() : nullptr;
        if (SceneObject* menu = World::Current().Instantiate(m_pauseMenuTemplate, parent)) {
            TransformExtension::ResetLocal(menu->transform());
            // The menu needs this link to call Resume when it has gone.
            if (auto* pause = menu->GetComponent<PauseMenuUI>()) pause->m_gameStateManager = this;
        }
    }
    if (ui) ui->ResetGauge(true);
    // Stops Update, and with it the state machine. The state objects stay as they are, which lets
    // Resume continue from the same point.
    SetEnabled(false);
    ShowPaused(true);
    return true;
}

void GameStateManager::Resume() {
    SetEnabled(true);
    ShowPaused(false);
}

void GameStateManager::ShowPaused(bool isPaused) {
    if (GyroCamera* gyro = m_gyroCamera.Get()) gyro->SetEnabled(!isPaused);
    if (SceneObject* reticle = m_reticle.Get()) reticle->SetActive(!isPaused);
}

GameStateManager* GameStateManager::Find() { return Utility::FindByTag<GameStateManager>(TagDefine::GAME_MANAGER); }

float GameStateManager::RemainingViewingTime() {
    GameStateManager* gsm = Find();
    // Both steps may come up empty: no manager outside a level, or no ViewingState before Start
    // has made the states. Either gives 0.
    const ViewingState* viewing = gsm ? gsm->State<ViewingState>() : nullptr;
    return viewing ? viewing->RemainingTime() : 0;
}

} // namespace game
