#pragma once
// The settings window's "Check my route": Tell or Walk. The current choice is shown chosen (its
// button's own look); a press keeps the choice in Settings.csv. The labels follow the
// language while the window is open.
#include "game/foundation/CheckMode.h"
#include "game/foundation/Engine.h"

#include <string>

namespace engine {
class Button;
class Text;
} // namespace engine

namespace game {

class CheckChoice : public Component {
public:
    // Scene-configured.
    Ref<engine::Button> m_tell;
    Ref<engine::Button> m_walk;
    Ref<engine::Text> m_label;

    void Choose(CheckMode check);

protected:
    void Update() override;

private:
    std::string m_language; // the text folder the labels were written from
};

} // namespace game
