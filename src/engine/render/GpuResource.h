#pragma once
// What a render device keeps for a mesh or a texture on the GPU. Meshes and textures hold one and
// hand it back to the device that made it; a version number tells the device when to upload again.
#include <cstdint>
#include <memory>

namespace engine {

class GpuResource {
public:
    virtual ~GpuResource() = default;
    const void* device = nullptr; // the device that created it
    uint64_t version = 0;         // the CPU data's version it holds
};

} // namespace engine
