#pragma once
// Owns the loaded text tables of the current language.
// (Skeleton: the tables themselves arrive with the text-table work.)
#include "game/foundation/Singleton.h"

namespace game {

class TableManager : public Singleton<TableManager> {
public:
    // Loads the message table of the current language.
    void Load();
    void LoadTutorial();
    void ClearTutorial();
    void LoadMenuText();
    void Clear();
    void Reload();

    // How often each was called (skeleton bookkeeping, replaced by the real tables).
    int m_loadCount = 0;
    int m_menuLoadCount = 0;
    bool m_hasTutorial = false;
};

} // namespace game
