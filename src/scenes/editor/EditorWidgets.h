#pragma once
// The templates of the editor's node, line, map list entry and the preview's map generator.
#include "engine/core/Prefab.h"

namespace scenes::editor {

engine::Prefab NodeTemplate();
engine::Prefab LineTemplate();
engine::Prefab ListEntryTemplate(float width);
// A map generator with the game's room templates, tagged "MapGenerator".
engine::Prefab PreviewGeneratorTemplate();

} // namespace scenes::editor
