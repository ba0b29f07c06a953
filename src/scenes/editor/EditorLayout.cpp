#include "scenes/editor/EditorLayout.h"

#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "scenes/config/Editor.h"
#include "scenes/style/ToolControls.h"

#include <algorithm>

namespace scenes::editor {

using engine::Vec2;
using style::PlaceTopLeft;
using namespace config;

namespace {

Vec2 SizeOf(const SceneObject& o) {
    return engine::RectOf(const_cast<SceneObject&>(o)).SizeDelta();
}

void Place(const Ref<SceneObject>& o, Vec2 pos, Vec2 size) {
    if (SceneObject* p = o.Get()) PlaceTopLeft(*p, pos, size);
}

// Keeps the part's size.
void Move(const Ref<SceneObject>& o, Vec2 pos) {
    if (SceneObject* p = o.Get()) PlaceTopLeft(*p, pos, SizeOf(*p));
}

float Width(const Ref<SceneObject>& o) {
    return o ? SizeOf(*o.Get()).x : 0.0f;
}

// The height the text needs at `width`.
float TextHeight(const Ref<SceneObject>& o, float width) {
    SceneObject* p = o.Get();
    auto* text = p ? p->GetComponent<engine::Text>() : nullptr;
    if (!text) return 0;
    PlaceTopLeft(*p, {0, 0}, {width, 1000});
    return text->PreferredHeight();
}

float PreferredWidth(const Ref<SceneObject>& o) {
    SceneObject* p = o.Get();
    auto* text = p ? p->GetComponent<engine::Text>() : nullptr;
    return text ? text->PreferredWidth() : 0.0f;
}

} // namespace

void EditorLayout::LateUpdate() {
    auto* canvas = gameObject().GetComponent<engine::Canvas>();
    if (!canvas) return;
    const Vec2 size = canvas->Size();
    if (glm::length(size - m_appliedSize) > 0.5f) Apply(size);
    FitMessageWindow(size);
}

// The message window is as tall as its message needs, from its usual height to the screen's.
void EditorLayout::FitMessageWindow(Vec2 size) {
    SceneObject* window = parts.messageWindow.Get();
    auto* text = parts.message.Get();
    if (!window || !text || !window->ActiveInHierarchy()) return;
    auto& rect = engine::RectOf(*window);
    const float width = rect.SizeDelta().x;
    const float needed = text->PreferredHeight() + kEditorMessageChrome;
    const float height = std::clamp(needed, kEditorMessageHeight, std::max(kEditorMessageHeight, size.y - 2 * kEditorMargin));
    if (std::abs(height - rect.SizeDelta().y) > 0.5f) rect.SetSizeDelta({width, height});
}

void EditorLayout::Apply(Vec2 size) {
    m_appliedSize = size;
    const EditorParts& p = parts;
    const float m = kEditorMargin, gap = kEditorGap, barHeight = kEditorBarHeight;
    const bool portrait = size.x < size.y;

    // The title and the drawing's name, then the toolbar: file buttons, then menu and play at the
    // right end; it wraps below the title when a row cannot hold it all.
    const float titleWidth = PreferredWidth(p.title) + gap;
    Place(p.title, {m, 0}, {titleWidth, barHeight});
    Place(p.fileName, {m + titleWidth + gap, 0}, {kEditorFileNameWidth, barHeight});
    float toolsWidth = 0;
    for (const auto& list : {&p.fileTools, &p.exitTools})
        for (const auto& t : *list) toolsWidth += Width(t) + gap;
    const float besideTitle = m + titleWidth + gap + kEditorFileNameWidth + 2 * gap;
    const bool oneRow = besideTitle + toolsWidth + 2 * gap <= size.x - m;
    const float buttonTop = (barHeight - kEditorButtonHeight) * 0.5f;
    Vec2 at = oneRow ? Vec2(besideTitle, buttonTop) : Vec2(m, barHeight);
    auto flow = [&](const Ref<SceneObject>& t) {
        if (at.x + Width(t) > size.x - m) at = {m, at.y + kEditorButtonHeight + gap};
        Move(t, at);
        at.x += Width(t) + gap;
    };
    for (const auto& t : p.fileTools) flow(t);
    if (oneRow) {
        float x = size.x - m;
        for (auto it = p.exitTools.rbegin(); it != p.exitTools.rend(); ++it) {
            x -= Width(*it);
            Move(*it, {x, buttonTop});
            x -= gap;
        }
    } else {
        for (const auto& t : p.exitTools) flow(t);
    }
    const float top = oneRow ? barHeight : at.y + kEditorButtonHeight + gap;

    // The grid, then the side column and the preview beside it (landscape) or below it (portrait,
    // with the hint across the screen under the grid).
    const float gridSide = kEditorGridAreaSize;
    const float w = kEditorSideWidth;
    const Vec2 gridAt = portrait ? Vec2(std::max(m, (size.x - gridSide) * 0.5f), top) : Vec2(m, top);
    Place(p.gridArea, gridAt, {gridSide, gridSide});
    const float hintWidth = portrait ? size.x - 2 * m : w;
    const float hintHeight = TextHeight(p.hint, hintWidth);
    const Vec2 sideAt = portrait ? Vec2(m, gridAt.y + gridSide + hintHeight + 2 * gap)
                                 : Vec2(gridAt.x + gridSide + gap, top);
    const float sideHeight = size.y - m - sideAt.y - (portrait ? 0 : hintHeight + gap);
    Place(p.side, sideAt, {w, sideHeight});
    Place(p.hint, portrait ? Vec2(m, gridAt.y + gridSide + gap) : Vec2(sideAt.x, sideAt.y + sideHeight + gap),
          {hintWidth, hintHeight});

    // Inside the side column, top to bottom; the map list takes what the rest leaves.
    const float row = kEditorFieldHeight;
    const float labelWidth = std::max(PreferredWidth(p.columnsLabel), PreferredWidth(p.rowsLabel)) + gap;
    Place(p.columnsLabel, {0, 0}, {labelWidth, row});
    Move(p.widthField, {labelWidth + gap, 0});
    Place(p.rowsLabel, {0, row + gap}, {labelWidth, row});
    Move(p.heightField, {labelWidth + gap, row + gap});
    const float mapsTop = 2 * (row + gap) + gap;
    const float countsHeight = TextHeight(p.usedTiles, w);
    const float statusHeight = kEditorStatusHeight;
    const float listTop = mapsTop + kEditorHeadingHeight;
    const float listHeight =
        std::max(kEditorMinListHeight, sideHeight - listTop - countsHeight - statusHeight - 2 * gap);
    Place(p.mapsTitle, {0, mapsTop}, {w, kEditorHeadingHeight});
    Place(p.mapList, {0, listTop}, {w, listHeight});
    float y = listTop + listHeight + gap;
    Place(p.usedTiles, {0, y}, {w, countsHeight});
    y += countsHeight + gap;
    Place(p.status, {0, y}, {w, statusHeight});
    Place(p.panel, {0, mapsTop}, {w, std::max(kEditorPanelHeight, listTop + listHeight - mapsTop)});

    // The preview fills the rest, its name above the picture and the arrows in its lower right.
    const Vec2 previewAt(sideAt.x + w + gap, sideAt.y);
    const Vec2 previewSize(size.x - m - previewAt.x, size.y - m - previewAt.y);
    Place(p.preview, previewAt, previewSize);
    Place(p.previewTitle, {0, 0}, {previewSize.x, kEditorHeadingHeight});
    Place(p.previewEmpty, {2 * gap, kEditorHeadingHeight}, {previewSize.x - 4 * gap, previewSize.y * 0.6f});
    const float a = kEditorArrowSize, step = a + gap;
    const Vec2 cross(previewSize.x - step - a - gap, previewSize.y - step - a - gap); // the cross's centre cell
    const Vec2 offsets[4] = {{-step, 0}, {step, 0}, {0, -step}, {0, step}};
    for (int i = 0; i < 4; ++i) Place(p.arrows[static_cast<size_t>(i)], cross + offsets[i], {a, a});

    // The picture under the preview's name; the night covers everything around it.
    const float picTop = previewAt.y + kEditorHeadingHeight;
    const float picHeight = std::max(1.0f, previewSize.y - kEditorHeadingHeight);
    if (engine::Camera* camera = p.camera.Get())
        camera->viewport = {previewAt.x / size.x, (size.y - picTop - picHeight) / size.y, previewSize.x / size.x,
                            picHeight / size.y};
    if (onPreviewShaped) onPreviewShaped(previewSize.x / picHeight);
    Place(p.backdrop[0], {0, 0}, {size.x, picTop});
    Place(p.backdrop[1], {0, picTop + picHeight}, {size.x, size.y - picTop - picHeight});
    Place(p.backdrop[2], {0, picTop}, {previewAt.x, picHeight});
    Place(p.backdrop[3], {previewAt.x + previewSize.x, picTop}, {size.x - previewAt.x - previewSize.x, picHeight});

    // The message window in the middle, over everything.
    if (SceneObject* window = p.messageWindow.Get()) {
        const Vec2 windowSize(std::min(kEditorMessageWidth, size.x - 2 * m), kEditorMessageHeight);
        engine::RectOf(*window).Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, windowSize);
    }
}

} // namespace scenes::editor
