/*
 * Holds one text string, replaced through Setup or SetMessage and read back by reference through
 * Message.
 */
#pragma once
// One in-game message.
#include <string>

namespace game {

class MessageData {
public:
    const std::string& Message() const { return m_message; }
    void SetMessage(std::string message) { m_message = std::move(message); }
    void Setup(const std::string& message) { m_message = message; }

private:
    std::string m_message;
};

} // namespace game
