#pragma once
// One text of a table row: the record type of the menu and temple-name tables.
#include <string>

namespace game {

class BaseTextData {
public:
    virtual ~BaseTextData() = default;

    const std::string& Message() const { return m_message; }
    void SetMessage(std::string message) { m_message = std::move(message); }
    // Stores the row's text (derived records may keep more of it).
    virtual void Setup(const std::string& message) { m_message = message; }

private:
    std::string m_message;
};

} // namespace game
