/*
 * Fixes the game's tuning values at compile time and ties two character numberings together: a
 * CharacterID is its CharacterIndex times ID_MULTIPLYER. LocalData takes its default view time,
 * language and mode from here. Enumerators carry explicit values, so reordering them changes no
 * number.
 */
#pragma once
// Constants and enumerations shared by the whole game.
#include <cstdint>

namespace game {

struct GameDefine {
    static constexpr int CHARA_INDEX_START = 1;
    static constexpr int ID_MULTIPLYER = 1000;
    static constexpr int MAX_PERCENTAGE = 100;
    static constexpr float FADE_DURATION = 0.65f; // every fade to or from black, and the music under it
    static constexpr float VIEW_DURATION = 60.0f;
    static constexpr float SPECIAL_VIEW_DURATION = 30.0f;
    static constexpr float TIME_TRIAL_VIEW_DURATION = 60.0f;
    // Negative, so no real duration equals it. Test for it before starting a Timer: with this
    // duration IsTimeUp holds at once, since 0 >= -1.
    static constexpr float NO_LIMIT_VIEW_DURATION = -1.0f;
    static constexpr float ITEM_DRAIN_DURATION = 1.0f;
    static constexpr float TIME_RECOVERY_AMOUNT = 10.0f;
    static constexpr float SCORE_MULTIPLYER = 111.11f;
    static constexpr bool IS_RECOVERY_ENABLED = false;
    static constexpr int FPS = 60;
    static constexpr int MENU_FPS = 30;
    static constexpr int SLOW_FPS = 17;
    static constexpr int TUTORIAL_LEVEL = 0; // the tutorial's map; only the Tutorial mode plays it
    static constexpr int FIRST_LEVEL = 1;
    static constexpr int LEVEL_COUNT_PER_PAGE = 8;

    enum class Direction : int32_t { Left = 0, Right = 1, Up = 2, Down = 3, Max = 4 };
    enum class Languages : int32_t { Japanese = 0, English = 1, German = 2, French = 3, SimplifiedChinese = 4, Max = 5 };
    enum class GameMode : int32_t { Normal = 0, Time = 1, Reverse = 2, Tutorial = 3, Automatic = 4, Max = 5 };
    enum class CharacterIndex : int32_t { None = 0, Female0 = 1, Male0 = 2, Dog0 = 3, Max = 4 };
    enum class CharacterID : int32_t { None = 0, Female0 = 1000, Male0 = 2000, Dog0 = 3000 };

    static constexpr CharacterID GetCharaIDFromIndex(CharacterIndex index) {
        return GetCharaIDFromIndex(static_cast<int>(index));
    }
    // Index 2 (Male0) gives 2 * 1000 = 2000, and None stays 0. The index isn't range-checked: 4
    // would give 4000, which no enumerator names.
    static constexpr CharacterID GetCharaIDFromIndex(int index) {
        return static_cast<CharacterID>(index * ID_MULTIPLYER);
    }
};

} // namespace game
