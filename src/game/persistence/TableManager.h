#pragma once
// Owns the loaded text tables of the current language (LocalData.Language): the in-game messages
// for the whole run, the answer screen's texts for the whole run, the menu texts and temple names
// while the menus need them, the tutorial texts while the tutorial runs, the editor's texts while
// the editor runs. A table that is not loaded is absent (nullptr).
#include "game/foundation/Singleton.h"
#include "game/persistence/AnswerTextTable.h"
#include "game/persistence/EditorTextTable.h"
#include "game/persistence/MenuTextTable.h"
#include "game/persistence/MessageDataTable.h"
#include "game/persistence/TempleNameTable.h"
#include "game/persistence/TutorialTable.h"

#include <memory>

namespace game {

class TableManager : public Singleton<TableManager> {
public:
    TableManager();

    game::MessageDataTable& MessageTable() { return *m_messageTable; }
    // The answer screen's texts, loaded with the messages.
    game::AnswerTextTable& AnswerText() { return *m_answerTextTable; }
    game::TutorialTable* TutorialTable() const { return m_tutorialTable.get(); }
    game::MenuTextTable* MenuTextTable() const { return m_menuTextTable.get(); }
    game::TempleNameTable* TempleNameTable() const { return m_templeNameTable.get(); }
    game::EditorTextTable* EditorTextTable() const { return m_editorTextTable.get(); }

    // Loads the message table and the answer screen's texts of the current language.
    void Load();
    // A fresh tutorial table of the current language.
    void LoadTutorial();
    // The menu texts and temple names of the current language (made if absent).
    void LoadMenuText();
    // A fresh editor text table of the current language.
    void LoadEditorText();

    // Empties the message and answer tables and drops the others.
    void Clear();
    void ClearTutorial();
    void ClearMenuTextTable();
    void ClearTempleNameTable();
    void ClearEditorText();
    // Drops the menu texts and the temple names.
    void ClearMenuText();

    // After a language change: reloads the message table and whichever of the tutorial, menu and
    // editor tables were loaded (the temple names follow the menu texts).
    void Reload();

private:
    std::shared_ptr<game::MessageDataTable> m_messageTable;
    std::shared_ptr<game::AnswerTextTable> m_answerTextTable;
    std::shared_ptr<game::TutorialTable> m_tutorialTable;
    std::shared_ptr<game::MenuTextTable> m_menuTextTable;
    std::shared_ptr<game::TempleNameTable> m_templeNameTable;
    std::shared_ptr<game::EditorTextTable> m_editorTextTable;
};

} // namespace game
