/*
 * Builds the window that lists the player's history, the bar button that stands for it, and the
 * gaze button that opens it in the viewer's room. The template picks a wide or upright set of
 * places from the canvas, makes the frame and hands both to Build, which reads the history once
 * and adds a row button, a chart and a hidden list of attempts for each entry. Rows and lists are
 * registered as pairs in ProgressList, which a press asks to toggle by index and which lays them
 * out after the last is added. An open window therefore shows the history as it was when it was
 * built.
 */
#include "scenes/menus/ProgressWindow.h"

#include "art/Palette.h"
#include "art/Props.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/FocusNavigator.h"
#include "engine/ui/Image.h"
#include "engine/ui/Polyline.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "game/foundation/TagDefine.h"
#include "game/gameflow/GazeEventButton.h"
#include "game/menus/ExclusiveWindow.h"
#include "game/menus/LevelSelectButton.h"
#include "game/menus/UIMenuWindowBase.h"
#include "game/persistence/TableManager.h"
#include "game/maze/RoomGeometry.h"
#include "game/walk/Progress.h"
#include "game/walk/WalkScore.h"
#include "game/walk/ProgressList.h"
#include "game/walk/WalkTableText.h"
#include "scenes/config/Menus.h"
#include "scenes/config/Progress.h"
#include "scenes/menus/MenuWindow.h"
#include "scenes/menus/ViewerGazeButton.h"
#include "scenes/style/Style.h"

#include <fmt/format.h>

#include <algorithm>

