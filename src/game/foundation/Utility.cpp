#include "game/foundation/Utility.h"

#include "engine/app/Device.h"
#include "engine/core/World.h"
#include "game/devicecamera/GyroCamera.h"
#include "game/foundation/UIFader.h"
#include "game/gameflow/CameraLocationSetter.h"
#include "game/gameflow/GameStateManager.h"
#include "game/gameflow/InGameUI.h"
#include "game/gameflow/LocalData.h"
#include "game/gameflow/TagDefine.h"
#include "game/gameflow/ViewingState.h"
#include "game/maze/FixedMapGenerator.h"
#include "game/persistence/GameData.h"
#include "game/persistence/PathDefine.h"
#include "game/persistence/TableManager.h"

namespace game {

using engine::Vec3;
using engine::World;

Vec3 Utility::DirectionToVector(GameDefine::Direction direction) {
    switch (direction) {
    case GameDefine::Direction::Left: return {-1, 0, 0};
    case GameDefine::Direction::Right: return {1, 0, 0};
    case GameDefine::Direction::Up: return {0, 1, 0};
    case GameDefine::Direction::Down: return {0, -1, 0};
    default: return {0, 0, 0};
    }
}

GameDefine::Direction Utility::VectorToDirection(const Vec3& v) {
    using D = GameDefine::Direction;
    for (D d : {D::Left, D::Right, D::Up, D::Down})
        if (engine::math::Approximately(v, DirectionToVector(d))) return d;
    return D::Max;
}

void Utility::ChangeScene(SceneTypes nextScene, SceneLoadType loadType, engine::LoadSceneMode loadMode) {
    if (nextScene == SceneTypes::MainMenu) TableManager::Instance()->LoadMenuText();
    World& w = World::Current();
    const int index = static_cast<int>(nextScene);
    if (loadType == SceneLoadType::Async) {
        Log::Info("Loading scene {} ({}) in the background", w.SceneName(index), index);
        w.LoadSceneAsync(index, loadMode);
    } else if (loadType == SceneLoadType::Normal) {
        Log::Info("Loading scene {} ({})", w.SceneName(index), index);
        w.LoadScene(index, loadMode);
    }
}

int Utility::SceneAfterLevel(int usualScene) {
    const LocalData* local = GameData::CurrentLocalData();
    return local && local->ReturnScene ? static_cast<int>(*local->ReturnScene) : usualScene;
}

void Utility::LeaveLevel(SceneTypes usualScene) {
    ChangeScene(SceneAfterLevel(usualScene), SceneLoadType::Normal, engine::LoadSceneMode::Single);
}

bool Utility::IsActiveScene(SceneTypes sceneType) {
    engine::Scene* s = World::Current().GetActiveScene();
    return s && s->BuildIndex() == static_cast<int>(sceneType);
}

bool Utility::IsInGameScene() { return IsActiveScene(SceneTypes::Game) || IsActiveScene(SceneTypes::Random); }

template <class T> static T* FindByTag(const char* tag) {
    engine::SceneObject* o = World::Current().FindWithTag(tag);
    return o ? o->GetComponent<T>() : nullptr;
}

CameraLocationSetter* Utility::FindCameraController() { return FindByTag<CameraLocationSetter>(TagDefine::VR_CAMERA_RIG); }
FixedMapGenerator* Utility::FindMapGenerator() { return FindByTag<FixedMapGenerator>(TagDefine::MAP_GENERATOR); }
GameStateManager* Utility::FindGameStateManager() { return FindByTag<GameStateManager>(TagDefine::GAME_MANAGER); }
UIFader* Utility::FindUIFader() { return FindByTag<UIFader>(TagDefine::FADER); }
IFader* Utility::FindFader() { return FindByTag<IFader>(TagDefine::FADER); }
InGameUI* Utility::FindInGameUI() { return FindByTag<InGameUI>(TagDefine::IN_GAME_UI); }

int Utility::CountChildWithTag(const engine::Transform& parent, const std::string& tag) {
    int n = 0;
    for (int i = 0; i < parent.ChildCount(); ++i)
        if (parent.GetChild(i)->gameObject().Tag() == tag) ++n;
    return n;
}

engine::Transform* Utility::FindChildWithTag(const engine::Transform& parent, const std::string& tag) {
    for (int i = 0; i < parent.ChildCount(); ++i)
        if (parent.GetChild(i)->gameObject().Tag() == tag) return parent.GetChild(i);
    return nullptr;
}

engine::SceneObject& Utility::FindRoot(engine::SceneObject& obj) { return obj.transform().Root().gameObject(); }

static GameDefine::Languages CurrentLanguage() {
    LocalData* l = GameData::CurrentLocalData();
    return l ? l->Language : GameDefine::Languages::English;
}

std::string Utility::GetMessageTablePath() { return PathDefine::GetMessageTablePath(CurrentLanguage()); }
std::string Utility::GetVoicePath() { return PathDefine::GetVoicePath(CurrentLanguage()); }
bool Utility::IsJapanese() { return CurrentLanguage() == GameDefine::Languages::Japanese; }

float Utility::GetRemainingTime() {
    GameStateManager* gsm = FindGameStateManager();
    if (!gsm) return 0;
    auto* viewing = gsm->State<ViewingState>();
    return viewing ? viewing->RemainingTime() : 0;
}

GameDefine::CharacterID Utility::GetCharaIDFromLevel() {
    LocalData* l = GameData::CurrentLocalData();
    int level = std::max(1, l ? l->SelectedLevel : 1);
    int page = (level + GameDefine::LEVEL_COUNT_PER_PAGE - 1) / GameDefine::LEVEL_COUNT_PER_PAGE;
    return page % 2 == 1 ? GameDefine::CharacterID::Female0 : GameDefine::CharacterID::Male0;
}

void Utility::AdjustFrameRate(int targetFps) {
    World& w = World::Current();
    if (w.TargetFrameRate() != targetFps) w.SetTargetFrameRate(targetFps);
}

GameDefine::Languages Utility::GetDeviceLanguage() {
    using engine::SystemLanguage;
    switch (engine::Device::Language()) {
    case SystemLanguage::Japanese: return GameDefine::Languages::Japanese;
    case SystemLanguage::German: return GameDefine::Languages::German;
    case SystemLanguage::French: return GameDefine::Languages::French;
    case SystemLanguage::Chinese:
    case SystemLanguage::ChineseSimplified:
    case SystemLanguage::ChineseTraditional: return GameDefine::Languages::SimplifiedChinese;
    default: return GameDefine::Languages::English;
    }
}

void Utility::SetupObjectOnPauseChange(bool isPaused) {
    engine::SceneObject* cam = World::Current().FindWithTag(TagDefine::CAMERA_MAIN);
    if (!cam) return;
    if (auto* gyro = cam->GetComponent<GyroCamera>()) gyro->SetEnabled(!isPaused);
    engine::Transform* first = cam->transform().GetChild(0);
    engine::Transform* third = first ? first->GetChild(2) : nullptr;
    if (third) third->gameObject().SetActive(!isPaused);
}

} // namespace game
