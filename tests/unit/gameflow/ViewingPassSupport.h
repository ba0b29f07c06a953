#pragma once
// A level of the real game scene, booted headless as the command line would, with helpers to reach
// its states and to hear what it plays.
#include "TestSupport.h"

#include "game/foundation/LocalData.h"
#include "game/gameflow/CameraLocationSetter.h"
#include "game/gameflow/GameStateManager.h"
#include "game/gameflow/ViewingState.h"
#include "game/maze/FixedMapGenerator.h"
#include "game/maze/Grid.h"
#include "game/persistence/GameData.h"
#include "game/persistence/SoundManager.h"
#include "scenes/Scenes.h"

#include <cmath>
#include <functional>
#include <set>
#include <vector>

namespace viewing_test {

using States = game::GameStateManager::States;
using Mode = game::GameDefine::GameMode;
using Voice = game::SoundManager::VoiceType;
using Bgm = game::SoundManager::BGMType;

class Level {
public:
    explicit Level(int level, Mode mode = Mode::Normal, bool autoView = false) {
        testing_support::BootLevel(hw.world(), level, mode, autoView);
        StepUntil([&] { return Manager() && Manager()->CurrentState() == States::WaitingForInput; });
    }

    game::GameStateManager* Manager() { return hw.world().FindObjectOfType<game::GameStateManager>(true); }
    game::LocalData* Local() { return game::GameData::CurrentLocalData(); }
    game::ViewingState* Viewing() { return Manager()->State<game::ViewingState>(); }
    game::CameraLocationSetter* Setter() { return hw.world().FindObjectOfType<game::CameraLocationSetter>(true); }
    States State() { return Manager()->CurrentState(); }
    game::SoundManager* Sound() { return game::SoundManager::Instance(); }
    engine::SceneObject* Find(const char* name) { return hw.world().Find(name); }

    // Steps one frame at a time until `done` or `limit` frames; returns the frames stepped.
    int StepUntil(const std::function<bool()>& done, int limit = 20000) {
        int n = 0;
        while (!done() && n < limit) {
            Step();
            ++n;
        }
        return n;
    }
    // The game time that passes until `done` (frames get longer while the waiting place has lowered
    // the frame rate).
    float SecondsUntil(const std::function<bool()>& done, int limit = 20000) {
        const float start = hw.world().GetTime().time;
        StepUntil(done, limit);
        return hw.world().GetTime().time - start;
    }
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            hw.Step();
            Listen();
        }
    }
    // From the waiting place into a viewpoint, once the maze is ready for it.
    void StartViewing() {
        StepUntil([&] {
            if (State() == States::WaitingForInput) Manager()->Select();
            return State() == States::Viewing;
        });
    }

    // Turns the view (as the gyroscope would) from the next frame on, in the rig's frame.
    void Look(engine::Vec3 pitchYawRoll) { hw.script().Attitude(hw.world().GetTime().frameCount + 1, pitchYawRoll); }
    // The attitude that looks from the camera at the centre of `target`.
    engine::Vec3 Toward(const engine::SceneObject& target) {
        engine::Transform& cam = hw.world().FindWithTag("Main Camera")->transform();
        const engine::Vec3 d = glm::inverse(cam.Parent()->Rotation()) * (target.transform().Position() - cam.Position());
        const float pitch = -glm::degrees(std::asin(d.y / glm::length(d))); // positive pitch looks down
        return {pitch, glm::degrees(std::atan2(d.x, d.z)), 0};
    }
    void LookAt(const char* name) { Look(Toward(*Find(name))); }
    bool Playing(game::SoundManager::SEType se) { return Sound()->IsPlayingSE(se); }
    bool Processing() { return game::FixedMapGenerator::Find()->GetGrid()->IsProcessing(); }

    // What was heard since the level started, in order (voices started, music changes).
    std::vector<Voice> voices;
    std::vector<Bgm> music;
    testing_support::HeadlessWorld hw;

private:
    void Listen() {
        game::SoundManager* s = Sound();
        if (!s) return;
        for (int v : {10, 11, 12, 13, 14, 15, 16, 17, 100, 101, 102, 103, 104, 105, 106, 200, 201}) {
            const bool playing = s->IsPlayingVoice(static_cast<Voice>(v));
            if (playing && !m_playing.count(v)) voices.push_back(static_cast<Voice>(v));
            if (playing) m_playing.insert(v);
            else m_playing.erase(v);
        }
        if (music.empty() || music.back() != s->CurrentBgm()) music.push_back(s->CurrentBgm());
    }
    std::set<int> m_playing;
};

} // namespace viewing_test
