/*
 * Stores named colours in a map; a missing name reads as transparent black, and only lit materials
 * start with an emission colour.
 */
#include "engine/render/Material.h"

namespace engine {

Material::Material(std::string name, ShaderKind shaderKind) : shader(shaderKind), m_name(std::move(name)) {
    m_colors[kColor] = Color(1, 1, 1, 1);
    if (shaderKind == ShaderKind::Lit) m_colors[kEmission] = Color(0, 0, 0, 1);
}

Color Material::GetColor(const std::string& name) const {
    auto it = m_colors.find(name);
    return it == m_colors.end() ? Color(0, 0, 0, 0) : it->second;
}

} // namespace engine