namespace scenes::menus {

using namespace style;
namespace {

using engine::SceneObject;
using engine::Vec2;
using engine::World;
using config::ProgressPlaces;
using Walk = game::WalkTextTable::Row;
using Menu = game::MenuTextTable::MessageType;

const std::string& WalkText(Walk row) { return game::WalkTextTable::Text(row); }
// Gives an empty string when there is no menu text table, so a label stays blank instead of a null
// table being read.
std::string MenuString(Menu row) {
    const game::MenuTextTable* t = game::TableManager::Instance()->MenuTextTable();
    return t ? t->GetMessage(row) : std::string();
}

// The row's name: the level as its button names it, the tutorial's, or the map's own name.
std::string RowName(const game::ProgressRow& row) {
    // Without a level number the row is a map, and its key serves as its name. The tutorial has a
    // number too, so it must be told apart before CreateLevelText is reached.
    const std::optional<int> level = row.LevelNumber();
    if (!level) return row.level;
    if (*level == game::GameDefine::TUTORIAL_LEVEL) return MenuString(Menu::Training);
    return game::LevelSelectButton::CreateLevelText(*level, Menu::PreLevel);
}

// The strings are the modes as the attempts store them. One that matches none of these, an empty
// one included, is shown as the normal mode.
std::string ModeName(const std::string& mode) {
    if (mode == "time") return MenuString(Menu::TimeTraial);
    if (mode == "reverse") return MenuString(Menu::Extra);
    if (mode == "tutorial") return MenuString(Menu::Training);
    if (mode == "automatic") return MenuString(Menu::Generate);
    return MenuString(Menu::Normal);
}

// A missing value and a zero stay distinct: no value gives the no-score text, a real 0 gives "0".
std::string Figure(const std::optional<int>& v) { return v ? std::to_string(*v) : config::kProgressNoScore; }

// "2026-12-25T08:15:00" as a person reads it: "2026-12-25 08:15".
std::string ShownDate(const std::string& iso) {
    // Sixteen characters cover the date, the T, the hours and the minutes, which cuts off the
    // seconds. A shorter string is kept whole.
    std::string shown = iso.substr(0, std::min<size_t>(iso.size(), 16));
    std::replace(shown.begin(), shown.end(), 'T', ' ');
    return shown;
}

// One line of small text, with wrapping off so that it can't break in a narrow cell. The label is
// returned so that a caller can turn wrapping on again, as the attempts' heading does.
engine::Text& Small(SceneObject& parent, const char* name, const std::string& text, Vec2 pos, Vec2 size,
                    const engine::Color& colour, engine::TextAnchor align = engine::TextAnchor::MiddleCenter) {
    engine::Text& t = Label(parent, name, text, pos, size, config::kProgressSmallFontSize, colour, align);
    t.wrap = false;
    return t;
}

// The chart of a row's walked scores: the latest of them as points joined by a line, the score
// (0 to 1000) up, the attempts along, both axes labelled at their ends.
void Chart(SceneObject& row, const std::string& key, const game::ProgressRow& progress, const ProgressPlaces& at) {
    const engine::Color ink = art::palette::MenuInk;
    SceneObject* chart = Box(row, ("ProgressChart" + key).c_str(), at.chart, at.chartSize);
    if (progress.scores.empty()) {
        // Only told: how often the answer was yes.
        Small(*chart, "Told", fmt::format("{} {}/{}", WalkText(Walk::AnsweredYes), progress.toldYes, progress.told),
              {0, 0}, at.chartSize, ink);
        // Leaving here also means that below there is at least one score to label and plot.
        return;
    }
    // The left strip is kept for the score labels and the bottom strip for the attempt numbers.
    // The plot takes the rest, less a small inset at the right and top that gives the dots at its
    // ends room inside the chart.
    const float labelW = TextRoom(config::kProgressAxisLabelWidth), labelH = TextRoom(config::kProgressAxisLabelHeight);
    SceneObject* plot = World::Current().CreateObject("Plot", &chart->transform());
    engine::RectOf(*plot).Stretch({labelW, labelH}, {config::kProgressPointSize, config::kProgressPointSize / 2});
    auto& axes = plot->AddComponent<engine::Polyline>();
    // Points are fractions of the plot's rectangle, with y upwards: down the score axis from its
    // top to the corner, then along the attempts.
    axes.points = {{0, 1}, {0, 0}, {1, 0}};
    axes.width = config::kProgressAxisWidth;
    axes.color = ink;
    // The same insets as in the Stretch above, subtracted by hand because the labels are children
    // of the chart and not of the plot. Change one and the other must follow, or the labels drift
    // off the axes.
    const Vec2 plotSize = at.chartSize - Vec2(labelW + config::kProgressPointSize, labelH + config::kProgressPointSize / 2);
    // Positions count from the chart's centre. `left` is the middle of the label strip and
    // `bottom` the plot's lower edge, so the two score labels are centred on the ends of the score
    // axis.
    const float left = -at.chartSize.x / 2 + labelW / 2, bottom = -at.chartSize.y / 2 + labelH;
    Small(*chart, "ScoreTop", std::to_string(game::WalkScore::MAX_SCORE), {left, bottom + plotSize.y}, {labelW, labelH},
          ink, engine::TextAnchor::MiddleRight);
    Small(*chart, "ScoreBottom", "0", {left, bottom}, {labelW, labelH}, ink, engine::TextAnchor::MiddleRight);

    const size_t total = progress.scores.size();
    // With 30 scores and room for 20, the chart shows the last 20: the labels read 11 and 30, and
    // the first point takes scores[10].
    const size_t shown = std::min(total, config::kProgressChartPoints);
    const float plotLeft = -at.chartSize.x / 2 + labelW, axisY = -at.chartSize.y / 2 + labelH / 2;
    // Each label gets half the plot's width, one aligned left and one right, so their boxes meet
    // in the middle without overlapping.
    const Vec2 attemptLabel{plotSize.x / 2, labelH};
    Small(*chart, "FirstAttempt", std::to_string(total - shown + 1), {plotLeft + attemptLabel.x / 2, axisY},
          attemptLabel, ink, engine::TextAnchor::MiddleLeft);
    // With a single point both labels would show the same number.
    if (shown > 1)
        Small(*chart, "LastAttempt", std::to_string(total), {plotLeft + plotSize.x - attemptLabel.x / 2, axisY},
              attemptLabel, ink, engine::TextAnchor::MiddleRight);

    auto& line = World::Current().CreateObject("ProgressChart" + key + "Line", &plot->transform())->AddComponent<engine::Polyline>();
    engine::RectOf(line.gameObject()).Stretch();
    line.width = config::kProgressLineWidth;
    line.color = art::palette::Lapis;
    for (size_t i = 0; i < shown; ++i) {
        // Spreads the points evenly from edge to edge: five of them lie at 0, 0.25, 0.5, 0.75 and
        // 1. A lone point goes in the middle, which also avoids dividing by zero.
        const float x = shown == 1 ? 0.5f : static_cast<float>(i) / static_cast<float>(shown - 1);
        // The cast comes before the division, so it is done in floats: 750 of 1000 gives 0.75, not
        // 0.
        const float y = static_cast<float>(progress.scores[total - shown + i]) / game::WalkScore::MAX_SCORE;
        line.points.push_back({x, y});
        const std::string name = "ProgressChart" + key + "Point" + std::to_string(i + 1);
        SceneObject* point = World::Current().CreateObject(name, &plot->transform());
        // Both anchors sit on the point itself, so the dot is centred on the same fraction of the
        // plot that the line uses.
        engine::RectOf(*point).Set({x, y}, {x, y}, {0.5f, 0.5f}, {0, 0},
                                   {config::kProgressPointSize, config::kProgressPointSize});
        auto& dot = point->AddComponent<engine::Image>();
        dot.color = art::palette::Lapis;
        // The dots lie on a row button and must not take its presses.
        dot.raycastTarget = false;
    }
}

// The heading line and a line per latest attempt, newest first, in the row's width.
SceneObject& Attempts(SceneObject& content, const std::string& key, const game::ProgressRow& progress, float width) {
    const float line = config::kProgressAttemptLine, head = config::kProgressAttemptHeading;
    const float margin = config::kProgressAttemptsMargin;
    // The box is sized for what it holds, so the list grows with the number of recent attempts;
    // with none it is the heading and the margins.
    const float height = head + line * static_cast<float>(progress.recent.size()) + 2 * margin;
    SceneObject* list = Box(content, ("ProgressAttempts" + key).c_str(), {0, 0}, {width, height});
    // Fills a line from left to right. Column widths are fractions of the list's width, in the
    // order of the five texts, and each cell is 8 narrower than its column to keep neighbours
    // apart.
    const auto cells = [&](SceneObject& parent, const std::string (&texts)[5], const engine::Color& colour, float h) {
        float x = -width / 2;
        for (int c = 0; c < 5; ++c) {
            const float w = width * config::kProgressAttemptColumns[c];
            Small(parent, "Cell", texts[c], {x + w / 2, 0}, {w - 8, h}, colour).wrap = h > line; // a heading may take two lines
            x += w;
        }
    };
    const auto lineAt = [&](const std::string& name, float top, float h) {
        return Box(*list, name.c_str(), {0, height / 2 - margin - top - h / 2}, {width, h});
    };
    const std::string heading[5] = {WalkText(Walk::Date), WalkText(Walk::Mode), WalkText(Walk::Score),
                                    WalkText(Walk::WrongTurns), WalkText(Walk::Time)};
    cells(*lineAt("Heading", 0, head), heading, art::palette::MenuGold, head);
    for (size_t i = 0; i < progress.recent.size(); ++i) {
        const game::Attempt& a = progress.recent[i];
        // A walked score comes first, then the yes or no of an attempt that was only told, then
        // the no-score text. `a.answer` asks whether there was an answer, `*a.answer` which one it
        // was.
        const std::string score = a.score ? std::to_string(*a.score)
                                  : a.answer ? WalkText(*a.answer ? Walk::AnsweredYes : Walk::AnsweredNo)
                                             : config::kProgressNoScore;
        const std::string time =
            a.secondsWalked ? fmt::format("{:.1f}{}", *a.secondsWalked, WalkText(Walk::Seconds)) : config::kProgressNoScore;
        const std::string texts[5] = {ShownDate(a.dateTime), ModeName(a.mode), score, Figure(a.wrongTurns), time};
        // Each line starts below the heading and the lines before it; the names count from 1.
        cells(*lineAt("ProgressAttempt" + key + "_" + std::to_string(i + 1), head + line * static_cast<float>(i), line),
              texts, art::palette::PaleText, line);
    }
    list->SetActive(false); // until its row is pressed
    return *list;
}

// A row: a sand button with the level's name, its figures and its chart; a press shows its attempts.
engine::Button& Row(SceneObject& content, game::ProgressList& list, const game::ProgressRow& progress,
                    const ProgressPlaces& at, float width) {
    const std::string key = progress.level;
    engine::Button& b = Clicks(SandButton(content, ("ProgressRow" + key).c_str(), {0, 0}, {width, at.rowHeight}));
    SceneObject& row = b.gameObject();
    const engine::Color ink = art::palette::MenuInk;
    const auto figure = [&](const char* name, const std::string& text, float x) {
        Label(row, name, text, {x, at.figuresY}, {at.figureWidth, at.rowHeight / 2}, config::kProgressFontSize, ink).wrap = false;
    };
    // The label is placed by its centre, so half its width is added to make nameX the left edge of
    // the name.
    Label(row, "Name", RowName(progress), {at.nameX + at.nameWidth / 2, at.figuresY}, {at.nameWidth, at.rowHeight / 2},
          config::kProgressFontSize, ink, engine::TextAnchor::MiddleLeft)
        .wrap = false;
    figure("Attempts", std::to_string(progress.attempts), at.attemptsX);
    figure("Best", Figure(progress.best), at.bestX);
    figure("Last", Figure(progress.last), at.lastX);
    Chart(row, key, progress, at);
    // Taken before the push, this is the position the new entry is about to get. The listener
    // keeps the number, so entries must not be reordered or removed while their buttons live.
    const size_t index = list.m_entries.size();
    // The attempts are made here, after the button and under the same content, so each list
    // follows its own row among the children.
    list.m_entries.push_back({&engine::RectOf(row), &engine::RectOf(Attempts(content, key, progress, width))});
    engine::Ref<game::ProgressList> ref = &list;
    b.onClick.AddListener([ref, index] {
        if (ref) ref->Toggle(index);
    });
    return b;
}

// A heading of the columns, in the walk's texts (and read again after a language change).
void Heading(SceneObject& panel, const char* name, Walk row, Vec2 pos, float width) {
    engine::Text& t = Label(panel, name, "", pos, {width, 34}, config::kProgressFontSize, art::palette::MenuGold);
    t.wrap = false;
    t.gameObject().AddComponent<game::WalkTableText>().m_row = row;
}

// The title, the close button and the closing are set up before the history is looked at, so a
// window without rows can still be closed.
void Build(SceneObject& root, engine::FocusScope& scope, SceneObject& panel, const ProgressPlaces& at) {
    engine::Text& title = StyledLabel(panel, "Title", "", {0, at.title}, {at.size.x - 160, 56}, TextRole::Heading);
    title.color = art::palette::MenuGold;
    title.gameObject().AddComponent<game::WalkTableText>().m_row = Walk::Progress;
    engine::Button& close = CornerClose(panel, at.size);
    close.gameObject().SetName("ProgressCloseButton");
    scope.backControl = &close;
    // The focus starts here unless there are rows, in which case the first of them takes over
    // below.
    scope.firstSelected = &close;
    ClosingWindow(root.AddComponent<game::UIMenuWindowBase>(), close);

    const std::vector<game::ProgressRow> rows = game::Progress::OfPlayer();
    const Vec2 listSize{at.size.x - 60, at.listTop - at.listBottom};
    if (rows.empty()) {
        StyledLabel(panel, "ProgressEmpty", WalkText(Walk::ProgressEmpty), {0, 0}, {listSize.x - 80, 160}, TextRole::Body);
        // No list is built, and the close button keeps the first focus.
        return;
    }
    const float width = listSize.x - 20; // the rows keep clear of the view's edges
    Heading(panel, "AttemptsHeading", Walk::Attempts, {at.attemptsX, at.header}, at.figureWidth);
    Heading(panel, "BestHeading", Walk::Best, {at.bestX, at.header}, at.figureWidth);
    Heading(panel, "LastHeading", Walk::Last, {at.lastX, at.header}, at.figureWidth);

    // The rows in a scroll view: dragged or wheeled, and kept in view by the focus.
    SceneObject* view = Box(panel, "ProgressView", {0, (at.listTop + at.listBottom) / 2}, listSize);
    view->AddComponent<engine::Image>().color = {0, 0, 0, 0}; // catches the drags between rows
    view->AddComponent<engine::RectMask>();
    auto& scroll = view->AddComponent<engine::ScrollRect>();
    scroll.horizontal = false;
    scroll.movementType = engine::ScrollRect::MovementType::Clamped;
    SceneObject* content = World::Current().CreateObject("ProgressContent", &view->transform());
    scroll.content = &engine::RectOf(*content);
    auto& list = view->AddComponent<game::ProgressList>();
    // The list is given its content, scroll and gap before the rows are added, since Relayout at
    // the end works from them.
    list.m_content = &engine::RectOf(*content);
    list.m_scroll = &scroll;
    list.m_gap = config::kProgressRowGap;
    for (size_t i = 0; i < rows.size(); ++i) {
        engine::Button& row = Row(*content, list, rows[i], at, width);
        if (i == 0) scope.firstSelected = &row;
    }
    // Rows and attempt lists were all created at {0, 0}; they get their places here, once the last
    // of them is in the list.
    list.Relayout();
}

} // namespace

engine::Prefab ProgressWindowTemplate() {
    return engine::Prefab("ProgressWindow", [](engine::Transform* parent) {
        const engine::Canvas* canvas = parent ? engine::RectOf(parent->gameObject()).RootCanvas() : nullptr;
        // Without a parent or a canvas the wide places are used, and a square screen counts as
        // wide too. A canvas of 1080 by 1920 is upright.
        const bool upright = canvas && canvas->Size().x < canvas->Size().y;
        const ProgressPlaces& at = upright ? config::kProgressUpright : config::kProgressWide;
        // The frame is copied, but its scope is a reference, so Build sets the controls on the
        // window's own FocusScope.
        const auto [root, scope, panel] = MakeWindow(parent, "ProgressWindow", true, "Panel", {0, 0}, at.size);
        Build(*root, scope, *panel, at);
        return root;
    });
}

engine::Button& ProgressBarButton(SceneObject& bar, Vec2 size, int fontSize) {
    engine::Button& b = Clicks(SandButton(bar, "ProgressButton", {0, 0}, size));
    // The label is created empty and takes its text from the walk's table row, like the column
    // headings.
    ButtonLabel(b, "", fontSize).gameObject().AddComponent<game::WalkTableText>().m_row = Walk::Progress;
    return b;
}

void AddViewerProgressButton(engine::World& w, SceneObject& room) {
    // On the wall to the viewer's right, between the two temples' levels.
    game::GazeEventButton& gaze = RoomGazeButton(w, room, "ProgressStair", "ProgressButton", "ProgressName",
                                                 WalkText(Walk::Progress),
                                                 {config::kViewerMenuRadius, config::kProgressViewerHeight, 0});
    // The window opens on a screen canvas of its own, drawn in each eye; a tap on either eye's copy or
    // Escape closes it. Meanwhile the gaze reaches nothing in the room: the window hides the levels,
    // and a look resting on one behind it must not start it.
    engine::Ref<SceneObject> roomRef = &room;
    // Runs each time the gaze has filled the button. It stops before anything is created if the
    // room is gone or another exclusive window is open, so no stray canvas is left behind.
    gaze.m_onFilled.AddListener([roomRef] {
        World& world = World::Current();
        if (!roomRef || game::ExclusiveWindow::IsOneOpen()) return;
        // As a child of the room, the canvas goes when the room does.
        SceneObject* canvas = world.CreateObject("ProgressCanvas", &roomRef->transform());
        canvas->AddComponent<engine::Canvas>();
        canvas->AddComponent<engine::FocusNavigator>().frameColor = art::palette::FocusFrame;
        // The canvas component has to be in place by now: the template looks for it through this
        // parent to choose between the wide and upright places.
        SceneObject* window = world.Instantiate(ProgressWindowTemplate(), &canvas->transform());
        // The gaze is switched off through the object with the cursor tag; a room without one is
        // allowed for.
        engine::Ref<SceneObject> canvasRef = canvas, reach = world.FindWithTag(game::TagDefine::CURSOR);
        if (reach) reach->SetActive(false);
        if (auto* closing = window ? window->GetComponent<game::UIMenuWindowBase>() : nullptr)
            closing->m_onCloseEnd.AddListener([canvasRef, reach] {
                // Undoes the opening once the fade is over: the gaze works again, and the canvas
                // goes along with its navigator, so the next opening starts with a new one.
                if (reach) reach->SetActive(true);
                if (canvasRef) World::Current().Destroy(canvasRef.Get());
            });
    });
}

} // namespace scenes::menus
