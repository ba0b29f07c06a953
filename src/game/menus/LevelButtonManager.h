#pragma once
// One page of the level select: a level button in each of its slots (eight in the template).
#include "game/foundation/Engine.h"

namespace game {

class UIFader;

class LevelButtonManager : public Component {
public:
    struct ReferenceData {
        Ref<UIFader> Fader;
        Ref<SceneObject> WindowParent;
    };

    // Scene-configured.
    Prefab m_buttonTemplate;
    Ref<UIFader> Fader;

    int PageNumber() const { return m_pageNumber; }
    void SetPageNumber(int value) { m_pageNumber = value; }
    // The number of levels before this page.
    int IndexToAdd() const { return m_pageNumber * transform().ChildCount(); }
    void SetupReference(const ReferenceData& data) {
        Fader = data.Fader;
        m_windowParent = data.WindowParent;
    }
    SceneObject* WindowParent() const { return m_windowParent.Get(); }

protected:
    void Start() override;

private:
    Ref<SceneObject> m_windowParent;
    int32_t m_pageNumber = 0;
};

} // namespace game
