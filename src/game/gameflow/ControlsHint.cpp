#include "game/gameflow/ControlsHint.h"

#include "engine/app/Device.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/Text.h"
#include "game/persistence/MessageDataTable.h"
#include "game/persistence/TableManager.h"

namespace game {

using Row = MessageDataTable::MessageType;
using engine::InputDevice;

std::string ControlsHint::Line(const MessageDataTable& table, InputDevice device, bool viewer, bool withStart,
                               bool clickStarts, const std::string& separator) {
    if (viewer) return table.GetMessage(Row::LookViewer);
    switch (device) {
    case InputDevice::Touch: return table.GetMessage(Row::LookTouch);
    case InputDevice::Gamepad: {
        std::string line = table.GetMessage(Row::LookGamepad);
        if (withStart && clickStarts) line += separator + table.GetMessage(Row::StartGamepad);
        return line;
    }
    case InputDevice::KeyboardMouse: break;
    }
    std::string line = table.GetMessage(Row::LookKeyboardMouse);
    if (withStart && clickStarts) line += separator + table.GetMessage(Row::StartClick);
    return line;
}

void ControlsHint::Update() {
    TableManager* tables = TableManager::Instance();
    if (!tables) return;
    std::string line = Line(tables->MessageTable(), engine::Input::LastDevice(), engine::Input::HeadMountedViewer(),
                            m_withStart, engine::Device::IsAuthoringTool(), m_separator);
    if (line == m_shown) return;
    m_shown = std::move(line);
    for (auto& t : m_texts)
        if (t) t->SetText(m_shown);
    if (m_label) m_label->SetText(m_shown);
}

} // namespace game
