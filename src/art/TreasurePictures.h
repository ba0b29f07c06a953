#pragma once
// The treasure shown after a right answer, one picture per mode: a golden chest heaped with coins
// (Normal), the same chest with an hourglass on its lid (Time), and a lapis chest with silver bands
// and a scarab (Reverse).
#include <memory>

namespace engine {
class Texture;
}

namespace art {

enum class TreasureKind { Normal = 0, Time = 1, Reverse = 2 };
std::shared_ptr<engine::Texture> TreasurePicture(TreasureKind kind);

} // namespace art
