#pragma once
// The Progress window's list: its rows stacked from the top of the scroll view's content, each
// followed, while it is expanded, by its latest attempts. A press on a row expands or folds it;
// the focus moved by keys or a gamepad brings its row into view.
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "game/foundation/Engine.h"

#include <vector>

namespace engine {
class Selectable;
}

namespace game {

class ProgressList : public Component {
public:
    struct Entry {
        Ref<engine::RectTransform> row;
        Ref<engine::RectTransform> details; // shown while the row is expanded
    };
    // Scene-configured.
    std::vector<Entry> m_entries;
    Ref<engine::RectTransform> m_content;
    Ref<engine::ScrollRect> m_scroll;
    float m_gap = 0; // between rows

    void Toggle(size_t index);
    bool IsExpanded(size_t index) const;
    // Stacks the rows (and the expanded rows' attempts) and sizes the content to hold them.
    void Relayout();

protected:
    void Start() override { Relayout(); }
    void LateUpdate() override;

private:
    void ShowInView(const engine::RectTransform& rect);
    Ref<engine::Selectable> m_shownFocus;
};

} // namespace game
