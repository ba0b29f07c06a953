// The answer map's legend: what its marks mean, each row the mark as the map draws it and its name.
#include "art/Palette.h"
#include "art/Textures.h"
#include "engine/core/World.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/persistence/TableManager.h"
#include "scenes/answer/AnswerTemplates.h"
#include "scenes/config/Answer.h"
#include "scenes/style/ShrinkToFit.h"
#include "scenes/style/Style.h"

#include <memory>

namespace scenes::answer {

namespace {

using engine::RectOf;
using engine::SceneObject;
using Row = game::AnswerTextTable::MessageType;

// One picture of a mark, `size` units square, centred at `x` in its row.
engine::RawImage& Mark(SceneObject& row, const char* name, std::shared_ptr<engine::Texture> texture, engine::Color colour,
                       float size, float x) {
    SceneObject* o = engine::World::Current().CreateObject(name, &row.transform());
    // Both anchors sit at the middle of the row's left edge and the pivot is the centre, so `x`
    // counts from that edge and the mark stays square however wide the row becomes.
    RectOf(*o).Set({0, 0.5f}, {0, 0.5f}, {0.5f, 0.5f}, {x, 0}, {size, size});
    auto& image = o->AddComponent<engine::RawImage>();
    image.SetNativeTexture(std::move(texture));
    image.color = colour;
    image.raycastTarget = false;
    return image;
}

// A medallion as the map draws one: a coloured dot in an ink ring.
void Medallion(SceneObject& row, engine::Color colour, float x) {
    // The dot is made before the ring so that the ring is drawn over its edge; both share size and
    // centre.
    const float h = config::kLegendRowHeight;
    Mark(row, "Dot", engine::SoftDotTexture(), colour, h, x);
    Mark(row, "Ring", art::RingTexture(), art::palette::Ink, h, x);
}

} // namespace

// Captions are read from the table while building, so a legend keeps the language it was built in.
// The caller places the returned panel.
SceneObject* BuildMapLegend(SceneObject& parent) {
    engine::Image& panel = style::NightPanel(parent, "MapLegend", {0, 0}, {300, 140});
    panel.raycastTarget = false;
    SceneObject* root = &panel.gameObject();
    const float h = config::kLegendRowHeight;
    const float pad = config::kLegendPadding;
    const game::AnswerTextTable& texts = game::TableManager::Instance()->AnswerText();
    auto row = [&](int index, Row caption) {
        SceneObject* o = engine::World::Current().CreateObject("LegendRow", &root->transform());
        // Rows hang from the panel's top edge and follow its width. With a padding of 10 and a row
        // height of 30, row 2 starts 70 below the top and is 20 narrower than the panel.
        RectOf(*o).Set({0, 1}, {1, 1}, {0.5f, 1}, {0, -pad - h * static_cast<float>(index)}, {-2 * pad, h});
        engine::Text& label = style::StyledLabel(*o, "Caption", texts.GetMessage(caption), {0, 0}, {0, 0}, style::TextRole::Caption,
                                                 engine::TextAnchor::MiddleLeft);
        // The left inset keeps the caption clear of the mark. With a row height of 30 the mark is
        // centred at 18 and spans 3 to 33, and the caption starts at 45.
        RectOf(label.gameObject()).Stretch({h * 1.5f, 0}, {0, 0});
        label.gameObject().AddComponent<style::ShrinkToFit>().m_oneLine = true;
        return o;
    };
    const float x = h * 0.6f;
    Mark(*row(0, Row::LegendStart), "Start", art::AdventurerIconTexture(), {1, 1, 1, 0.8f}, h, x);
    Mark(*row(1, Row::LegendGoal), "Goal", art::MapTileTexture(art::MapTileKind::Goal), {1, 1, 1, 1}, h, x);
    SceneObject* view = row(2, Row::LegendViewpoint);
    Mark(*view, "Medallion", art::ViewMedallionTexture(), {1, 1, 1, 1}, h * 0.9f, x);
    // A sample number, made after the medallion so that it is drawn on top. Its size is the
    // caption's less 8, so the caption size must stay well above 8.
    engine::Text& number = style::Label(*view, "Number", "1", {0, 0}, {h, h}, style::FontSize(style::TextRole::Caption) - 8,
                                        art::palette::CarvedInk);
    // Replaces the label's first placement with the medallion's own anchor and centre, so the two
    // stay concentric.
    RectOf(number.gameObject()).Set({0, 0.5f}, {0, 0.5f}, {0.5f, 0.5f}, {x, 0}, {h, h});
    Medallion(*row(3, Row::LegendItem), art::palette::Flame, x);
    return root;
}

} // namespace scenes::answer
