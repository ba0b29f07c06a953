/*
 * Saves the drawn grid as a map file and then brings the rest of the editor up to date.
 * ConvertNodes uses m_fileName as it stands and UpdateLoadedFile sets it; both choose the
 * overwrite flag and meet in CheckAndSave. There the drawing is checked, converted once and handed
 * to CreateOutput, and the preview, tile text, file list and status follow only if nothing was
 * thrown. LoadedFileName remembers which file the drawing belongs to and so decides whether a
 * replaced file is backed up.
 */
#include "game/editor/UINodeConverter.h"

#include "engine/app/Device.h"
#include "engine/core/LocalTime.h"
#include "engine/ui/Text.h"
#include "game/editor/EditorMapFiles.h"
#include "game/editor/EditorTexts.h"
#include "game/editor/UIEditorErrorChecker.h"
#include "game/editor/UIFileListContent.h"
#include "game/editor/UINodeManager.h"
#include "game/editor/UIUsedTileText.h"
#include "game/persistence/CSVWriter.h"

#include <filesystem>

namespace game {

namespace fs = std::filesystem;

void UINodeConverter::ConvertNodes() {
    Log::Info("Start Convert");
    m_isOverWrite = false;
    CheckAndSave();
}

void UINodeConverter::UpdateLoadedFile(const std::string& fileName) {
    Log::Info("Start Update");
    m_fileName = fileName;
    m_isOverWrite = true;
    CheckAndSave();
}

void UINodeConverter::ShowMessage(const std::string& message) {
    if (UIMessageWindow* window = m_messageWindow.Get()) window->ShowMessage(message);
}

void UINodeConverter::SetDrawingName(const std::string& name) {
    m_drawingName = name;
    if (engine::Text* label = m_fileNameText.Get())
        label->SetText(name.empty() ? editor_text::Get(editor_text::Row::NoMap) : name);
}

void UINodeConverter::ShowStatus(const std::string& text) {
    if (engine::Text* t = m_statusText.Get()) t->SetText(text);
}

bool UINodeConverter::CheckAndSave() {
    UINodeManager* grid = m_nodeManager.Get();
    if (!grid) return false;
    std::string message;
    UIEditorErrorChecker checker(*grid);
    const bool hasErrors = checker.CheckAllErrors(message);
    // Released before the result is looked at, so it happens whether or not errors were found.
    checker.Release();
    if (hasErrors) {
        m_isOverWrite = false;
        ShowMessage(message);
        return false;
    }
    // One table serves both the file and the preview, so the two show the same drawing.
    const StringTable data = grid->ConvertToData();
    try {
        CreateOutput(data);
    } catch (const std::exception& e) {
        m_isOverWrite = false;
        Log::Error("Saving {} failed: {}", m_fileName, e.what());
        ShowMessage(editor_text::Format(editor_text::Row::SaveFailed, {m_fileName}) + "\n" + e.what());
        return false;
    }
    GenerateMap(data);
    if (UIUsedTileText* tiles = m_tileText.Get()) tiles->SetUsedTileText(*grid);
    // From now on the drawing belongs to this file, so a second plain save under the same name
    // makes no backup. A failed save returns earlier and leaves the former name in place.
    LoadedFileName = m_fileName;
    SetDrawingName(m_fileName);
    if (UIFileListContent* list = m_fileList.Get()) list->Refresh();
    // CreateOutput empties m_lastBackup at its start, so text in it means that this very save made
    // a backup.
    ShowStatus(m_lastBackup.empty()
                   ? editor_text::Format(editor_text::Row::Saved, {m_fileName})
                   : editor_text::Format(editor_text::Row::SavedWithBackup, {m_fileName, m_lastBackup}));
    return true;
}

// The table goes to the user's map folder. A file it replaces is kept first as a dated backup when
// the replacement is an overwrite, or when that file is not the one the drawing came from, so no
// drawing is ever lost. Backups never replace each other.
void UINodeConverter::CreateOutput(const StringTable& data) {
    m_lastBackup.clear();
    // The flag counts for one save. It is copied and cleared at once, so that neither an early
    // return nor an exception below carries it into the next save.
    const bool overwrite = m_isOverWrite;
    m_isOverWrite = false;
    if (!engine::Device::IsAuthoringTool()) return;
    // The name is checked before a folder is created or a path is built from it.
    if (!EditorMapFiles::IsValidName(m_fileName))
        throw std::runtime_error("\"" + m_fileName + "\" is not a map name");
    fs::create_directories(EditorMapFiles::UserFolder());
    // With map A loaded, a plain save as A makes no backup, a plain save as B first keeps an
    // existing B, and an update of A keeps the old A. An empty result from BackUp leaves the
    // status without a backup name.
    if (overwrite || m_fileName != LoadedFileName)
        if (auto backup = EditorMapFiles::BackUp(m_fileName, CreateDateString())) {
            m_lastBackup = (fs::path(EditorMapFiles::BACKUP_FOLDER) / backup->filename()).string();
            Log::Info("backup path = {}", backup->string());
        }
    Save(data);
}

void UINodeConverter::Save(const StringTable& data) {
    CSVWriter writer(CreateSaveFileName());
    for (const auto& row : data) {
        for (const auto& cell : row)
            writer.AddData(cell, false);
        writer.AddData("", true);
    }
    writer.Save();
    Log::Info("Finished Saving!!");
}

std::string UINodeConverter::CreateSaveFileName() const {
    Log::Info("Current Path = {}", EditorMapFiles::UserFolder().string());
    const std::string path = EditorMapFiles::UserPath(m_fileName).string();
    Log::Info("save path = {}", path);
    return path;
}

// Year first and fixed-width fields make these strings sort in time order.
std::string UINodeConverter::CreateDateString() { return engine::FormatLocalTimeNow("%Y%m%d_%H%M%S"); }

} // namespace game
