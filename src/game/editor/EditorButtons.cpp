/*
 * Handles the clicks that overwrite, empty, play or leave the editor's drawing. The grid supplies
 * the map rows, while the converter holds the drawing's name and the name of the file it was
 * loaded from. Playing first passes CheckPlayable, which applies the drawing's rules and then the
 * map table's. Both playing and going back put the drawing into the local data's EditorDrawing
 * before they change the scene.
 */
#include "game/editor/EditorButtons.h"

#include "game/editor/EditorMapFiles.h"
#include "game/editor/EditorTexts.h"
#include "game/editor/UIEditorErrorChecker.h"
#include "game/editor/UINodeConverter.h"
#include "game/editor/UINodeManager.h"
#include "game/gameflow/LevelRequest.h"
#include "game/gameflow/SceneFlow.h"
#include "game/persistence/GameData.h"
#include "game/persistence/SoundManager.h"

namespace game {

void UIUpdateButton::OnClick() {
    UINodeConverter* converter = m_nodeConverter.Get();
    if (!converter) return;
    // After a clear LoadedFileName is empty, and an empty drawing name would compare equal to it.
    // The emptiness test below keeps that from counting as a loaded map.
    const std::string& name = converter->DrawingName();
    // A name with the default in it (as the samples' are), or the file the drawing was loaded from.
    const bool isLoaded = !name.empty() && (name.find(converter->DefaultFileName) != std::string::npos ||
                                            name == converter->LoadedFileName);
    if (isLoaded) {
        converter->UpdateLoadedFile(name);
        return;
    }
    Log::Info("Nothing to overwrite: no map is loaded");
    converter->ShowMessage(editor_text::Get(editor_text::Row::LoadFirst));
}

void UIClearButton::OnClick() {
    if (UINodeManager* grid = m_nodeManager.Get()) grid->ClearData();
    if (UINodeConverter* converter = m_nodeConverter.Get()) {
        converter->SetDrawingName({});
        // Without a loaded name the next play goes out under the name "Drawing".
        converter->LoadedFileName.clear();
    }
}

std::string UIPlayButton::CheckPlayable() const {
    const UINodeManager* grid = m_nodeManager.Get();
    if (!grid) return editor_text::Get(editor_text::Row::NotPlayable);
    std::string message;
    UIEditorErrorChecker checker(*grid);
    // These rules come first and end the check when one is broken, so the table is built and
    // validated only for a drawing that passes them.
    if (checker.CheckAllErrors(message)) return message;
    // The drawing's own rules pass; the map's too (a route from start to goal, no marks on empty cells)?
    CSVReader table("//");
    table.SetData(grid->ConvertToData());
    if (const std::string problem = editor_text::Problems(table); !problem.empty())
        return editor_text::Get(editor_text::Row::NotPlayable) + "\n" + problem;
    return {};
}

// The drawing as the editor shows it again: its rows and its name (empty: none).
static MapTable KeptDrawing(const UINodeManager& grid, const UINodeConverter* converter) {
    return {converter ? converter->DrawingName() : std::string(), grid.ConvertToData()};
}

void UIBackButton::OnClick() {
    LocalData* local = GameData::CurrentLocalData();
    // No check is run here, so a half-finished drawing is kept as well.
    if (local && m_nodeManager) local->EditorDrawing = KeptDrawing(*m_nodeManager, m_nodeConverter.Get());
    SoundManager::OnButtonClick();
    SceneFlow::ChangeScene(m_sceneToLoad);
}

void UIPlayButton::OnClick() {
    // A missing grid also gives a problem, so m_nodeManager can be dereferenced once this test is
    // passed.
    if (const std::string problem = CheckPlayable(); !problem.empty()) {
        Log::Info("The drawing is not played: {}", problem);
        if (UINodeConverter* converter = m_nodeConverter.Get()) converter->ShowMessage(problem);
        return;
    }
    LocalData* local = GameData::CurrentLocalData();
    if (!local) return;
    MapTable drawing = KeptDrawing(*m_nodeManager, m_nodeConverter.Get());
    // The level goes by the file's name, so a map loaded from Maze3 plays as "Maze3".
    // EditorDrawing keeps the drawing's own name instead.
    const std::string loaded = m_nodeConverter ? m_nodeConverter->LoadedFileName : std::string();
    StartLevel(*local, {.level = m_playLevel,
                        .mode = GameDefine::GameMode::Normal,
                        .map = {loaded.empty() ? std::string("Drawing") : loaded, drawing.Rows},
                        .returnScene = m_returnScene});
    // Moved only now, because the request above still needed the rows.
    local->EditorDrawing = std::move(drawing);
    Log::Info("Playing the drawing {}", local->PlayMap.Name);
    SceneFlow::ChangeScene(SceneTypes::Game);
}

} // namespace game
