#pragma once
// Everything in the maze besides the rooms, made in code: the start and goal markers, the three
// unique objects, the four item kinds, the ghost, the adventurer (a small explorer, and his icon
// for the 2D map), the treasure, the 2D map's tiles and markers, the gaze cursor and the gaze
// button with its particles. Each builder makes a fresh tree under `parent` and returns its root;
// meshes and materials are shared between copies. Models face their +z unless noted.
#include "art/Textures.h"
#include "engine/core/Prefab.h"

namespace engine {
class SceneObject;
class Transform;
class World;
} // namespace engine

namespace art {

enum class ItemKind { Torch = 0, Flower = 1, Statue = 2, Drawing = 3 };

// Start: a turquoise ring on the floor and a plinth with an arrow along +x (the way the room
// turns markers towards its doorway). Goal: a golden ring and a pillar of light.
engine::SceneObject* BuildStartMarker(engine::World& w, engine::Transform* parent);
engine::SceneObject* BuildGoalMarker(engine::World& w, engine::Transform* parent);
// Unique objects 0 (an obelisk), 1 (a sarcophagus), 2 (a scarab on a pedestal).
engine::SceneObject* BuildUniqueObject(engine::World& w, engine::Transform* parent, int index);
// The drawing hangs on a wall behind its origin (its back towards −z); the rest stand on the floor.
engine::SceneObject* BuildItem(engine::World& w, engine::Transform* parent, ItemKind kind);
// A translucent drifting figure; its first child is the model an animator can float.
engine::SceneObject* BuildGhost(engine::World& w, engine::Transform* parent);
engine::SceneObject* BuildAdventurer(engine::World& w, engine::Transform* parent);
// The icon: a sprite in the x–y plane, one unit across.
engine::SceneObject* BuildAdventurerIcon(engine::World& w, engine::Transform* parent);
engine::SceneObject* BuildTreasure(engine::World& w, engine::Transform* parent);
// A 2D map tile, one unit square in the x–y plane, in the shape's canonical turn.
engine::SceneObject* BuildMapTile(engine::World& w, engine::Transform* parent, MapTileKind kind);
// Markers on the 2D map: items 0–3, unique objects 4–6, ghost 7 (small coloured medallions).
engine::SceneObject* BuildMapMarker(engine::World& w, engine::Transform* parent, int kind);
// A viewpoint's medallion on the 2D map: a gold disc one unit across in the x–y plane.
engine::SceneObject* BuildViewMedallion(engine::World& w, engine::Transform* parent);
// The gaze cursor: a small ring with a dot, drawn over everything in front of the camera.
engine::SceneObject* BuildGazeCursor(engine::World& w, engine::Transform* parent);
// A gaze button: a glowing disc facing −z, a flash sprite, and a particle emitter child.
engine::SceneObject* BuildGazeButton(engine::World& w, engine::Transform* parent);

// The same as templates.
engine::Prefab PropPrefab(const char* name, engine::SceneObject* (*build)(engine::World&, engine::Transform*));

} // namespace art
