/*
 * Builds the objects the walk shows and hands them to WalkDoorways, then gives the game state
 * manager a factory for the WalkState that uses them. The four doorway markers hang under a root
 * of their own in the world, while the dwell ring and the prompt are children of the camera and so
 * stay in view as it turns. Markers, glows, ring segments and prompt all start inactive and are
 * switched on during play.
 */
#include "scenes/walk/WalkScene.h"

#include "art/Palette.h"
#include "engine/core/Layers.h"
#include "engine/core/World.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/TextMesh.h"
#include "game/foundation/UIFader.h"
#include "game/gameflow/GameStateManager.h"
#include "game/persistence/VoiceLoader.h"
#include "game/walk/WalkDoorways.h"
#include "game/walk/WalkState.h"
#include "scenes/config/Walk.h"
#include "scenes/style/Style.h"

#include <cmath>
#include <numbers>

namespace scenes::walk {

using engine::SceneObject;
using engine::Vec3;

namespace {

// Light added onto what lies behind, as the maze's other glows.
std::shared_ptr<engine::Material> GlowMaterial(const char* name, engine::Color colour) {
    // A new material for each call, so the ring can change its render queue without moving the
    // doorway glows.
    auto material = std::make_shared<engine::Material>(name, engine::ShaderKind::Additive);
    material->doubleSided = true;
    material->SetColor(colour);
    return material;
}

// AddWalk stores both under the same index in WalkDoorways, which keeps a marker paired with its
// own glow.
struct DoorwayParts {
    SceneObject* marker = nullptr;
    SceneObject* glow = nullptr;
};

// A marker in a doorway, facing out of the room (+z), with its glow filling the opening.
DoorwayParts Doorway(engine::World& w, SceneObject& root, const char* name) {
    // The glow is a child of the marker and moves with it, but has its own active flag, so a
    // marker can be on while its glow is off.
    SceneObject* marker = w.CreateObject(name, &root.transform());
    SceneObject* glow = w.CreateObject("Glow", &marker->transform());
    // A faint veil across the opening inside a bright frame round it.
    const float x = config::kWalkGlowWidth / 2, y = config::kWalkGlowHeight / 2, t = config::kWalkGlowFrame;
    // Back towards -z, into the room, where the viewer stands.
    const Vec3 n{0, 0, -1};
    const engine::Color white(1, 1, 1, 1);
    auto veil = std::make_shared<engine::Mesh>("WalkVeil");
    veil->AddQuad({-x, -y, 0}, {x, -y, 0}, {x, y, 0}, {-x, y, 0}, n, white);
    glow->AddComponent<engine::MeshRenderer>(veil, GlowMaterial("WalkVeil", config::kWalkVeilColour));
    auto frame = std::make_shared<engine::Mesh>("WalkFrame");
    // Two side bars of full height, then a top bar that runs only between them. With a width of 2
    // and a frame of 0.1 the top goes from -0.9 to 0.9. Overlapping corners would add their light
    // twice and look brighter.
    frame->AddQuad({-x, -y, 0}, {-x + t, -y, 0}, {-x + t, y, 0}, {-x, y, 0}, n, white);
    frame->AddQuad({x - t, -y, 0}, {x, -y, 0}, {x, y, 0}, {x - t, y, 0}, n, white);
    frame->AddQuad({-x + t, y - t, 0}, {x - t, y - t, 0}, {x - t, y, 0}, {-x + t, y, 0}, n, white);
    // Under the glow, so one switch shows the veil and the frame together.
    SceneObject* rim = w.CreateObject("Frame", &glow->transform());
    rim->AddComponent<engine::MeshRenderer>(frame, GlowMaterial("WalkFrame", config::kWalkGlowColour));
    glow->SetActive(false);
    marker->SetActive(false);
    return {marker, glow};
}

// Short arcs round the middle of the view, shown one after another as the gaze rests.
std::vector<engine::Ref<SceneObject>> Ring(engine::World& w, SceneObject& camera) {
    SceneObject* ring = w.CreateObject("WalkDwellRing", &camera.transform());
    ring->SetLayer(engine::Layers::IgnoreRaycast);
    ring->transform().SetLocalPosition(Vec3(0, 0, config::kWalkRingDistance));
    auto material = GlowMaterial("WalkRing", config::kWalkRingColour);
    material->renderQueue = 1001; // over the fader's queue, like the reticle it surrounds
    // Kept in clockwise order: showing the first entries fills the ring from the top without a
    // gap.
    std::vector<engine::Ref<SceneObject>> segments;
    const int n = config::kWalkRingSegments;
    const float r = config::kWalkRingRadius, thickness = r * 0.22f;
    for (int i = 0; i < n; ++i) {
        // Clockwise from the top, as a clock's hand fills it.
        const float a0 = std::numbers::pi_v<float> / 2 - 2 * std::numbers::pi_v<float> * i / n;
        // Each arc takes 80 percent of its step and leaves the rest as a gap. With ten segments a
        // step is 36 degrees: the first arc runs from 90 down to 61.2 degrees, and the second
        // starts at 54.
        const float a1 = a0 - 2 * std::numbers::pi_v<float> * 0.8f / n;
        auto mesh = std::make_shared<engine::Mesh>("WalkRingSegment");
        const auto at = [](float a, float radius) { return Vec3(radius * std::cos(a), radius * std::sin(a), 0); };
        // One flat quad per arc, its edges straight between the two angles, so fewer segments make
        // a more angular ring.
        mesh->AddQuad(at(a0, r - thickness), at(a1, r - thickness), at(a1, r), at(a0, r), {0, 0, -1},
                      engine::Color(1, 1, 1, 1));
        SceneObject* segment = w.CreateObject("Segment", &ring->transform());
        segment->AddComponent<engine::MeshRenderer>(mesh, material);
        segment->SetActive(false);
        segments.emplace_back(segment);
    }
    return segments;
}

// The prompt's subtitle on a dark band, drawn over the screen fader (it stays readable while the
// walk fades out on "Out of moves").
SceneObject* Prompt(engine::World& w, SceneObject& camera) {
    SceneObject* o = w.CreateObject("WalkPrompt", &camera.transform());
    o->transform().SetLocalPosition(config::kWalkPromptOffset);
    SceneObject* band = w.CreateObject("Band", &o->transform());
    // Slightly farther from the camera than the text, which therefore lies in front of its band.
    band->transform().SetLocalPosition(Vec3(0, 0, 0.01f));
    auto plate = std::make_shared<engine::Mesh>("WalkPromptBand");
    // The band grows with the text (the player's text size).
    const float x = style::TextRoom(config::kWalkPromptBand.x) / 2, y = style::TextRoom(config::kWalkPromptBand.y) / 2;
    plate->AddQuad({-x, -y, 0}, {x, -y, 0}, {x, y, 0}, {-x, y, 0}, {0, 0, -1}, engine::Color(1, 1, 1, 1));
    auto dark = std::make_shared<engine::Material>("WalkPromptBand", engine::ShaderKind::Unlit);
    dark->transparent = true;
    // The band blends over the picture and leaves no depth behind that could hide the text.
    dark->depthWrite = false;
    dark->doubleSided = true;
    dark->renderQueue = config::kWalkPromptQueue;
    dark->SetColor(config::kWalkPromptBandColour);
    band->AddComponent<engine::MeshRenderer>(plate, dark);
    auto& text = o->AddComponent<engine::TextMesh>();
    // One queue later than the band, so the text is drawn on top of it.
    text.GetMaterial().renderQueue = config::kWalkPromptQueue + 1;
    engine::TextLayoutOptions options;
    options.fontSize = config::kWalkPromptFontSize;
    // Scaled by the same TextRoom as the band, so the two keep their proportion at every text
    // size; the font size itself stays as configured.
    options.characterSize = style::TextRoom(config::kWalkPromptCharacterSize);
    options.color = art::palette::PaleText;
    text.SetOptions(options);
    o->SetActive(false);
    return o;
}

} // namespace

void AddWalk(engine::World& w, game::GameStateManager& gsm, SceneObject& camera, SceneObject& fader) {
    SceneObject* root = w.CreateObject("Walk");
    auto& doorways = root->AddComponent<game::WalkDoorways>();
    // Index i names the doorway in slot i of both arrays. The loop runs to the size of m_doorways,
    // so that array may not grow past these four names.
    const char* names[] = {"DoorwayUp", "DoorwayDown", "DoorwayLeft", "DoorwayRight"};
    for (size_t i = 0; i < doorways.m_doorways.size(); ++i) {
        const DoorwayParts parts = Doorway(w, *root, names[i]);
        doorways.m_doorways[i] = parts.marker;
        doorways.m_glows[i] = parts.glow;
    }
    // From the middle of a room to its wall: a room 4 wide gives 2.
    doorways.m_reach = game::room::kSize / 2;
    // The glow's mesh is centred on its origin, so half its height puts the lower edge at zero.
    doorways.m_height = config::kWalkGlowHeight / 2;
    doorways.m_ringSegments = Ring(w, camera);
    doorways.m_prompt = Prompt(w, camera);

    auto& voices = w.CreateObject("WalkVoices")->AddComponent<game::VoiceLoader>();
    voices.m_voiceToLoad = config::kWalkVoices;
    voices.m_isSetCharaIDFromLevel = false;
    voices.m_isRemoveVoiceOnDestroy = true;

    // The factory below outlives this call, so it captures these two references by value and not
    // the function's locals.
    engine::Ref<game::IFader> screen = fader.GetComponent<game::IFader>();
    engine::Ref<game::WalkDoorways> shown = &doorways;
    // The rig and the gyro camera are read from the manager when the factory runs, so they may be
    // set after AddWalk.
    gsm.m_walkStateTemplate = [screen, shown](game::GameStateManager& g, game::StateManager<game::GameStateManager::States>& sm) {
        game::WalkState::Settings settings;
        settings.moveSeconds = config::kWalkMoveSeconds;
        settings.dwellSeconds = config::kWalkDwellSeconds;
        settings.promptSeconds = config::kWalkPromptSeconds;
        settings.facingDegrees = config::kWalkFacingDegrees;
        return std::make_unique<game::WalkState>(sm, screen, shown, g.m_rig, g.m_gyroCamera, settings);
    };
}

} // namespace scenes::walk
