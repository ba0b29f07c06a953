#pragma once
// Where a text sits in its rectangle (UI texts) or around its origin (3D text meshes).
namespace engine {

enum class TextAnchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };

} // namespace engine
