/*
 * Brings a map table into the grid by two routes, a click on the load button and the return from a
 * played level, which meet in LoadTable. ReserveLoad keeps the table as a member, Update counts
 * frames until Load consumes it, and the finished grid is then read back for the preview and the
 * tile text. Exceptions from reading and from writing are caught separately and shown as messages.
 */
#include "game/editor/UIFileLoadButton.h"

#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "game/editor/EditorMapFiles.h"
#include "game/editor/UIEditorFileLoader.h"
#include "game/editor/UIFileListContent.h"
#include "game/editor/UINodeConverter.h"
#include "game/editor/UINodeManager.h"
#include "game/editor/UIUsedTileText.h"
#include "game/foundation/LocalData.h"
#include "game/maze/MapData.h"
#include "game/persistence/GameData.h"

namespace game {

// A level started from the editor comes back here: the drawing it played is shown again.
void UIFileLoadButton::Start() {
    LocalData* local = GameData::CurrentLocalData();
    if (!local || !local->EditorDrawing.IsSet()) return;
    CSVReader table("//");
    table.SetData(local->EditorDrawing.Rows);
    // The name is copied before the next assignment empties the record that holds it.
    const std::string name = local->EditorDrawing.Name;
    local->EditorDrawing = {};
    LoadTable(table, name);
}

void UIFileLoadButton::ShowMessage(const std::string& message) {
    if (UIMessageWindow* window = m_messageWindow.Get()) window->ShowMessage(message);
}

bool UIFileLoadButton::IsFileNotSelected() const {
    const UIFileListContent* list = m_fileContentHolder.Get();
    return !list || !list->SelectedItem();
}

void UIFileLoadButton::OnClick() {
    if (IsFileNotSelected()) {
        ShowMessage("Choose a map in the list first.");
        return;
    }
    const std::string name = m_fileContentHolder->GetFileName();
    // Declared outside the try block so that LoadTable, which changes the grid, runs only after
    // reading and checking have both succeeded.
    std::optional<CSVReader> table;
    try {
        table = EditorMapFiles::Read(name);
        (void)MapData(*table,
                      GameDefine::GameMode::Normal); // a malformed table is refused before the grid changes
    } catch (const std::exception& e) {
        Log::Error("Loading {} failed: {}", name, e.what());
        ShowMessage("Cannot load " + name + ":\n" + e.what());
        return;
    }
    LoadTable(*table, name);
}

void UIFileLoadButton::LoadTable(const CSVReader& table, const std::string& name) {
    if (UINodeManager* grid = m_nodeManager.Get()) grid->ClearData();
    SetGridSize(table);
    ReserveLoad(table, name);
    if (engine::Text* label = m_fileNameText.Get()) label->SetText(name);
}

void UIFileLoadButton::ReserveLoad(const CSVReader& table, const std::string& name) {
    // A second request before the first has run replaces its table and restarts the count, so only
    // the latest one is loaded.
    m_table = table;
    m_name = name;
    m_isWaitLoad = true;
    m_frameCount = 0;
}

// The size fields resize the grid when their edit ends; a load writes both and resizes at once.
void UIFileLoadButton::SetGridSize(const CSVReader& table) {
    const int columns = table.RowCount() > 0 ? table.GetColumnCount(0) : 0;
    const int rows = table.RowCount();
    if (auto* f = m_widthInputField.Get()) f->SetTextWithoutNotify(std::to_string(columns));
    if (auto* f = m_heightInputField.Get()) f->SetTextWithoutNotify(std::to_string(rows));
    if (UINodeManager* grid = m_nodeManager.Get()) grid->Resize(columns, rows);
}

void UIFileLoadButton::Update() {
    // The counter moves only while a load is waiting. With a count of 4, three updates return here
    // and the fourth goes on to load.
    if (!m_isWaitLoad || ++m_frameCount < START_FRAME_COUNT) return;
    Load();
    UINodeManager* grid = m_nodeManager.Get();
    if (!grid) return;
    // The preview is built from the grid, not from the table, so cells that did not fit are
    // missing from it too.
    GenerateMap(grid->ConvertToData());
    if (UIUsedTileText* tiles = m_tileText.Get()) tiles->SetUsedTileText(*grid);
}

void UIFileLoadButton::Load() {
    m_frameCount = 0;
    m_isWaitLoad = false;
    UINodeManager* grid = m_nodeManager.Get();
    if (!grid || !m_table) return;
    // The table leaves the member before it is written, so one request is consumed once even if
    // Setup throws. The local must outlive the loader, which keeps only a reference to it.
    const CSVReader table = std::move(*m_table);
    m_table.reset();
    try {
        UIEditorFileLoader(table, *grid).Setup();
    } catch (const std::exception& e) {
        ShowMessage("Cannot load " + m_name + ":\n" + e.what());
        return;
    }
    // The converter compares this name with the one being saved to decide on a backup. A name
    // without a file leaves it empty, so saving over an existing map then keeps that map first.
    if (UINodeConverter* converter = m_nodeConverter.Get()) {
        converter->LoadedFileName = EditorMapFiles::Exists(m_name) ? m_name : std::string();
    }
    std::string notes;
    const int columns = table.RowCount() > 0 ? table.GetColumnCount(0) : 0;
    // A 12 x 8 table in a grid of 10 x 10 is reported here, because its columns exceed the grid
    // even though its rows fit.
    if (columns > grid->ColumnCount() || table.RowCount() > grid->RowCount())
        notes += "Only " + std::to_string(grid->ColumnCount()) + " x " + std::to_string(grid->RowCount()) +
                 " cells fit in the grid; the rest of the " + std::to_string(columns) + " x " +
                 std::to_string(table.RowCount()) + " map was left out.\n";
    // A map that cannot be played stays in the grid, where it can be edited further; its problem
    // joins the size note in one message.
    if (const std::string problem = EditorMapFiles::ProblemOf(table); !problem.empty())
        notes += m_name + " cannot be played yet:\n" + problem;
    if (!notes.empty()) ShowMessage(notes);
}

} // namespace game
