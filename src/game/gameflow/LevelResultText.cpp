#include "game/gameflow/LevelResultText.h"

#include <algorithm>
#include <cmath>

namespace game {

namespace {

using Text = AnswerTextTable::MessageType;

const char* const kSeparator = " \u00b7 ";

Text ModeName(GameDefine::GameMode mode) {
    switch (mode) {
    case GameDefine::GameMode::Time: return Text::ModeTime;
    case GameDefine::GameMode::Reverse: return Text::ModeMirror;
    case GameDefine::GameMode::Tutorial: return Text::ModeTutorial;
    case GameDefine::GameMode::Automatic: return Text::ModeRandom;
    default: return Text::ModeNormal;
    }
}

} // namespace

LevelResultText DescribeLevelResult(const LocalData& level, int viewpointsSeen, float secondsLeft,
                                    const AnswerTextTable& texts, const MessageDataTable& messages) {
    LevelResultText result;
    const std::string mode = texts.GetMessage(ModeName(level.GameMode));
    // The tutorial's and a generated maze have no level number of their own.
    if (level.IsTutorial() || level.GameMode == GameDefine::GameMode::Automatic)
        result.heading = mode;
    else if (level.PlayMap.IsSet())
        result.heading = texts.GetMessage(Text::OwnMap) + kSeparator + mode;
    else
        result.heading = texts.GetMessage(Text::Level) + std::to_string(level.SelectedLevel) + kSeparator + mode;
    if (level.IsTimeTrial()) {
        // Whole seconds, as the timer counts them: what is left of a second still counts as one.
        const int seconds = static_cast<int>(std::ceil(std::max(0.0f, secondsLeft)));
        result.detail = messages.GetMessage(MessageDataTable::MessageType::RemainingSeconds) + std::to_string(seconds) +
                        texts.GetMessage(Text::SecondsUnit);
    } else {
        result.detail = texts.GetMessage(Text::ViewpointsSeen) + std::to_string(viewpointsSeen);
    }
    return result;
}

} // namespace game
