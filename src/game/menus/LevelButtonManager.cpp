/*
 * Puts a button in each slot at start, numbered from 1 within its page; SetupReference must have
 * run by then, because the window parent is passed on here.
 */
#include "game/menus/LevelButtonManager.h"

#include "game/foundation/TransformExtension.h"
#include "game/menus/LevelSelectButton.h"

namespace game {

void LevelButtonManager::Start() {
    const int slots = transform().ChildCount();
    for (int i = 0; i < slots; ++i) {
        SceneObject* button = World::Current().Instantiate(m_buttonTemplate, transform().GetChild(i));
        if (!button) continue;
        TransformExtension::ResetLocal(button->transform());
        if (auto* b = button->GetComponent<LevelSelectButton>()) b->Setup(i + 1, m_windowParent.Get(), this);
    }
}

} // namespace game
