#include "game/menus/NoticeBoard.h"

#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/persistence/UIMessageText.h"

namespace game {

namespace {

// The text shows its row from the first frame, and again after a change of language.
void SetRow(SceneObject& part, Notices::Row row) {
    if (auto* table = part.GetComponent<UIMessageText>()) table->m_messageType = row;
    if (auto* text = part.GetComponent<engine::Text>()) text->SetText(TableManager::Instance()->MessageTable().GetMessage(row));
}

} // namespace

void NoticeBoard::Update() {
    if (m_shown) {
        m_shownFor += gameObject().GetWorld().GetTime().deltaTime;
        if (m_shownFor >= m_showSeconds) Close();
        return;
    }
    if (std::optional<Notices::Notice> next = Notices::TakeNext()) Show(*next);
}

void NoticeBoard::Close() {
    if (m_shown) gameObject().GetWorld().Destroy(m_shown.Get());
    m_shown.Reset();
}

void NoticeBoard::Show(const Notices::Notice& notice) {
    World& world = gameObject().GetWorld();
    SceneObject* panel = world.Instantiate(m_panelTemplate, &transform());
    if (!panel) return;
    m_shown = panel;
    m_shownFor = 0;
    const NoticePanelParts* parts = panel->GetComponent<NoticePanelParts>();
    if (!parts) {
        Log::Error("The notice panel has no parts to show a notice in");
        return;
    }
    SceneObject* headline = parts->m_headline.Get();
    if (headline) SetRow(*headline, notice.headline);
    if (SceneObject* reason = parts->m_reason.Get()) {
        if (notice.reason) SetRow(*reason, *notice.reason);
        reason->SetActive(notice.reason.has_value());
        // Alone, the headline stands in a panel shorter by the reason's line, centred in it (the
        // texts are anchored at the panel's centre, the panel at its top edge).
        SceneObject* back = parts->m_back.Get();
        if (!notice.reason && headline && back) {
            engine::RectTransform& h = engine::RectOf(*headline);
            engine::RectTransform& p = engine::RectOf(*back);
            const float freed = h.OffsetMin().y - engine::RectOf(*reason).OffsetMin().y;
            p.SetSizeDelta(p.SizeDelta() - Vec2(0, freed));
            h.SetAnchoredPosition({h.AnchoredPosition().x, 0});
        }
    }
    if (engine::Button* button = parts->m_closeButton.Get()) {
        Ref<NoticeBoard> self = this;
        button->onClick.AddListener([self] {
            if (self) self->Close();
        });
    }
}

} // namespace game
