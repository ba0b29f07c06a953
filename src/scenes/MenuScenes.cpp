// Title, main menu, editor and loading scenes: their content arrives with the menus and the editor.
#include "engine/core/World.h"
#include "scenes/Scenes.h"

namespace scenes {

void BuildTitleScene(engine::Scene&) { engine::World::Current().CreateObject("Title"); }
void BuildMainMenuScene(engine::Scene&) { engine::World::Current().CreateObject("MainMenu"); }
void BuildEditorScene(engine::Scene&) { engine::World::Current().CreateObject("Editor"); }
void BuildLoadGameScene(engine::Scene&) { engine::World::Current().CreateObject("LoadGame"); }

} // namespace scenes
