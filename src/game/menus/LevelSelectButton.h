#pragma once
// A level button: the level's name, its viewpoint count and one icon per mode (a "not yet" picture
// where the level is not completed in that mode). A tap opens the mode window (one at a time); a
// drag that starts on the button scrolls the pages instead, and a short, steady one still taps.
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/foundation/SceneTypes.h"
#include "game/persistence/UIMainMenuText.h"

#include <memory>
#include <vector>

namespace engine {
class ScrollRect;
}

namespace game {

class HorizontalScrollSnap;
class LevelButtonManager;

class LevelSelectButton : public UIMainMenuText,
                          public engine::IBeginDragHandler,
                          public engine::IDragHandler,
                          public engine::IEndDragHandler,
                          public engine::IScrollHandler {
public:
    static constexpr float MIN_DRAG_DISTANCE_TO_SCROLL = 2.5f;

    // Scene-configured.
    Prefab m_windowTemplate;
    std::vector<std::shared_ptr<engine::UiSprite>> m_itemIcons;
    // The button's parts: one icon per mode (in mode order), the viewpoint count, the level's name.
    std::vector<Ref<engine::Image>> m_modeIcons;
    Ref<engine::Text> m_viewCountText;
    Ref<engine::Text> m_nameText;

    void Setup(int levelIndex, SceneObject* windowParent, LevelButtonManager* manager);
    void OnClick();
    void OnBeginDrag(engine::PointerEventData& e) override;
    void OnDrag(engine::PointerEventData& e) override;
    void OnEndDrag(engine::PointerEventData& e) override;
    void OnScroll(engine::PointerEventData&) override {}
    // After a language change: the level's name in the new language.
    void ReloadMessage() override;

    static std::string CreateLevelText(int level, MenuTextTable::MessageType messageType);
    static int getViewNumberByLevel(int level);
    void SetupIcons();
    void SetupText();
    void SetupViewNumber(int viewNumber);
    void SetWindowParent(SceneObject* windowParent) { m_windowParent = windowParent; }

    int Level() const { return m_level; }
    bool CanClick() const { return m_canClick; }
    float DragDistance() const { return m_dragDistance; }

protected:
    void Start() override;

private:
    void UpdateDragInfo(const engine::PointerEventData& e);
    template <class F> void Forward(F&& f);
    static void SetText(engine::Text* label, const std::string& text);

    int32_t m_level = 0;
    Ref<SceneObject> m_windowParent;
    float m_dragDistance = 0;
    Vec2 m_dragStartDelta{0, 0};
    Ref<engine::ScrollRect> m_scrollRect;
    Ref<HorizontalScrollSnap> m_scrollSnap;
    Ref<LevelButtonManager> m_manager;
    bool m_canClick = true;
    bool m_isDragged = false;
};

} // namespace game
