#pragma once
// Places the editor's parts for the canvas' size, again whenever it changes. Landscape: the grid on
// the left, the side column (sizes, map list, counts, status, hint; the property panel over the
// list) beside it and the 3D preview filling the right. Portrait: the grid on top, the side column
// and the preview below it. The toolbar sits beside the title where it fits and wraps below it
// where it does not; buttons are as wide as their labels in the player's language.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

#include <array>
#include <functional>
#include <vector>

namespace engine {
class Camera;
class SceneObject;
class Text;
} // namespace engine

namespace scenes::editor {

using engine::Ref;
using engine::SceneObject;

struct EditorParts {
    Ref<SceneObject> title, fileName;
    std::vector<Ref<SceneObject>> fileTools; // save, overwrite, load, clear: after the title
    std::vector<Ref<SceneObject>> exitTools; // menu, play: at the right end
    Ref<SceneObject> gridArea;               // the nodes and their lines
    Ref<SceneObject> side;
    Ref<SceneObject> columnsLabel, widthField, rowsLabel, heightField;
    Ref<SceneObject> mapsTitle, mapList, usedTiles, status, hint, panel;
    Ref<SceneObject> preview, previewTitle, previewEmpty;
    std::array<Ref<SceneObject>, 4> arrows;   // left, right, up, down
    std::array<Ref<SceneObject>, 4> backdrop; // the night around the preview
    Ref<SceneObject> messageWindow; // its panel, centred
    Ref<engine::Text> message;
    Ref<engine::Camera> camera;
};

class EditorLayout : public engine::Component {
public:
    EditorParts parts;
    // Called with the preview picture's width / height whenever the layout shapes it.
    std::function<void(float)> onPreviewShaped;

    // Lays the parts out for a canvas of `size` (canvas units).
    void Apply(engine::Vec2 size);

protected:
    void LateUpdate() override;

private:
    void FitMessageWindow(engine::Vec2 size);
    engine::Vec2 m_appliedSize{-1, -1};
};

} // namespace scenes::editor
