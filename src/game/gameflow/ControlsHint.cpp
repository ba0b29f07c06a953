/*
 * Builds the controls line on each update from the last device used, the viewer flag and the
 * current bindings, and writes it to the text objects only when it has changed. Line joins rows of
 * the message table, and Filled puts the names of the bound keys or button into them.
 */
#include "game/gameflow/ControlsHint.h"

#include "engine/app/Device.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/Text.h"
#include "game/foundation/BindingLabels.h"
#include "game/persistence/MessageDataTable.h"
#include "game/persistence/TableManager.h"

namespace game {

using Row = MessageDataTable::MessageType;
using engine::InputDevice;

namespace {

using engine::Action;

// A table text with its {0} filled in.
std::string Filled(const std::string& text, const std::string& value) {
    // Replaces the first {0} only and skips its three characters: in "Look: {0}." it is found at 6
    // and the rest resumes at 9.
    const size_t at = text.find("{0}");
    return at == std::string::npos ? text : text.substr(0, at) + value + text.substr(at + 3);
}

// "Arrow keys" while the look keys are the four arrows, else the four keys as bound ("W/A/S/D").
std::string LookKeys(const MessageDataTable& table, const engine::Bindings& bindings) {
    using engine::Key;
    // Both arrays pair up by index, and this order is also the order of the names shown. One key
    // that differs from its arrow is enough to list all four by name.
    const Action order[] = {Action::LookUp, Action::LookLeft, Action::LookDown, Action::LookRight};
    const Key arrows[] = {Key::Up, Key::Left, Key::Down, Key::Right};
    std::string names;
    bool areArrows = true;
    for (size_t i = 0; i < 4; ++i) {
        areArrows = areArrows && bindings.KeyOf(order[i]) == arrows[i];
        names += (i ? "/" : "") + KeyLabel(bindings.KeyOf(order[i]));
    }
    return areArrows ? table.GetMessage(Row::ArrowKeys) : names;
}

} // namespace

std::string ControlsHint::Line(const MessageDataTable& table, InputDevice device, bool viewer, bool withStart,
                               bool clickStarts, const std::string& separator, const engine::Bindings& bindings) {
    if (viewer) return table.GetMessage(Row::LookViewer);
    switch (device) {
    case InputDevice::Touch: return table.GetMessage(Row::LookTouch);
    case InputDevice::Gamepad: {
        std::string line = table.GetMessage(Row::LookGamepad);
        const std::string start = PadLabel(bindings.PadOf(Action::Confirm));
        // With an empty button label the start part is left out, as it would name no button.
        if (withStart && clickStarts && !start.empty())
            line += separator + Filled(table.GetMessage(Row::StartGamepad), start);
        return line;
    }
    case InputDevice::KeyboardMouse: break;
    }
    std::string line = Filled(table.GetMessage(Row::LookKeyboardMouse), LookKeys(table, bindings));
    if (withStart && clickStarts) line += separator + table.GetMessage(Row::StartClick);
    return line;
}

void ControlsHint::Update() {
    TableManager* tables = TableManager::Instance();
    if (!tables) return;
    std::string line = Line(tables->MessageTable(), engine::Input::LastDevice(), engine::Input::HeadMountedViewer(),
                            m_withStart, engine::Device::IsAuthoringTool(), m_separator, engine::Input::CurrentBindings());
    // Comparing the finished text catches a change of device or binding alike. A text object added
    // later stays unwritten until the line next changes.
    if (line == m_shown) return;
    m_shown = std::move(line);
    for (auto& t : m_texts)
        if (t) t->SetText(m_shown);
    if (m_label) m_label->SetText(m_shown);
}

} // namespace game
