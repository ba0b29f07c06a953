#pragma once
// An integer grid point: a map cell (column X, row Y; row 0 at the top), a map size or a step.
#include "engine/core/Math.h"

#include <cstdint>
#include <functional>
#include <ostream>
#include <string>

namespace game {

struct Point {
    int32_t X = 0;
    int32_t Y = 0;

    constexpr Point() = default;
    constexpr Point(int32_t x, int32_t y) : X(x), Y(y) {}
    constexpr explicit Point(int32_t value) : X(value), Y(value) {}

    static const Point zeroPoint;
    static constexpr Point Zero() { return Point(0, 0); }

    // Component-wise, wrapping on overflow.
    friend constexpr Point operator+(Point a, Point b) { return {Wrap(int64_t(a.X) + b.X), Wrap(int64_t(a.Y) + b.Y)}; }
    friend constexpr Point operator-(Point a, Point b) { return {Wrap(int64_t(a.X) - b.X), Wrap(int64_t(a.Y) - b.Y)}; }
    friend constexpr Point operator*(Point a, Point b) { return {Wrap(int64_t(a.X) * b.X), Wrap(int64_t(a.Y) * b.Y)}; }
    // Truncates toward zero; a component whose divisor is 0 gives 0.
    friend constexpr Point operator/(Point a, Point b) { return {Div(a.X, b.X), Div(a.Y, b.Y)}; }
    friend constexpr bool operator==(Point a, Point b) { return a.X == b.X && a.Y == b.Y; }
    friend constexpr bool operator!=(Point a, Point b) { return !(a == b); }

    bool Equals(Point o) const { return *this == o; }
    int32_t GetHashCode() const { return X ^ Y; }
    // "{X:3 Y:-1}"
    std::string ToString() const { return "{X:" + std::to_string(X) + " Y:" + std::to_string(Y) + "}"; }
    std::string DebugDisplayString() const { return std::to_string(X) + "  " + std::to_string(Y); }

private:
    static constexpr int32_t Wrap(int64_t v) { return static_cast<int32_t>(static_cast<uint32_t>(v)); }
    static constexpr int32_t Div(int32_t a, int32_t b) {
        if (b == 0) return 0;
        if (b == -1) return Wrap(-int64_t(a)); // INT_MIN / -1 wraps instead of trapping
        return a / b;
    }
};

inline constexpr Point Point::zeroPoint{0, 0};

inline std::ostream& operator<<(std::ostream& os, Point p) { return os << p.ToString(); }

} // namespace game

template <> struct std::hash<game::Point> {
    size_t operator()(game::Point p) const noexcept { return static_cast<size_t>(static_cast<uint32_t>(p.GetHashCode())); }
};
