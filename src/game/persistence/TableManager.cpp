/*
 * Loads the text tables from the folder GameLanguage names at the time of the call, and drops them
 * again. The message and answer tables exist from construction on and are only emptied, so
 * references to them stay good; the other four are absent until their loader runs.
 */
#include "game/persistence/TableManager.h"

#include "engine/core/Log.h"
#include "game/persistence/GameLanguage.h"

namespace game {

TableManager::TableManager()
    : m_messageTable(std::make_shared<game::MessageDataTable>()), m_answerTextTable(std::make_shared<game::AnswerTextTable>()) {}

void TableManager::Load() {
    const std::string folder = GameLanguage::GetMessageTablePath();
    m_messageTable->Load(folder);
    m_answerTextTable->Load(folder);
    engine::Log::Info("Text tables of {}", folder);
}

void TableManager::LoadTutorial() {
    // The new table is filled before it replaces the old one, so if loading throws, the present
    // table stays in place.
    auto table = std::make_shared<game::TutorialTable>();
    table->Load(GameLanguage::GetMessageTablePath());
    m_tutorialTable = std::move(table);
}

void TableManager::LoadMenuText() {
    // Tables already present are emptied and refilled rather than replaced, so pointers from the
    // getters survive a repeated call.
    if (!m_menuTextTable) m_menuTextTable = std::make_shared<game::MenuTextTable>();
    if (!m_templeNameTable) m_templeNameTable = std::make_shared<game::TempleNameTable>();
    m_menuTextTable->Clear();
    m_templeNameTable->Clear();
    const std::string folder = GameLanguage::GetMessageTablePath();
    m_menuTextTable->Load(folder);
    m_templeNameTable->Load(folder);
}

void TableManager::LoadEditorText() {
    auto table = std::make_shared<game::EditorTextTable>();
    table->Load(GameLanguage::GetMessageTablePath());
    m_editorTextTable = std::move(table);
}

void TableManager::Clear() {
    m_messageTable->Clear();
    m_answerTextTable->Clear();
    ClearTutorial();
    ClearMenuTextTable();
    ClearTempleNameTable();
    ClearEditorText();
}

void TableManager::ClearTutorial() {
    if (m_tutorialTable) m_tutorialTable->Clear();
    m_tutorialTable.reset();
}

void TableManager::ClearMenuTextTable() {
    if (m_menuTextTable) m_menuTextTable->Clear();
    m_menuTextTable.reset();
}

void TableManager::ClearTempleNameTable() {
    if (m_templeNameTable) m_templeNameTable->Clear();
    m_templeNameTable.reset();
}

void TableManager::ClearEditorText() {
    m_editorTextTable.reset();
}

void TableManager::ClearMenuText() {
    ClearMenuTextTable();
    ClearTempleNameTable();
}

void TableManager::Reload() {
    // Noted before Clear, which resets these pointers. The optional tables come back as new
    // objects, so a pointer taken from a getter before Reload must be fetched again.
    const bool hadTutorial = static_cast<bool>(m_tutorialTable);
    const bool hadMenu = static_cast<bool>(m_menuTextTable);
    const bool hadEditor = static_cast<bool>(m_editorTextTable);
    Clear();
    Load();
    if (hadTutorial) LoadTutorial();
    if (hadMenu) LoadMenuText();
    if (hadEditor) LoadEditorText();
}

} // namespace game
