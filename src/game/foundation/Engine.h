#pragma once
// The engine names the game code uses every day, brought into the game's namespace.
#include "engine/core/Event.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Prefab.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Task.h"
#include "engine/core/World.h"

namespace game {
using engine::Color;
using engine::Component;
using engine::EndOfFrame;
using engine::Event;
using engine::Log;
using engine::NextFrame;
using engine::Prefab;
using engine::Quat;
using engine::Ref;
using engine::SceneObject;
using engine::Task;
using engine::TaskHandle;
using engine::Transform;
using engine::Vec2;
using engine::Vec3;
using engine::World;
} // namespace game
