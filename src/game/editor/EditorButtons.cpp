#include "game/editor/EditorButtons.h"

#include "engine/ui/Text.h"
#include "game/editor/EditorMapFiles.h"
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
    const std::string label = m_fileText ? m_fileText->text() : std::string();
    // A name with the default in it (as the samples' are), or the file the drawing was loaded from.
    const bool isLoaded = label.find(converter->DefaultFileName) != std::string::npos ||
                          (!label.empty() && label == converter->LoadedFileName);
    if (isLoaded) {
        converter->UpdateLoadedFile(label);
        return;
    }
    const std::string message = "File is NOT selected!\nFile Name = " + label;
    Log::Info("{}", message);
    converter->ShowMessage(message);
}

void UIClearButton::OnClick() {
    if (UINodeManager* grid = m_nodeManager.Get()) grid->ClearData();
    if (engine::Text* label = m_fileNameText.Get()) label->SetText(m_noFileText);
    if (UINodeConverter* converter = m_nodeConverter.Get()) converter->LoadedFileName.clear();
}

std::string UIPlayButton::CheckPlayable() const {
    const UINodeManager* grid = m_nodeManager.Get();
    if (!grid) return "There is no grid.";
    std::string message;
    UIEditorErrorChecker checker(*grid);
    if (checker.CheckAllErrors(message)) return message;
    // The drawing's own rules pass; the map's too (a route from start to goal, no marks on empty cells)?
    CSVReader table("//");
    table.SetData(grid->ConvertToData());
    if (const std::string problem = EditorMapFiles::ProblemOf(table); !problem.empty())
        return "This maze cannot be played:\n" + problem;
    return {};
}

// The drawing as the editor shows it again: its rows and its file label.
static MapTable KeptDrawing(const UINodeManager& grid, const engine::Text* label) {
    return {label ? label->text() : std::string(), grid.ConvertToData()};
}

void UIBackButton::OnClick() {
    LocalData* local = GameData::CurrentLocalData();
    if (local && m_nodeManager) local->EditorDrawing = KeptDrawing(*m_nodeManager, m_fileNameText.Get());
    SoundManager::OnButtonClick();
    SceneFlow::ChangeScene(m_sceneToLoad);
}

void UIPlayButton::OnClick() {
    if (const std::string problem = CheckPlayable(); !problem.empty()) {
        Log::Info("The drawing is not played: {}", problem);
        if (UINodeConverter* converter = m_nodeConverter.Get()) converter->ShowMessage(problem);
        return;
    }
    LocalData* local = GameData::CurrentLocalData();
    if (!local) return;
    MapTable drawing = KeptDrawing(*m_nodeManager, m_fileNameText.Get());
    const std::string loaded = m_nodeConverter ? m_nodeConverter->LoadedFileName : std::string();
    StartLevel(*local, {.level = m_playLevel,
                        .mode = GameDefine::GameMode::Normal,
                        .map = {loaded.empty() ? std::string("Drawing") : loaded, drawing.Rows},
                        .returnScene = m_returnScene});
    local->EditorDrawing = std::move(drawing);
    Log::Info("Playing the drawing {}", local->PlayMap.Name);
    SceneFlow::ChangeScene(SceneTypes::Game);
}

} // namespace game
