/*
 * Ties each scene's enum value to a name and a builder, once the maze look, layer names and clear
 * colour that hold for the whole run are set.
 */
#include "scenes/Scenes.h"

#include "scenes/maze/MazeLook.h"
#include "art/Palette.h"
#include "engine/core/World.h"
#include "engine/render/Renderer.h"
#include "game/foundation/LayerDefine.h"
#include "game/foundation/SceneTypes.h"

namespace scenes {

void RegisterScenes(engine::World& world, const Launch& launch) {
    using game::SceneTypes;
    scenes::maze::InstallMazeLook(); // the room templates build their look with them
    game::LayerDefine::RegisterNames();
    engine::Renderer::Of(world).SetClearColor(art::palette::NightBlue);
    auto reg = [&](SceneTypes t, const char* name, engine::SceneBuilder b) {
        world.RegisterScene(static_cast<int>(t), name, std::move(b));
    };
    // Launch is captured by value: the builder can run after this call has returned, when a
    // reference could point to a launch that is gone, such as the default argument.
    reg(SceneTypes::Boot, "Boot", [launch](engine::Scene& s) { BuildBootScene(s, launch); });
    reg(SceneTypes::Title, "Title", BuildTitleScene);
    reg(SceneTypes::MainMenu, "MainMenu", BuildMainMenuScene);
    reg(SceneTypes::Game, "Game", BuildGameScene);
    reg(SceneTypes::Random, "Random", BuildRandomScene);
    reg(SceneTypes::Editor, "Editor", BuildEditorScene);
    reg(SceneTypes::LoadGame, "LoadGame", BuildLoadGameScene);
}

} // namespace scenes
