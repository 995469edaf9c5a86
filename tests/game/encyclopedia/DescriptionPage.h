#pragma once

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/TextLabel.h"
#include "game/catalogue/ItemDataBase.h"
#include "game/catalogue/UnlockedItemList.h"
#include "game/encyclopedia/CombinationButton.h"
#include "game/encyclopedia/DescriptionPanelControl.h"

#include <string>

namespace fixtures {

// The parts of a mineral page that the game authors, as bare rectangles under `content`: a
// label per property line, the two recipe slots, the texts, the picture, and one row of "what
// it makes" from the template "row". Links every one of them into `page`.
class DescriptionPage {
public:
    static constexpr const char* kRowTemplate = "row";

    static void Link(engine::Scene& scene, game::DescriptionPanelControl& page,
                     engine::SceneObject& content, engine::SceneObject& list,
                     game::ItemDataBase& minerals, game::UnlockedItemList& unlockedMinerals) {
        page.chemicalProperties = &Group(scene, "Chemical", content, 2);
        page.physicalProperties = &Group(scene, "Physical", content, 8);
        page.merge1Display = &Slot(scene, "Merge1", content, page);
        page.merge2Display = &Slot(scene, "Merge2", content, page);
        page.itemNameText = &Label(scene, "Name", content);
        page.itemDescriptionText = &Label(scene, "Text", content);
        page.encyclopediaMainDisplay =
            &Box(scene, "Main", content, {300, 300}).AddComponent<engine::Image>();
        page.encyclopediaList = &list;
        page.copyrightText = &Label(scene, "Copyright", content);
        page.whatMakesParent = &Box(scene, "Rows", content, {700, 0});
        page.whatMakesPrefab = kRowTemplate;
        game::DescriptionPanelControl* control = &page;
        scene.RegisterTemplate(
            kRowTemplate,
            [control](engine::Scene& s, engine::SceneObject* parent) -> engine::SceneObject& {
                engine::SceneObject& row = s.CreateObject("row", parent);
                row.EnsureRect();
                for (const char* slot : {"Product", "Shown", "Partner"})
                    Slot(s, slot, row, *control);
                return row;
            });
        scene.Instantiate(kRowTemplate, page.whatMakesParent); // one row authored ahead
        page.mineralDataBase = &minerals;
        page.unlockedMineralList = &unlockedMinerals;
        page.contentRect = &content;
        content.AddComponent<engine::LayoutElement>();
    }

    // A picture with a CombinationButton; its child 0 carries the label.
    static engine::Image& Slot(engine::Scene& scene, const std::string& name,
                               engine::SceneObject& parent, game::DescriptionPanelControl& page) {
        engine::SceneObject& slot = Box(scene, name, parent, {100, 100});
        engine::Image& image = slot.AddComponent<engine::Image>();
        slot.AddComponent<game::CombinationButton>().description = &page;
        Box(scene, "Label", slot, {100, 30}).AddComponent<engine::TextLabel>();
        return image;
    }

private:
    static engine::SceneObject& Box(engine::Scene& scene, const std::string& name,
                                    engine::SceneObject& parent, engine::Vector2 size) {
        engine::SceneObject& o = scene.CreateObject(name, &parent);
        o.EnsureRect().sizeDelta = size;
        return o;
    }
    static engine::TextLabel& Label(engine::Scene& scene, const std::string& name,
                                    engine::SceneObject& parent) {
        return Box(scene, name, parent, {600, 60}).AddComponent<engine::TextLabel>();
    }
    static engine::SceneObject& Group(engine::Scene& scene, const std::string& name,
                                      engine::SceneObject& parent, int labels) {
        engine::SceneObject& group = Box(scene, name, parent, {600, 100});
        for (int i = 0; i < labels; ++i)
            Label(scene, name + std::to_string(i), group);
        return group;
    }
};

} // namespace fixtures
