#include "SceneFixture.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "game/Tag.h"
#include "game/hints/TestDialog.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

using engine::PointerEvent;
using engine::Vector2;

class NotificationTest : public fixtures::SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        ui = std::make_unique<fixtures::TestDialog>(*scene);
        // Another tagged collider far from the dialog.
        other = &fixtures::TestDialog::Rect(*scene, "Other", ui->canvas, {0, -450}, {200, 100});
        other->AddComponent<engine::BoxCollider2D>().SetSize({200, 100});
        other->SetTag(game::Tag::UIPanelAndButtons);
        events.AddListener([this](const std::string& type, const nlohmann::json& fields) {
            if (type == "notification") shown.push_back(fields);
        });
        scene->Load();
        Frames(1);
    }
    game::Notification& Dialog() { return *ui->notification; }
    void Show(const std::string& title = "T", const std::string& description = "D") {
        Dialog().title->text = title;
        Dialog().description->text = description;
        Dialog().Show();
        Frames(1);
    }
    // The screen point of a canvas point; the default screen is the canvas, y downwards.
    static Vector2 Screen(Vector2 canvas) { return {360 + canvas.x, 640 - canvas.y}; }
    void Press(Vector2 canvas) {
        scene->input.Feed({PointerEvent::Kind::Down, 0, Screen(canvas)});
        Frames(1);
    }
    void Release(Vector2 canvas) {
        scene->input.Feed({PointerEvent::Kind::Up, 0, Screen(canvas)});
        Frames(1);
    }

    std::unique_ptr<fixtures::TestDialog> ui;
    engine::SceneObject* other = nullptr;
    std::vector<nlohmann::json> shown;
};

TEST_F(NotificationTest, ATouchBeginningOutsideItsAreasCloses) {
    struct Case {
        const char* where;
        Vector2 point;
        bool staysOpen;
    };
    for (const Case& c :
         {Case{"top area", {150, 130}, true}, Case{"down area", {-150, -100}, true},
          Case{"on the yes button", {-100, -110}, true}, Case{"empty space", {0, 400}, false},
          Case{"a collider with another tag", {0, -450}, false}}) {
        SCOPED_TRACE(c.where);
        Show();
        Press(c.point);
        EXPECT_EQ(ui->dialog->ActiveSelf(), c.staysOpen);
        Release(c.point);
        Frames(1);
        EXPECT_EQ(ui->dialog->ActiveSelf(), c.staysOpen) << "only the frame a touch begins counts";
        ui->dialog->SetActive(false);
    }
}

TEST_F(NotificationTest, ADragFromInsideToOutsideLeavesItOpen) {
    Show();
    Press({0, 120});
    scene->input.Feed({PointerEvent::Kind::Move, 0, Screen({0, 500})});
    Frames(3);
    Release({0, 500});
    EXPECT_TRUE(ui->dialog->ActiveSelf());
}

TEST_F(NotificationTest, HidingRestoresTheLayoutForTheNextMessage) {
    Show("CREDITS", "many lines");
    // The credits layout: the dialog higher, the down area lower and taller, colliders fitted.
    ui->dialog->SetAnchoredPosition({0, 150});
    Dialog().downPanel->SetAnchoredPosition({0, -165});
    Dialog().downPanel->Rect().sizeDelta.y = 128;
    Dialog().description->Object().SetAnchoredPosition({0, -70});
    Dialog().SetBoxCollider(*Dialog().downPanel);
    ASSERT_EQ(Dialog().downPanel->GetComponent<engine::BoxCollider2D>()->Size(),
              (Vector2{400, 128}));

    Press({0, 600}); // outside: hides
    ASSERT_FALSE(ui->dialog->ActiveSelf());
    Release({0, 600});

    Show("NO NEW ADS LEFT", "wait");
    EXPECT_EQ(ui->dialog->AnchoredPosition(), (Vector2{0, 0}));
    EXPECT_EQ(Dialog().downPanel->AnchoredPosition(), (Vector2{0, -50}));
    EXPECT_EQ(Dialog().downPanel->Rect().sizeDelta, (Vector2{400, 180}));
    EXPECT_EQ(Dialog().downPanel->GetComponent<engine::BoxCollider2D>()->Size(),
              (Vector2{400, 180}))
        << "a collider fitted to the credits does not outlive them";
    EXPECT_EQ(Dialog().description->Object().AnchoredPosition().y, -70)
        << "callers set the description's place themselves";
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[1]["title"], "NO NEW ADS LEFT");
    EXPECT_EQ(shown[1]["description"], "wait");
}

TEST_F(NotificationTest, CollidersCoverTheDrawnPicture) {
    engine::SceneObject& area = *Dialog().topPanel;
    area.Rect().sizeDelta = {300, 300};
    auto* image = area.GetComponent<engine::Image>();
    auto* box = area.GetComponent<engine::BoxCollider2D>();
    struct Case {
        const char* what;
        Vector2 sprite;
        bool preserveAspect;
        Vector2 expected;
    };
    for (const Case& c : {Case{"aspect kept, wide", {200, 100}, true, {300, 150}},
                          Case{"aspect kept, tall, fractional",
                               {50.5f, 100.9f},
                               true,
                               {50.5f * 300 / 100, 100.9f * 3}},
                          Case{"aspect not kept", {200, 100}, false, {300, 300}},
                          Case{"a picture under one unit", {0.5f, 0.5f}, true, {300, 300}}}) {
        SCOPED_TRACE(c.what);
        image->sprite = std::make_shared<engine::Sprite>(engine::Sprite{"s", c.sprite, ""});
        image->preserveAspect = c.preserveAspect;
        box->SetSize({1, 1});
        Dialog().SetBoxCollider(area);
        EXPECT_NEAR(box->Size().x, c.expected.x, 1e-3);
        EXPECT_NEAR(box->Size().y, c.expected.y, 1e-3);
    }

    engine::SceneObject& bare =
        fixtures::TestDialog::Rect(*scene, "Bare", ui->canvas, {}, {50, 50});
    Dialog().SetBoxCollider(bare);
    EXPECT_EQ(bare.GetComponent<engine::BoxCollider2D>(), nullptr);
}

} // namespace
