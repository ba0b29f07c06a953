#pragma once
// The count of room shapes in the drawing (I, L, T, End), following every edit.
#include "game/foundation/Engine.h"

#include <string>

namespace engine {
class Text;
}

namespace game {

class UINodeManager;

class UIUsedTileText : public Component {
public:
    // Scene-configured: the grid it counts each frame.
    Ref<UINodeManager> m_nodeManager;

    void SetUsedTileText(const UINodeManager& nodeManager);
    static std::string CreateText(const UINodeManager& nodeManager);

protected:
    // After the lines of this frame's strokes and clicks are placed or removed.
    void LateUpdate() override {
        if (const UINodeManager* grid = m_nodeManager.Get()) SetUsedTileText(*grid);
    }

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
