// Title, main menu and loading scenes. Their menus arrive with the menu work; until
// then the title is a stand-in: the name over the night sky, and a touch enters the first level.
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/foundation/Utility.h"
#include "game/gameflow/GameSetuper.h"
#include "game/gameflow/LocalData.h"
#include "game/persistence/GameData.h"
#include "scenes/SceneConfig.h"
#include "scenes/Scenes.h"

namespace scenes {
namespace {

using engine::RectOf;
using engine::Vec2;

// A touch anywhere starts the stand-in's level, set up as the menus will.
class TitleStandIn : public engine::Component {
protected:
    void Update() override {
        if (m_started || engine::Input::TouchCount() == 0) return;
        if (engine::Input::GetTouch(0).phase != engine::TouchPhase::Began) return;
        m_started = true;
        if (game::LocalData* local = game::GameData::CurrentLocalData()) {
            local->SelectedLevel = config::kTitleStandInLevel;
            local->GameMode = game::GameDefine::GameMode::Normal;
            game::GameSetuper::Setup(*local);
        }
        game::Utility::ChangeScene(game::SceneTypes::Game, game::Utility::SceneLoadType::Normal,
                                   engine::LoadSceneMode::Single);
    }

private:
    bool m_started = false;
};

engine::Text& Label(engine::World& w, engine::SceneObject& parent, const char* name, const std::string& text,
                    float y, float height, int size, const engine::Color& colour) {
    engine::SceneObject* o = w.CreateObject(name, &parent.transform());
    RectOf(*o).Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, y}, {1000, height});
    auto& t = o->AddComponent<engine::Text>();
    t.SetText(text);
    t.fontSize = size;
    t.color = colour;
    t.alignment = engine::TextAnchor::MiddleCenter;
    return t;
}

} // namespace

void BuildTitleScene(engine::Scene&) {
    engine::World& w = engine::World::Current();
    engine::SceneObject* cam = w.CreateObject("Main Camera");
    cam->SetTag(engine::Camera::kMainTag);
    cam->AddComponent<engine::Camera>().background = config::kMenuNight;

    engine::SceneObject* canvas = w.CreateObject("Title");
    canvas->AddComponent<engine::Canvas>();
    canvas->AddComponent<TitleStandIn>();
    engine::SceneObject* bg = w.CreateObject("Background", &canvas->transform());
    RectOf(*bg).Stretch();
    bg->AddComponent<engine::Image>().color = config::kMenuNight;
    auto& name = Label(w, *canvas, "Name", "Waymark", 60, 160, 120, config::kMenuGold);
    name.gameObject().AddComponent<engine::Outline>().effectDistance = {3, -3};
    Label(w, *canvas, "Start", "\u25B6", -110, 90, 64, config::kMenuSand); // the start mark needs no words
}

void BuildMainMenuScene(engine::Scene&) { engine::World::Current().CreateObject("MainMenu"); }
void BuildLoadGameScene(engine::Scene&) { engine::World::Current().CreateObject("LoadGame"); }

} // namespace scenes
