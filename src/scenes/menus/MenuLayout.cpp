#include "scenes/menus/MenuLayout.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/menus/LevelButtonManager.h"
#include "game/menus/LevelButtonRoot.h"
#include "scenes/config/Menus.h"
#include "scenes/style/Style.h"

#include <algorithm>
#include <cmath>

namespace scenes::menus {

using engine::Vec2;
using namespace config;

namespace {

// The grid of one page: columns × rows of level cells, and how much it must shrink to fit `room`.
struct Grid {
    int columns = 4, rows = 2;
    float scale = 1;
};
// The bar's buttons and the name's plate hold text: they grow with the player's text size.
Vec2 BarButtonSize() { return {style::TextRoom(kBarButtonSize.x), style::TextRoom(kBarButtonSize.y)}; }
Vec2 TitlePlateSize() { return {style::TextRoom(kTitlePlateSize.x), style::TextRoom(kTitlePlateSize.y)}; }

Grid GridFor(int columns, Vec2 room) {
    Grid g{columns, game::GameDefine::LEVEL_COUNT_PER_PAGE / columns, 1};
    const Vec2 size{kLevelCell.x * g.columns - (kLevelCell.x - kLevelButtonSize.x),
                    kLevelCell.y * g.rows - (kLevelCell.y - kLevelButtonSize.y)};
    g.scale = std::min({1.0f, room.x / size.x, room.y / size.y});
    return g;
}

// Puts an element's pivot at a point of the canvas at its own size, whatever it hangs under now (a
// window layer drawn smaller, for the tutorial button the tips window takes in).
void PlaceOnCanvas(engine::RectTransform& rt, Vec2 canvasPoint) {
    engine::Transform* parent = rt.transform().Parent();
    auto* parentRect = parent ? parent->gameObject().GetComponent<engine::RectTransform>() : nullptr;
    const engine::Mat4 toCanvas = parentRect ? parentRect->LocalToCanvas() : engine::Mat4(1.0f);
    const engine::Vec4 local = glm::inverse(toCanvas) * engine::Vec4(canvasPoint, 0, 1);
    const engine::Vec3 at{local.x, local.y, rt.transform().LocalPosition().z};
    if (!engine::math::Approximately(at, rt.transform().LocalPosition())) rt.transform().SetLocalPosition(at);
    const float scale = 1 / std::max(1e-4f, glm::length(engine::Vec3(toCanvas[0])));
    if (std::abs(rt.transform().LocalScale().x - scale) > 1e-4f) rt.transform().SetLocalScale({scale, scale, 1});
}

} // namespace

void MenuLayout::LateUpdate() {
    if (!canvas) return;
    // The pages appear when the strip starts; their slots are placed once they are there.
    int slots = 0;
    if (pages)
        for (auto* m : pages->gameObject().GetComponentsInChildren<game::LevelButtonManager>()) slots += m->transform().ChildCount();
    if (canvas->Size() != m_laidOutFor || slots != m_slotsPlaced || style::TextRoom(1) != m_laidOutTextRoom) Apply();
    else PlaceBar(canvas->Size()); // a button the tips window took in, or gave back, keeps its place
}

float MenuLayout::PlaceBar(Vec2 c) {
    std::vector<engine::RectTransform*> buttons;
    for (auto& b : barButtons)
        if (b && b->gameObject().ActiveSelf()) buttons.push_back(b.Get());
    const Vec2 button = BarButtonSize();
    const float step = button.x + kBarButtonGap;
    const int perRow = std::max(1, static_cast<int>((c.x - 2 * kMenuMargin + kBarButtonGap) / step));
    const int rows = std::max(1, (static_cast<int>(buttons.size()) + perRow - 1) / perRow);
    const float height = rows * (button.y + kBarButtonGap) - kBarButtonGap;
    const Vec2 barSize{std::min<float>(perRow, buttons.size()) * step - kBarButtonGap, height};
    if (bar->SizeDelta() != barSize || bar->AnchorMin() != Vec2(0.5f, 0))
        bar->Set({0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, kMenuMargin}, barSize);
    for (size_t i = 0; i < buttons.size(); ++i) {
        const int row = static_cast<int>(i) / perRow, column = static_cast<int>(i) % perRow;
        const int inRow = std::min(perRow, static_cast<int>(buttons.size()) - row * perRow);
        const float x = (column - (inRow - 1) * 0.5f) * step;
        const float y = -c.y / 2 + kMenuMargin + height - button.y / 2 - row * (button.y + kBarButtonGap);
        if (buttons[i]->SizeDelta() != button) buttons[i]->SetSizeDelta(button);
        PlaceOnCanvas(*buttons[i], {x, y});
    }
    return height;
}

void MenuLayout::Apply() {
    if (!canvas || !plate || !view || !bar) return;
    const Vec2 c = canvas->Size();
    m_laidOutFor = c;
    m_laidOutTextRoom = style::TextRoom(1);

    // The temple's name at the top.
    const Vec2 plateSize{std::min(TitlePlateSize().x, c.x - 2 * kMenuMargin), TitlePlateSize().y};
    plate->Set({0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -kMenuMargin}, plateSize);

    // The bar at the bottom, as many buttons a row as the width takes.
    const float barHeight = PlaceBar(c);

    // The pages between them, an arrow at each side.
    const float top = c.y - kMenuMargin - plateSize.y - kMenuGap;
    const float bottom = kMenuMargin + barHeight + kMenuGap;
    const float height = std::max(0.0f, top - bottom);
    const float middle = (top + bottom) / 2;
    view->Set({0, 0}, {1, 0}, {0, 0.5f}, {0, middle}, {0, height});
    const float arrowX = c.x / 2 - kMenuMargin - kPageArrowSize.x / 2;
    for (auto* arrow : {previous.Get(), next.Get()}) {
        if (!arrow) continue;
        arrow->SetSizeDelta(kPageArrowSize);
        PlaceOnCanvas(*arrow, {arrow == previous.Get() ? -arrowX : arrowX, middle - c.y / 2});
    }
    const Vec2 room{c.x - 2 * (kMenuMargin + kPageArrowSize.x + kMenuGap), height};
    const Grid wide = GridFor(4, room), tall = GridFor(2, room);
    const Grid grid = tall.scale > wide.scale ? tall : wide;

    m_slotsPlaced = 0;
    if (!pages) return;
    pages->SetPageWidth(c.x);
    engine::RectOf(pages->gameObject()).SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, height);
    for (auto* manager : pages->gameObject().GetComponentsInChildren<game::LevelButtonManager>()) {
        auto& page = engine::RectOf(manager->gameObject());
        page.SetSizeDelta({c.x, height});
        for (int i = 0; i < manager->transform().ChildCount(); ++i, ++m_slotsPlaced) {
            auto& slot = engine::RectOf(manager->transform().GetChild(i)->gameObject());
            const int row = i / grid.columns, column = i % grid.columns;
            const Vec2 at{c.x / 2 + (column - (grid.columns - 1) * 0.5f) * kLevelCell.x * grid.scale,
                          ((grid.rows - 1) * 0.5f - row) * kLevelCell.y * grid.scale};
            slot.SetAnchoredPosition(at);
            slot.transform().SetLocalScale({grid.scale, grid.scale, 1});
        }
    }
}

} // namespace scenes::menus
