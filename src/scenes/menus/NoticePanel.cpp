#include "scenes/menus/NoticePanel.h"

#include "art/Palette.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/menus/NoticeBoard.h"
#include "scenes/config/Menus.h"
#include "scenes/style/Style.h"

namespace scenes::menus {

using namespace style;
namespace {

using Row = game::MessageDataTable::MessageType;

// A night panel at the top of the screen: the headline in gold, the reason below it in sand, and
// the close button in its corner. The rows are the board's to set.
engine::Prefab NoticePanelTemplate() {
    return engine::Prefab("NoticePanel", [](engine::Transform* parent) {
        engine::SceneObject* root = engine::World::Current().CreateObject("Notice", parent);
        engine::RectOf(*root).Stretch();
        const Vec2 size = config::kNoticeSize;
        engine::Image& panel = NightPanel(*root, "NoticePanel", {0, 0}, size);
        engine::RectOf(panel.gameObject()).Set({0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -config::kNoticeMargin}, size);
        // Only its own button takes a press: the scene under it (a window's corner button, say)
        // stays in reach while the notice is shown.
        panel.raycastTarget = false;
        const float textWidth = size.x - 2 * 76;
        auto& parts = root->AddComponent<game::NoticePanelParts>();
        parts.m_back = &panel.gameObject();
        parts.m_headline = &MessageText(panel.gameObject(), "Headline", Row::NoticeResultNotSaved, {0, 22}, {textWidth, 104}, 28,
                                        art::palette::MenuGold)
                                .gameObject();
        parts.m_reason = &MessageText(panel.gameObject(), "Reason", Row::ReasonDiscFull, {0, -52}, {textWidth, 40}, 24,
                                      art::palette::Sand)
                              .gameObject();
        engine::Button& close = Clicks(SandButton(panel.gameObject(), "NoticeCloseButton", {0, 0}, {52, 52}));
        parts.m_closeButton = &close;
        // Held in the top-right corner, however tall the panel is made.
        engine::RectOf(close.gameObject()).Set({1, 1}, {1, 1}, {0.5f, 0.5f}, {-34, -34}, {52, 52});
        ButtonLabel(close, "\u00D7", 40);
        return root;
    });
}

} // namespace

void BuildNoticeBoard(engine::World& world) {
    engine::SceneObject* canvas = world.CreateObject("Notices");
    canvas->AddComponent<engine::Canvas>().sortingOrder = config::kNoticeCanvasOrder;
    auto& board = canvas->AddComponent<game::NoticeBoard>(); // keeps its object across scene changes
    board.m_panelTemplate = NoticePanelTemplate();
    board.m_showSeconds = config::kNoticeSeconds;
}

} // namespace scenes::menus
