#pragma once
// The editor's UI pieces: labels, buttons, toggles, number fields placed from a parent's top-left
// corner (y down the page, as a layout is read), and the templates of a node, a line, a map list
// entry and the preview's map generator.
#include "engine/core/Math.h"
#include "engine/core/Prefab.h"
#include "engine/ui/TextAnchor.h"

#include <string>

namespace engine {
class Button;
class Image;
class InputField;
class SceneObject;
class Text;
class Toggle;
class World;
} // namespace engine

namespace scenes::editor {

struct Ui {
    engine::World& w;
    engine::SceneObject* root;

    engine::SceneObject* Rect(const std::string& name, engine::Vec2 pos, engine::Vec2 size,
                              engine::SceneObject* parent = nullptr, engine::Vec2 pivot = {0, 1});
    engine::Image& Box(const std::string& name, engine::Vec2 pos, engine::Vec2 size, engine::Color colour,
                       engine::SceneObject* parent = nullptr);
    engine::Text& Label(const std::string& name, const std::string& text, engine::Vec2 pos, engine::Vec2 size,
                        int fontSize, engine::Color colour, engine::SceneObject* parent = nullptr,
                        engine::TextAnchor anchor = engine::TextAnchor::MiddleLeft);
    engine::Button& Button(const std::string& name, const std::string& text, engine::Vec2 pos,
                           engine::Vec2 size, engine::SceneObject* parent = nullptr);
    engine::Toggle& Toggle(const std::string& name, const std::string& text, engine::Vec2 pos,
                           engine::SceneObject* parent = nullptr);
    engine::InputField& NumberField(const std::string& name, engine::Vec2 pos, engine::Vec2 size,
                                    engine::SceneObject* parent = nullptr);
};

engine::Prefab NodeTemplate();
engine::Prefab LineTemplate();
engine::Prefab ListEntryTemplate(float width);
// A map generator with the game's room templates, tagged "MapGenerator".
engine::Prefab PreviewGeneratorTemplate();

} // namespace scenes::editor
