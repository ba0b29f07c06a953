#pragma once
// The count of room shapes in the drawing (I, L, T, End), shown after a save and after a load.
#include "game/foundation/Engine.h"

#include <string>

namespace engine {
class Text;
}

namespace game {

class UINodeManager;

class UIUsedTileText : public Component {
public:
    void SetUsedTileText(const UINodeManager& nodeManager);
    static std::string CreateText(const UINodeManager& nodeManager);

private:
    Ref<engine::Text> m_text;
};

// A window that shows one message; hidden when the editor starts and by its close button.
class UIMessageWindow : public Component {
public:
    void ShowMessage(const std::string& message);
    const std::string& Message() const { return m_message; }

protected:
    void Start() override;

private:
    engine::Text* Text();
    Ref<engine::Text> m_text;
    std::string m_message;
};

class UICloseWindowButton : public Component {
public:
    // Scene-configured: what the button hides.
    Ref<SceneObject> m_target;
    void OnClick() {
        if (SceneObject* t = m_target.Get()) t->SetActive(false);
    }
};

} // namespace game
