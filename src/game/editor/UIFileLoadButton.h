#pragma once
// Loading: reads the selected map, clears the grid and sizes it to the table, and four frames
// later (when the new nodes have started) writes the table into nodes and lines and previews it.
// A table that cannot be read leaves the grid as it was and says why.
#include "game/editor/UIEditorMapGenerator.h"
#include "game/foundation/CSVReader.h"

#include <optional>
#include <string>

namespace engine {
class InputField;
} // namespace engine

namespace game {

class UIFileListContent;
class UIMessageWindow;
class UINodeConverter;
class UINodeManager;
class UIUsedTileText;

class UIFileLoadButton : public UIEditorMapGenerator {
public:
    static constexpr int START_FRAME_COUNT = 4;

    // Scene-configured.
    Ref<UIFileListContent> m_fileContentHolder;
    Ref<UINodeManager> m_nodeManager;
    Ref<engine::InputField> m_widthInputField;
    Ref<engine::InputField> m_heightInputField;
    Ref<UIUsedTileText> m_tileText;
    Ref<UIMessageWindow> m_messageWindow;
    Ref<UINodeConverter> m_nodeConverter; // learns the drawing's name and which file it came from

    // Bound to the load button.
    void OnClick();
    bool IsFileNotSelected() const;
    // Starts the delayed step alone, for a caller that has prepared the grid and given the table.
    void ReserveLoad(const CSVReader& table, const std::string& name);
    // Clears the grid, sizes it to `table` and reserves the load; `name` is the label shown.
    void LoadTable(const CSVReader& table, const std::string& name);
    void Load();
    void SetGridSize(const CSVReader& table);

protected:
    void Start() override;
    void Update() override;

private:
    void ShowMessage(const std::string& message);

    std::optional<CSVReader> m_table;
    std::string m_name;
    int m_frameCount = 0;
    bool m_isWaitLoad = false;
};

} // namespace game
