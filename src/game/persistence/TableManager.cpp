#include "game/persistence/TableManager.h"

namespace game {

void TableManager::Load() { ++m_loadCount; }
void TableManager::LoadTutorial() { m_hasTutorial = true; }
void TableManager::ClearTutorial() { m_hasTutorial = false; }
void TableManager::LoadMenuText() { ++m_menuLoadCount; }
void TableManager::Clear() { m_hasTutorial = false; }
void TableManager::Reload() {
    bool tutorial = m_hasTutorial;
    Clear();
    Load();
    if (tutorial) LoadTutorial();
}

} // namespace game
