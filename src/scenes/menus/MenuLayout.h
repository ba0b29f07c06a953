#pragma once
// The flat main menu arranged for the screen it is on: the temple's name at the top, the row of
// buttons at the bottom (wrapped onto more rows where the screen is narrow), the level pages between
// them (four columns by two rows on a wide screen, two by four on a tall one, drawn smaller where even
// that does not fit) and the page arrows at the sides. Worked out again whenever the canvas changes
// size, as a resized window does.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

#include <vector>

namespace engine {
class Canvas;
class RectTransform;
class SceneObject;
} // namespace engine

namespace game {
class LevelButtonRoot;
}

namespace scenes::menus {

class MenuLayout : public engine::Component {
public:
    engine::Ref<engine::Canvas> canvas;
    engine::Ref<engine::RectTransform> plate, view, previous, next, bar;
    // The bar's buttons in their order; one the tips window has taken in keeps its place on the screen.
    std::vector<engine::Ref<engine::RectTransform>> barButtons;
    engine::Ref<game::LevelButtonRoot> pages;

    // Arranges the menu for the canvas's present size.
    void Apply();

protected:
    void LateUpdate() override;

private:
    // Places the bar's buttons for a canvas of size `c`; its height.
    float PlaceBar(engine::Vec2 c);
    engine::Vec2 m_laidOutFor{0, 0};
    float m_laidOutTextRoom = 0; // the player's text size it was laid out for
    int m_slotsPlaced = 0;
};

} // namespace scenes::menus
