#include "SceneFixture.h"

#include "engine/core/ObjectRef.h"
#include "engine/core/RequiredLinks.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/BoxCollider2D.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

namespace {

using engine::SceneObject;

// Records every hook it receives, tagged with its own name.
class Recorder : public engine::Component {
public:
    Recorder(std::vector<std::string>& log, std::string name) : log_(log), name_(std::move(name)) {}

protected:
    void OnCreate() override { log_.push_back(name_ + ".create"); }
    void OnActivate() override { log_.push_back(name_ + ".activate"); }
    void OnStart() override { log_.push_back(name_ + ".start"); }
    void OnFrame() override { log_.push_back(name_ + ".frame"); }
    void OnDeactivate() override { log_.push_back(name_ + ".deactivate"); }
    void OnDestroy() override { log_.push_back(name_ + ".destroy"); }

private:
    std::vector<std::string>& log_;
    std::string name_;
};

// A recorder that cannot work without a link to another object.
class LinkedRecorder : public Recorder {
public:
    using Recorder::Recorder;
    SceneObject* target = nullptr;

protected:
    void RequireLinks(engine::RequiredLinks& links) const override { links.Need("target", target); }
};

class SceneLifecycleTest : public fixtures::SceneFixture {
protected:
    std::vector<std::string> log;
    Recorder& Add(SceneObject& object, const std::string& name) {
        return object.AddComponent<Recorder>(log, name);
    }
};

TEST_F(SceneLifecycleTest, LoadRunsCreateAndActivateInAuthoredOrderThenStartBeforeFirstFrame) {
    SceneObject& root = scene->CreateObject("root");
    SceneObject& child = scene->CreateObject("child", &root);
    SceneObject& hidden = scene->CreateObject("hidden", &root);
    hidden.SetActive(false);
    Add(root, "a");
    Add(root, "b");
    Add(child, "c");
    Add(hidden, "h");
    scene->Load();
    EXPECT_EQ(log, (std::vector<std::string>{"a.create", "a.activate", "b.create", "b.activate",
                                             "c.create", "c.activate"}));
    log.clear();
    scene->RunFrame(1 / 60.0f);
    EXPECT_EQ(log, (std::vector<std::string>{"a.start", "b.start", "c.start", "a.frame", "b.frame",
                                             "c.frame"}));
}

TEST_F(SceneLifecycleTest, AComponentMissingARequiredLinkIsReportedAndStaysOff) {
    SceneObject& root = scene->CreateObject("root");
    SceneObject& child = scene->CreateObject("child", &root);
    SceneObject& hidden = scene->CreateObject("hidden", &root);
    hidden.SetActive(false);
    child.AddComponent<LinkedRecorder>(log, "unlinked");
    root.AddComponent<LinkedRecorder>(log, "linked").target = &child;
    auto& asleep = hidden.AddComponent<LinkedRecorder>(log, "asleep");
    ASSERT_EQ(scene->MissingLinks().size(), 2u) << "inactive objects are checked too";
    EXPECT_EQ(scene->MissingLinks()[1].object, "root/hidden");

    scene->Load();
    Frames(2);
    EXPECT_EQ(log, (std::vector<std::string>{"linked.create", "linked.activate", "linked.start",
                                             "linked.frame", "linked.frame"}));
    const std::string report =
        "LinkedRecorder on root/child: the link 'target' is not set, so the component stays off";
    EXPECT_EQ(logLines, std::vector<std::string>{report}) << "logged once, in every build";

    auto& unlinked = *child.GetComponent<LinkedRecorder>();
    EXPECT_FALSE(unlinked.Enabled());
    unlinked.SetEnabled(true);
    child.SetActive(false);
    child.SetActive(true);
    Frames(1);
    EXPECT_FALSE(unlinked.Enabled());
    EXPECT_EQ(log.size(), 6u) << "only the linked one runs";

    asleep.target = &root; // linked before its object first wakes: it runs
    hidden.SetActive(true);
    Frames(1);
    EXPECT_EQ(std::count(log.begin(), log.end(), "asleep.start"), 1);
    EXPECT_EQ(logLines.size(), 1u);
}

TEST_F(SceneLifecycleTest, StartOrderLetsAComponentCreatedFirstStartLast) {
    SceneObject& root = scene->CreateObject("root");
    Add(root, "first").startOrder = 1;
    Add(root, "second");
    scene->Load();
    log.clear();
    scene->RunFrame(1 / 60.0f);
    EXPECT_EQ(log, (std::vector<std::string>{"second.start", "first.start", "first.frame",
                                             "second.frame"}));
}

TEST_F(SceneLifecycleTest, NestedActivationRunsOnActiveChildrenOnlyAndCreatesOnce) {
    SceneObject& panel = scene->CreateObject("panel");
    SceneObject& inner = scene->CreateObject("inner", &panel);
    SceneObject& off = scene->CreateObject("off", &panel);
    panel.SetActive(false);
    off.SetActive(false);
    Add(panel, "p");
    Add(inner, "i");
    Add(off, "o");
    scene->Load();
    EXPECT_TRUE(log.empty());

    panel.SetActive(true);
    EXPECT_EQ(log, (std::vector<std::string>{"p.create", "p.activate", "i.create", "i.activate"}));
    log.clear();
    panel.SetActive(false);
    EXPECT_EQ(log, (std::vector<std::string>{"p.deactivate", "i.deactivate"}));
    log.clear();
    panel.SetActive(true); // created already: activation only
    EXPECT_EQ(log, (std::vector<std::string>{"p.activate", "i.activate"}));
    log.clear();
    scene->RunFrame(1 / 60.0f);
    EXPECT_EQ(log, (std::vector<std::string>{"p.start", "i.start", "p.frame", "i.frame"}));
}

TEST_F(SceneLifecycleTest, ObjectMadeDuringAFrameStartsNextFrame) {
    scene->RegisterTemplate("thing", [this](engine::Scene& s, SceneObject* parent) -> SceneObject& {
        SceneObject& o = s.CreateObject("thing", parent);
        Add(o, "t");
        return o;
    });
    SceneObject& root = scene->CreateObject("root");
    struct Spawner : engine::Component {
        bool done = false;
        void OnFrame() override {
            if (!done) GetScene().Instantiate("thing", &Object());
            done = true;
        }
    };
    root.AddComponent<Spawner>();
    scene->Load();
    scene->RunFrame(1 / 60.0f);
    EXPECT_EQ(log, (std::vector<std::string>{"t.create", "t.activate"}));
    log.clear();
    scene->RunFrame(1 / 60.0f);
    EXPECT_EQ(log, (std::vector<std::string>{"t.start", "t.frame"}));
}

TEST_F(SceneLifecycleTest, FramesFollowEveryChangeToHierarchyOrderAndActivation) {
    SceneObject& a = scene->CreateObject("a");
    SceneObject& b = scene->CreateObject("b");
    SceneObject& c = scene->CreateObject("c");
    Add(a, "a");
    Add(b, "b");
    Recorder& late = Add(c, "c");
    c.AddComponent<engine::Component>(); // no frame hook of its own
    scene->Load();
    auto frame = [this] {
        log.clear();
        scene->RunFrame(1 / 60.0f);
        std::erase_if(log, [](const std::string& entry) { return !entry.ends_with(".frame"); });
        return log;
    };
    using Frames = std::vector<std::string>;
    EXPECT_EQ(frame(), (Frames{"a.frame", "b.frame", "c.frame"}));
    EXPECT_EQ(frame(), (Frames{"a.frame", "b.frame", "c.frame"})) << "settled";
    c.SetSiblingIndex(0);
    EXPECT_EQ(frame(), (Frames{"c.frame", "a.frame", "b.frame"}));
    a.SetParent(&b);
    EXPECT_EQ(frame(), (Frames{"c.frame", "b.frame", "a.frame"}));
    b.SetActive(false);
    late.SetEnabled(false);
    EXPECT_EQ(frame(), Frames{});
    b.SetActive(true);
    late.SetEnabled(true);
    scene->RegisterTemplate("d", [this](engine::Scene& s, SceneObject* parent) -> SceneObject& {
        SceneObject& o = s.CreateObject("d", parent);
        Add(o, "d");
        return o;
    });
    scene->Instantiate("d", nullptr);
    scene->RunFrame(1 / 60.0f); // d starts, and runs its first frame
    EXPECT_EQ(frame(), (Frames{"c.frame", "b.frame", "a.frame", "d.frame"}));
}

// The lists of frame hooks and colliders are changed in place rather than rebuilt: after any
// mix of changes they must still hold what a walk of the tree finds, in its order.
TEST_F(SceneLifecycleTest, FramesAndCollidersKeepHierarchyOrderThroughRandomChanges) {
    std::mt19937 random(11);
    const auto pick = [&random](int n) { return static_cast<int>(random() % n); };
    std::vector<SceneObject*> objects;
    int made = 0;
    scene->RegisterTemplate("made", [&](engine::Scene& s, SceneObject* parent) -> SceneObject& {
        SceneObject& o = s.CreateObject(std::to_string(made), parent);
        Add(o, std::to_string(made++));
        if (pick(2) == 0) o.AddComponent<engine::BoxCollider2D>();
        objects.push_back(&o);
        return o;
    });
    const auto make = [&](SceneObject* parent) { scene->Instantiate("made", parent); };
    for (int i = 0; i < 12; ++i)
        make(i == 0 ? nullptr : objects[pick(i)]);
    scene->Load();
    scene->RunFrame(1 / 60.0);

    for (int step = 0; step < 400; ++step) {
        SceneObject& o = *objects[pick(static_cast<int>(objects.size()))];
        switch (pick(7)) {
        case 0: o.SetActive(!o.ActiveSelf()); break;
        case 1: o.SetSiblingIndex(pick(4)); break;
        case 2: {
            SceneObject* parent = objects[pick(static_cast<int>(objects.size()))];
            if (parent != &o && !parent->IsDescendantOf(&o)) o.SetParent(parent);
            break;
        }
        case 3:
            if (auto* collider = o.GetComponent<engine::BoxCollider2D>())
                collider->SetEnabled(!collider->Enabled());
            break;
        case 4: {
            const auto gone = [&](SceneObject* x) { return x == &o || x->IsDescendantOf(&o); };
            if (std::count_if(objects.begin(), objects.end(), gone) + 4 >
                static_cast<long>(objects.size()))
                break;
            scene->Destroy(&o);
            std::erase_if(objects, gone);
            break;
        }
        default: make(&o); break;
        }
        // What a walk finds now runs this frame: a destroy waits for the frame's end.
        std::vector<std::string> frames;
        scene->ForEachObject([&](SceneObject& x) { frames.push_back(x.Name() + ".frame"); });
        log.clear();
        scene->RunFrame(1 / 60.0);
        std::vector<std::string> colliders;
        scene->ForEachObject([&](SceneObject& x) {
            if (auto* c = x.GetComponent<engine::BoxCollider2D>(); c && c->Enabled())
                colliders.push_back(x.Name());
        });
        std::erase_if(log, [](const std::string& entry) { return !entry.ends_with(".frame"); });
        std::vector<std::string> listed;
        for (const auto& placed : scene->ActiveColliders())
            listed.push_back(placed.collider->Object().Name());
        ASSERT_EQ(listed, colliders) << "step " << step;
        ASSERT_EQ(log, frames) << "step " << step;
    }
}

TEST_F(SceneLifecycleTest, DestroyIsDeferredToTheEndOfTheFrameAndEmptiesRefs) {
    SceneObject& root = scene->CreateObject("root");
    SceneObject& a = scene->CreateObject("a", &root);
    SceneObject& b = scene->CreateObject("b", &root);
    Add(a, "a");
    scene->Load();
    engine::ObjectRef<SceneObject> refA = &a;
    engine::ObjectRef<SceneObject> refB = &b;

    // Destroying every child during a scan over the children does not disturb the scan.
    int seen = 0;
    for (SceneObject* child : root.Children()) {
        scene->Destroy(child);
        ++seen;
    }
    EXPECT_EQ(seen, 2);
    EXPECT_TRUE(refA && refB) << "still readable until the frame ends";
    EXPECT_EQ(root.ChildCount(), 2u);
    log.clear();
    scene->RunFrame(1 / 60.0f);
    EXPECT_FALSE(refA);
    EXPECT_FALSE(refB);
    EXPECT_EQ(root.ChildCount(), 0u);
    EXPECT_EQ(log, (std::vector<std::string>{"a.start", "a.frame", "a.deactivate", "a.destroy"}));
}

} // namespace
