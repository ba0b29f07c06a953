#include "game/foundation/LocalData.h"

#include "engine/app/Device.h"

namespace game {

void LocalData::Reset() {
    CurrentRound = 0;
    SelectedLevel = 0;
    BonusPoints = 0;
    ViewDuration = GameDefine::VIEW_DURATION;
    IsAutoMode = false;
    IsSkipTurnEnabled = true;
    IsSkipAllEnabled = false;
}

const AccessibilityOptions& LocalData::CurrentAccessibility() {
    static const AccessibilityOptions defaults;
    // Looked up once and kept (the faders and buttons ask every frame); found again once it is gone.
    static Ref<LocalData> current;
    if (!current && World::HasCurrent()) current = World::Current().FindObjectOfType<LocalData>(true);
    return current ? current->Accessibility : defaults;
}

void LocalData::Start() {
    // Recording item tables is a developer's job: only the authoring tool's --dev runs record.
    if (!(engine::Device::IsAuthoringTool() && engine::Device::IsDev()) && ObjectRecordMode == MapObjectRecordMode::Record)
        ObjectRecordMode = MapObjectRecordMode::None;
}

} // namespace game
