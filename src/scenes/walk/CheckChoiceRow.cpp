/*
 * Builds the label and the two choice buttons, and joins them to a CheckChoice component on the
 * panel. A press goes to the component's Choose, while the chosen look is read from the current
 * LocalData, so the buttons hold no state of their own.
 */
#include "scenes/walk/CheckChoiceRow.h"

#include "engine/ui/Button.h"
#include "game/foundation/LocalData.h"
#include "game/persistence/GameData.h"
#include "game/walk/CheckChoice.h"
#include "scenes/config/Walk.h"
#include "scenes/style/Style.h"

namespace scenes::walk {

void AddCheckChoiceRow(engine::SceneObject& panel, const CheckRowPlaces& at) {
    auto& choice = panel.AddComponent<game::CheckChoice>();
    engine::Text& label = style::StyledLabel(panel, "CheckLabel", "", {at.labelX, at.y},
                                             {at.labelWidth, config::kCheckLabelHeight}, style::TextRole::Body);
    label.alignment = engine::TextAnchor::MiddleRight;
    style::SetTextSize(label, config::kCheckLabelFontSize); // as the window's other row labels
    choice.m_label = &label;
    const struct {
        const char* name;
        game::CheckMode check;
        float x;
        // A pointer to member tells the loop which of the component's fields receives the button.
        engine::Ref<engine::Button> game::CheckChoice::*slot;
    } buttons[] = {{"CheckTell", game::CheckMode::Tell, at.tellX, &game::CheckChoice::m_tell},
                   {"CheckWalk", game::CheckMode::Walk, at.walkX, &game::CheckChoice::m_walk}};
    engine::Ref<game::CheckChoice> self = &choice;
    for (const auto& b : buttons) {
        // Copied, because both lambdas below outlive the local table.
        const game::CheckMode check = b.check;
        engine::Button& button = style::Clicks(style::ChoiceButton(
            panel, b.name, {b.x, at.y}, config::kCheckButtonSize, "", style::FontSize(style::TextRole::Button),
            [check](const engine::Button&) {
                // Without local data neither button shows as chosen.
                const game::LocalData* local = game::GameData::CurrentLocalData();
                return local && local->Check == check;
            }));
        choice.*(b.slot) = &button;
        button.onClick.AddListener([self, check] {
            // The reference is tested at the press, as the component may be gone by then.
            if (self) self->Choose(check);
        });
    }
}

} // namespace scenes::walk
