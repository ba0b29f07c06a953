#pragma once
// A label showing a row of the walk's texts, read again whenever the language changed (the menus'
// bar button, the Progress window's headings).
#include "game/foundation/Engine.h"
#include "game/walk/WalkTextTable.h"

#include <string>

namespace game {

class WalkTableText : public Component {
public:
    WalkTextTable::Row m_row = WalkTextTable::Row::Progress; // scene-configured
    std::string m_suffix;                                     // after the row's text

    void SetSuffix(std::string suffix) {
        m_suffix = std::move(suffix);
        m_language.clear(); // shown again at the next update
    }

protected:
    void Start() override { Update(); }
    void Update() override;

private:
    std::string m_language;
};

} // namespace game
