/*
 * Keeps the key strings in one place as compile-time constants, so a mistyped constant name fails
 * to compile, where a mistyped string would not. The strings are all lower case.
 */
#pragma once
// The key words of the tweening facility's parameter tables.
namespace game {

struct TweenParam {
    static constexpr const char* X = "x";
    static constexpr const char* Y = "y";
    static constexpr const char* Z = "z";
    static constexpr const char* Time = "time";
    static constexpr const char* IsLocal = "islocal";
    static constexpr const char* EaseType = "easetype";
    static constexpr const char* LoopType = "looptype";
    static constexpr const char* Alpha = "alpha";
    static constexpr const char* OnComplete = "oncomplete";
    static constexpr const char* Name = "name";
};

} // namespace game
