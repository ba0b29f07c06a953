#pragma once
// The level-select strip: one page of eight level buttons per temple, side by side, moved page by
// page by the page-snapping control among its parents. It opens on the page of the level last
// chosen, and each page change cross-fades the background, shows the temple's name over its title
// picture and the arrows toward further pages.
#include "engine/ui/Image.h"
#include "game/foundation/Engine.h"
#include "game/foundation/Tweener.h"
#include "game/menus/LevelButtonManager.h"

#include <memory>
#include <vector>

namespace engine {
class RectTransform;
}

namespace game {

class HorizontalScrollSnap;
class MainMenuBackground;
class UITempleNameText;

class LevelButtonRoot : public Component {
public:
    enum class States : int32_t { SetupPosition = 0, SetupScroll = 1, Max = 2 };

    // Scene-configured.
    Ref<SceneObject> m_leftArrow, m_rightArrow;
    Ref<MainMenuBackground> m_background;
    Ref<UITempleNameText> m_titleText;
    Ref<engine::Image> m_titleBackground;
    std::vector<std::shared_ptr<engine::UiSprite>> m_titleBackgroundsSprites;
    float m_moveDuration = 1;
    LevelButtonManager::ReferenceData m_referenceData;
    Prefab m_buttonManagerTemplate;
    float m_pageWidth = 1280;

    int CurrentPage() const { return m_currentPage; }
    int LastPage() const { return m_pageCount - 1; }
    States State() const { return m_state; }

    void OnPageChange();
    void ChangePage(int amountToAdd);
    void MovePage(int amountToAdd);
    void NextPage() {}
    void PreviousPage() {}
    static int GetStartPageNumber();
    void ChangeMultiplePages(int pageNumber);
    std::shared_ptr<engine::UiSprite> GetBackgroundSprite() const;
    int GetTitleMessageType() const { return m_currentPage + 5; }
    void SetArrowVisibility();
    void CalculateWidth();
    void SetupStartPosition();
    void CreatePages();
    void SetupScrollRect();
    // The pages take a new width (the view's, on a resized window): the strip and its pages are
    // placed again and the page in view stays in view.
    void SetPageWidth(float width);

protected:
    void Start() override;
    void Update() override;

private:
    engine::RectTransform* m_transform = nullptr;
    Vec3 m_startPosition{0, 0, 0};
    int32_t m_currentPage = 0;
    int32_t m_pageCount = 1;
    float m_width = 0;
    Tweener<Vec3> m_moveTweener = MakeVector3Tweener();
    Ref<HorizontalScrollSnap> m_horizontalScroll;
    States m_state = States::SetupPosition;
};

} // namespace game
