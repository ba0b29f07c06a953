#pragma once
// The game's name: the window's title, and the name its data folder and installed assets go by
// (engine::Product). The program, the tools and the tests' world all name it from here.
namespace game {

inline constexpr const char* PRODUCT_NAME = "waymark";
inline constexpr const char* PRODUCT_TITLE = "Waymark";

} // namespace game
