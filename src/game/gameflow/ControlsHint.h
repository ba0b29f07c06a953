#pragma once
// The controls line: how to look around with the input in use (keys and mouse, a gamepad, a touch
// screen, the head-mounted viewer's gaze) and, where a click or a button starts the viewing, how
// to start. It follows the device the player used last, so a player who picks up a gamepad reads
// the gamepad's controls. The keys and buttons it names are the player's own bindings.
#include "engine/input/Input.h"
#include "game/foundation/Engine.h"

#include <string>
#include <vector>

namespace engine {
class Text;
class TextMesh;
} // namespace engine

namespace game {

class MessageDataTable;

class ControlsHint : public Component {
public:
    // Scene-configured: the texts it writes (the waiting place's walls, or a label on the screen).
    std::vector<Ref<engine::TextMesh>> m_texts;
    Ref<engine::Text> m_label;
    bool m_withStart = false; // also how to start a viewing (the waiting place)
    std::string m_separator = "\n";

    // The line for a device. In the viewer the head is the input whatever else is at hand; a click
    // or a button starts the viewing only where `clickStarts` (the desktop; elsewhere the gaze does,
    // as the waiting place's own message says). The look keys and the start button are named as
    // `bindings` has them.
    static std::string Line(const MessageDataTable& table, engine::InputDevice device, bool viewer, bool withStart,
                            bool clickStarts, const std::string& separator, const engine::Bindings& bindings);
    const std::string& Shown() const { return m_shown; }

protected:
    void Update() override;

private:
    std::string m_shown;
};

} // namespace game
