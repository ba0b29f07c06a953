#include "scenes/walk/CheckChoiceRow.h"

#include "engine/ui/Button.h"
#include "game/walk/CheckChoice.h"
#include "scenes/config/Walk.h"
#include "scenes/style/Style.h"

namespace scenes::walk {

void AddCheckChoiceRow(engine::SceneObject& panel, float y) {
    auto& choice = panel.AddComponent<game::CheckChoice>();
    engine::Text& label = style::StyledLabel(panel, "CheckLabel", "", {config::kCheckLabelX, y}, config::kCheckLabelSize,
                                             style::TextRole::Body);
    label.alignment = engine::TextAnchor::MiddleRight;
    style::SetTextSize(label, config::kCheckLabelFontSize); // as the window's other row labels
    choice.m_label = &label;
    const struct {
        const char* name;
        game::CheckMode check;
        float x;
        engine::Ref<engine::Button> game::CheckChoice::*slot;
    } buttons[] = {{"CheckTell", game::CheckMode::Tell, config::kCheckTellX, &game::CheckChoice::m_tell},
                   {"CheckWalk", game::CheckMode::Walk, config::kCheckWalkX, &game::CheckChoice::m_walk}};
    engine::Ref<game::CheckChoice> self = &choice;
    for (const auto& b : buttons) {
        engine::Button& button = style::Clicks(style::SandButton(panel, b.name, {b.x, y}, config::kCheckButtonSize));
        style::ButtonLabel(button, "", style::FontSize(style::TextRole::Button));
        choice.*(b.slot) = &button;
        const game::CheckMode check = b.check;
        button.onClick.AddListener([self, check] {
            if (self) self->Choose(check);
        });
    }
}

} // namespace scenes::walk
