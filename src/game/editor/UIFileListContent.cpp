/*
 * Fills the scroll list with one object for each map entry and tracks the chosen one. Refresh
 * replaces the entry objects from EditorMapFiles::List, while a click goes from the entry's button
 * up to the list's Select, which recolours the old and the new choice. The object's name carries
 * the map name, and GetFileName reads it back from there.
 */
#include "game/editor/UIFileListContent.h"

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/editor/EditorMapFiles.h"
#include "game/editor/EditorTexts.h"

namespace game {

void UIFileSelectButton::OnClick() {
    if (auto* list = gameObject().GetComponentInParent<UIFileListContent>(true)) list->Select(&gameObject());
}

std::string UIFileListContent::GetFileName() const {
    const SceneObject* entry = m_selectedItem.Get();
    return entry ? entry->Name() : std::string();
}

void UIFileListContent::Colour(SceneObject& entry, bool selected) {
    const auto* button = entry.GetComponent<UIFileSelectButton>();
    if (auto* text = entry.GetComponentInChildren<engine::Text>(true))
        text->color = selected                       ? m_selectedTextColour
                      : button && button->IsInvalid ? m_invalidColour
                                                    : m_entryColour;
    if (auto* image = entry.GetComponent<engine::Image>()) image->color.a = selected ? 0.9f : 0.25f;
    if (auto* image = entry.GetComponent<engine::Image>(); image && selected)
        image->color = Color(m_selectedColour.r, m_selectedColour.g, m_selectedColour.b, 0.9f);
}

void UIFileListContent::Select(SceneObject* entry) {
    if (SceneObject* old = m_selectedItem.Get()) Colour(*old, false);
    m_selectedItem = entry;
    if (entry) Colour(*entry, true);
}

void UIFileListContent::Refresh() {
    // The name is taken before the old entries go, because it is read from the selected object
    // itself. If no new entry bears it, the list ends up with no selection.
    const std::string selected = GetFileName();
    m_selectedItem.Reset();
    World& world = gameObject().GetWorld();
    for (const auto& child : gameObject().Children())
        world.Destroy(child.get());
    const auto entries = EditorMapFiles::List();
    float y = 0;
    for (const auto& e : entries) {
        SceneObject* o = world.Instantiate(m_scrollContentTemplate, &transform());
        if (!o) continue;
        o->SetName(e.name);
        auto& rect = engine::RectOf(*o);
        // With a height of 30 the third entry stands at -60, and three entries make the content 90
        // high.
        rect.SetAnchoredPosition({rect.AnchoredPosition().x, -y});
        y += m_entryHeight;
        auto* button = o->GetComponent<UIFileSelectButton>();
        if (!button) button = &o->AddComponent<UIFileSelectButton>();
        // Colour reads this flag from the button, so it must be set before the entry is coloured
        // below.
        button->IsInvalid = !e.problem.empty();
        if (auto* text = o->GetComponentInChildren<engine::Text>(true))
            text->SetText(e.problem.empty() ? e.name : e.name + "  " + editor_text::Get(editor_text::Row::CannotBePlayed));
        Colour(*o, false);
        if (e.name == selected) Select(o);
    }
    auto& content = engine::RectOf(gameObject());
    content.SetSizeDelta({content.SizeDelta().x, y});
}

} // namespace game
