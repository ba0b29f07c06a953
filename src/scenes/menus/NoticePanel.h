#pragma once
// The notice board (game/menus/NoticeBoard): a screen canvas over every scene, kept across scene
// changes and drawn above the faders, and the panel it shows a notice in, in the menus' look.
namespace engine {
class World;
}

namespace scenes::menus {

void BuildNoticeBoard(engine::World& world);

} // namespace scenes::menus
