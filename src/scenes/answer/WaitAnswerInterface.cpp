// The wait-for-answer interface: every viewpoint has been seen, and a night panel asks the player to
// recall the route before a sand button shows it.
#include "art/Palette.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/gameflow/WaitAnswerButton.h"
#include "game/persistence/TableManager.h"
#include "scenes/answer/AnswerTemplates.h"
#include "scenes/config/Answer.h"
#include "scenes/style/FitWithin.h"
#include "scenes/style/ShrinkToFit.h"
#include "scenes/style/Style.h"

namespace scenes::answer {

// Returns a prefab whose builder makes a canvas holding one centred panel, with a heading at the
// top, a message in the middle and a button at the bottom. The same padding and the heading and
// button sizes place all three, so changing one of these values moves the message's edges too. A
// click on the button goes to the game's handler component.
engine::Prefab WaitAnswerInterface() {
    return engine::Prefab("WaitAnswerUI", [](engine::Transform* parent) {
        using Message = game::MessageDataTable::MessageType;
        using style::TextRole;
        // Looked up inside the builder, so the texts are those the table gives when the panel is
        // built, not when the prefab is made.
        const game::MessageDataTable& messages = game::TableManager::Instance()->MessageTable();
        engine::World& w = engine::World::Current();
        engine::SceneObject* root = w.CreateObject("WaitAnswerUI", parent);
        root->AddComponent<engine::Canvas>().sortingOrder = config::kWaitAnswerCanvasOrder;
        // The panel is as wide as the screen allows up to its own width, centred, and as tall as its
        // texts and the button need.
        engine::Image& panel = style::NightPanel(*root, "Panel", {0, 0}, {0, 0});
        engine::RectOf(panel.gameObject()).Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, config::kWaitAnswerPanelSize);
        panel.gameObject().AddComponent<style::FitWithin>().m_margin = config::kWaitAnswerPanelMargin;
        const float pad = config::kWaitAnswerPadding;
        engine::Text& heading = style::StyledLabel(panel.gameObject(), "Heading", messages.GetMessage(Message::WaitAnswer), {0, 0},
                                                   {0, 0}, TextRole::Heading);
        // Anchored to both top corners, so the width is relative to the panel: 820 wide with 28 of
        // padding each side leaves 764.
        engine::RectOf(heading.gameObject()).Set({0, 1}, {1, 1}, {0.5f, 1}, {0, -pad}, {-2 * pad, config::kWaitAnswerHeadingHeight});
        heading.color = art::palette::MenuGold;
        heading.gameObject().AddComponent<style::ShrinkToFit>();
        engine::Text& body = style::StyledLabel(panel.gameObject(), "Message", messages.GetMessage(Message::WaitAnswer2), {0, 0},
                                                {0, 0}, TextRole::Body);
        // The lower inset is padding, button and padding again (28 + 84 + 28 = 140); the upper is
        // padding and heading (28 + 160 = 188). A panel 440 high leaves the message 112.
        engine::RectOf(body.gameObject()).Stretch({pad, 2 * pad + config::kWaitAnswerButtonSize.y},
                                                  {pad, pad + config::kWaitAnswerHeadingHeight});
        body.gameObject().AddComponent<style::ShrinkToFit>();
        engine::Button& button = style::SandButton(panel.gameObject(), "WaitAnswerButton", {0, 0}, config::kWaitAnswerButtonSize);
        engine::RectOf(button.gameObject()).Set({0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, pad}, config::kWaitAnswerButtonSize);
        auto& handler = button.gameObject().AddComponent<game::WaitAnswerButton>();
        // The lambda holds the handler by reference, so the listener is tied to that component's
        // lifetime.
        button.onClick.AddListener(engine::WhileAlive(handler, [&handler] { handler.OnClick(); }));
        style::ButtonLabel(button, messages.GetMessage(Message::StartAnswer), style::FontSize(TextRole::Button));
        return root;
    });
}

} // namespace scenes::answer
