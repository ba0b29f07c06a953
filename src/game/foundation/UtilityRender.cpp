// The one utility that reaches into the renderer: tinting every mesh of an object tree.
#include "engine/core/SceneObject.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/foundation/Utility.h"

namespace game {
namespace {

void Tint(engine::SceneObject& obj, const engine::Color& colour, bool isOverwrite) {
    for (auto* r : obj.GetComponents<engine::MeshRenderer>()) {
        if (!r->SharedMaterial()) continue;
        engine::Material* m = r->GetMaterial();
        if (!m->HasProperty(engine::Material::kColor)) continue;
        m->SetColor(isOverwrite ? colour : m->GetColor() * colour);
    }
    for (const auto& child : obj.Children())
        if (child->ActiveInHierarchy()) Tint(*child, colour, isOverwrite);
}

} // namespace

void Utility::ChangeColourInChildMesh(engine::SceneObject& toChange, const engine::Color& colour, bool isOverwrite) {
    Tint(toChange, colour, isOverwrite);
}

} // namespace game
