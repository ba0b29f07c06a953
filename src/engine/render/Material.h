#pragma once
// How a surface looks: a shader kind, named colour properties ("_Color" tints everything, and
// "_EmissionColor" adds light of its own on lit surfaces), an optional texture, and whether it is
// opaque or blended (blended surfaces are drawn after the opaque ones, back to front).
#include "engine/core/Math.h"

#include <map>
#include <memory>
#include <string>

namespace engine {

class Texture;

enum class ShaderKind {
    Lit,      // ambient + directional + point lights, fog
    Unlit,    // colour × texture, fog
    Additive, // unlit, added onto what is behind (glows, particles)
};

class Material {
public:
    static constexpr const char* kColor = "_Color";
    static constexpr const char* kEmission = "_EmissionColor";

    explicit Material(std::string name = "Material", ShaderKind shader = ShaderKind::Lit);
    const std::string& Name() const { return m_name; }

    ShaderKind shader;
    std::shared_ptr<Texture> texture;
    Vec2 textureScale{1, 1};
    bool transparent = false; // alpha-blended, sorted back to front
    bool doubleSided = false;
    bool depthWrite = true;   // blended surfaces usually leave depth alone
    int renderQueue = 0;      // within a pass, lower draws first

    bool HasProperty(const std::string& name) const { return m_colors.count(name) > 0; }
    Color GetColor(const std::string& name) const;
    void SetColor(const std::string& name, const Color& c) { m_colors[name] = c; }
    void RemoveProperty(const std::string& name) { m_colors.erase(name); }
    // "_Color".
    Color GetColor() const { return GetColor(kColor); }
    void SetColor(const Color& c) { SetColor(kColor, c); }

    // A copy with its own properties (what a renderer's own material instance starts from).
    std::shared_ptr<Material> Clone() const { return std::make_shared<Material>(*this); }

private:
    std::string m_name;
    std::map<std::string, Color> m_colors;
};

} // namespace engine
