#pragma once
// Saving: checks the drawing, converts it into a map table, writes it to the user's map folder
// (keeping a dated backup of a file it replaces), and rebuilds the preview.
#include "game/editor/UIEditorMapGenerator.h"

#include <string>

namespace engine {
class Text;
}

namespace game {

class UIFileListContent;
class UIMessageWindow;
class UINodeManager;
class UIUsedTileText;

class UINodeConverter : public UIEditorMapGenerator {
public:
    // Scene-configured.
    Ref<UINodeManager> m_nodeManager;
    Ref<UIMessageWindow> m_messageWindow;
    Ref<UIUsedTileText> m_tileText;
    Ref<UIFileListContent> m_fileList; // listed again after a save
    Ref<engine::Text> m_fileNameText;  // the loaded file's name
    Ref<engine::Text> m_statusText;    // what the last save did

    const std::string& FileName() const { return m_fileName; }
    std::string DefaultFileName = "Maze";
    // The file the drawing was loaded from or last saved as (empty: none).
    std::string LoadedFileName;

    // Bound to the save button.
    void ConvertNodes();
    void UpdateLoadedFile(const std::string& fileName);
    void ShowMessage(const std::string& message);

    void CreateOutput(const StringTable& data);
    void Save(const StringTable& data);
    std::string CreateSaveFileName() const;
    // Now, as YYYYMMDD_HHMMSS.
    static std::string CreateDateString();

protected:
    void Start() override { DefaultFileName = m_fileName; }

private:
    // Checks the drawing; when it holds, writes it (a new file, or over the loaded one).
    bool CheckAndSave();
    void ShowStatus(const std::string& text);

    std::string m_fileName = "Maze";
    bool m_isOverWrite = false;
    std::string m_lastBackup;
};

} // namespace game
