#pragma once
// Named object layers (0..31) and masks of them, for ray casts and overlaps. The engine names its own
// layers; a game names the layers it uses with SetName.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

class Layers {
public:
    static constexpr int kCount = 32;
    static constexpr int Default = 0;
    static constexpr int IgnoreRaycast = 2;
    static constexpr int UI = 5;

    // -1 for an unknown name.
    static int NameToLayer(std::string_view name) {
        for (int i = 0; i < kCount; ++i)
            if (!Names()[i].empty() && Names()[i] == name) return i;
        return -1;
    }
    static const std::string& LayerToName(int layer) {
        static const std::string none;
        return layer >= 0 && layer < kCount ? Names()[static_cast<size_t>(layer)] : none;
    }
    static void SetName(int layer, std::string name) {
        if (layer >= 0 && layer < kCount) Names()[static_cast<size_t>(layer)] = std::move(name);
    }
    static uint32_t Mask(int layer) { return layer >= 0 && layer < kCount ? (1u << layer) : 0u; }
    static constexpr uint32_t AllLayers = 0xFFFFFFFFu;

private:
    static std::array<std::string, kCount>& Names() {
        static std::array<std::string, kCount> names = [] {
            std::array<std::string, kCount> n{};
            n[Default] = "Default";
            n[1] = "TransparentFX";
            n[IgnoreRaycast] = "Ignore Raycast";
            n[4] = "Water";
            n[UI] = "UI";
            return n;
        }();
        return names;
    }
};

} // namespace engine
