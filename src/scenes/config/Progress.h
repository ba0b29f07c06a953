#pragma once
// The Progress window's values (scenes/menus/ProgressWindow): its two arrangements (a row of
// columns on a wide screen; the chart below the figures on an upright one), the rows, the chart
// and the list of a row's latest attempts.
#include "engine/core/Math.h"

#include <cstddef>

namespace scenes::config {

struct ProgressPlaces {
    engine::Vec2 size;       // the window's panel
    float title;             // the title's centre, from the panel's centre
    float header;            // the column headings' centre
    float listTop, listBottom; // the scroll view, from the panel's centre
    float rowHeight;
    // Across a row, from its centre: the level's name (left aligned from nameX), the figures, the chart.
    float nameX, nameWidth;
    float attemptsX, bestX, lastX, figureWidth;
    engine::Vec2 chart, chartSize;
    float figuresY;          // the name's and the figures' height in the row, from its centre
};
inline const ProgressPlaces kProgressWide{{1060, 620}, 262, 206, 180, -290, 84, -474, 270,
                                          -160, -50, 60, 100, {300, 0}, {360, 70}, 0};
inline const ProgressPlaces kProgressUpright{{680, 1100}, 502, 446, 420, -520, 150, -286, 280,
                                             25, 130, 235, 100, {0, -34}, {600, 70}, 36};
inline constexpr float kProgressRowGap = 6;
inline constexpr int kProgressFontSize = 24;          // the rows' names and figures
inline constexpr int kProgressSmallFontSize = 18;     // the attempts' lines, the chart's axes
// The chart: the latest walked scores (at most this many points), a line through them.
inline constexpr std::size_t kProgressChartPoints = 30;
inline constexpr float kProgressAxisLabelWidth = 44;  // left of the plot: 0 and 1000
inline constexpr float kProgressAxisLabelHeight = 18; // below the plot: the first and the last attempt
inline constexpr float kProgressLineWidth = 2;
inline constexpr float kProgressAxisWidth = 1.5f;
inline constexpr float kProgressPointSize = 7;
// A row's latest attempts: a heading line and a line per attempt, in columns (shares of the row's width).
inline constexpr float kProgressAttemptLine = 30;
inline constexpr float kProgressAttemptHeading = 46;   // room for a heading of two lines
inline constexpr float kProgressAttemptColumns[] = {0.26f, 0.2f, 0.22f, 0.18f, 0.14f}; // date, mode, score, wrong turns, time
inline constexpr float kProgressAttemptsMargin = 10;  // above and below the lines
// What a row shows for a score it has none of (a level only told, a told attempt's wrong turns).
inline constexpr const char* kProgressNoScore = "\u2013"; // a row with no walked score
// Under a level button's mode icons: its best walked score.
inline const engine::Vec2 kLevelBestScorePlace{0, -77};
inline const engine::Vec2 kLevelBestScoreSize{220, 22};
inline constexpr int kLevelBestScoreFontSize = 18;
// The viewer's menu room: the Progress gaze button on the wall to the right, at this height.
inline constexpr float kProgressViewerHeight = 1.75f;

} // namespace scenes::config
