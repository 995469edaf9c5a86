#include "game/lists/GameFixture.h"

#include "engine/render/DrawListBuilder.h"
#include "game/search/SableInputField.h"
#include "game/search/SearchElementInput.h"

namespace {

// The element search field in the real scene, with more text than it can show.
class SearchFieldLayoutTest : public fixtures::GameFixture {};

// A long text is clipped between the search glyph and the field's right end, and the open field
// covers the round search button behind it whole.
TEST_F(SearchFieldLayoutTest, ALongTextStaysInsideTheFieldAndTheFieldCoversItsButton) {
    engine::Scene& scene = session->GetScene();
    // The opening screen hides the lists, and nothing it hides is drawn.
    scene.Find("OverlayCanvas/OpeningScreen")->SetActive(false);
    World().search.searchElementInput->SearchButton();
    Frames(40);
    const game::SableInputField& field = *World().search.elementField;
    ASSERT_TRUE(field.IsEditing());
    scene.input.FeedText("Oxygen and a great deal more text than fits");
    Frames(2);

    const engine::Rect box = field.Object().WorldRect();
    const engine::SceneObject* glyph = field.Object().Child(0);
    ASSERT_TRUE(glyph);
    const engine::DrawList list = engine::BuildDrawList(scene);
    bool drawn = false;
    for (const engine::DrawItem& item : list.items) {
        std::string text;
        for (const engine::TextRun& run : item.runs)
            text += run.text;
        // The field's own text (the note under the box quotes it too, in its own place).
        if (item.kind != engine::DrawItem::Kind::Text || text.find("than") == std::string::npos ||
            text.rfind("Nothing matches", 0) == 0)
            continue;
        drawn = true;
        ASSERT_TRUE(item.clip);
        EXPECT_GE(item.clip->x, glyph->WorldRect().Right());
        EXPECT_LE(item.clip->Right(), box.Right());
    }
    EXPECT_TRUE(drawn) << field.Text();

    const engine::Rect button = World().search.elementSearchButton->WorldRect();
    EXPECT_LE(box.y, button.y);
    EXPECT_GE(box.Top(), button.Top());
}

} // namespace
