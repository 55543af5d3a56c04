/*
 * Builds small scenes whose components write their callbacks into a journal, then compares that
 * journal with the exact order expected. A test usually loads a scene, clears the journal once the
 * wake-up calls are checked or no longer matter, changes something, steps a frame and reads what
 * was added. Journal and engine belong to the fixture, which GoogleTest makes anew for each test,
 * so nothing written in one test reaches the next. Later tests use the same setup for copying,
 * searching, placement, sibling order and weak references.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "engine/core/Ref.h"
#include "engine/testing/Harness.h"
#include "Recorder.h"

using namespace Engine;
using EngineTests::Journal;
using EngineTests::Recorder;
using ::testing::ElementsAre;

namespace {

class LifecycleTest : public ::testing::Test {
 protected:
  Journal journal;  // before the engine: the world's tear-down still writes to it
  Testing::Harness engine;
};

TEST_F(LifecycleTest, SceneBuildWakesParentsFirstAndStartsBeforeFirstUpdate) {
  engine.LoadScene("Main", [&](Scene& s) {
    GameObject* root = s.CreateRoot("Root");
    Recorder::On(root, journal, "a");
    Recorder::On(root->CreateChild("Child"), journal, "c");
    // Added after the child on purpose: b must still wake before c, because the walk finishes an
    // object's components before it goes down to its children.
    Recorder::On(root, journal, "b");
    // Nothing wakes while the scene is being built.
    EXPECT_TRUE(journal.empty());
  });
  EXPECT_THAT(journal, ElementsAre("a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable", "c.Awake", "c.OnEnable"));
  journal.clear();
  engine.Step();
  // The phases do not mix: each component has had Start before the first Update, and each Update
  // is done before the first LateUpdate.
  EXPECT_THAT(journal, ElementsAre("a.Start", "b.Start", "c.Start", "a.Update", "b.Update", "c.Update",
                                   "a.LateUpdate", "b.LateUpdate", "c.LateUpdate"));
}

TEST_F(LifecycleTest, InactiveObjectWakesOnlyWhenActivatedAndDisabledComponentOnlyAwakes) {
  Recorder* disabled = nullptr;
  engine.LoadScene("Main", [&](Scene& s) {
    GameObject* root = s.CreateRoot("Root");
    GameObject* hidden = root->CreateChild("Hidden");
    hidden->SetActive(false);
    Recorder::On(hidden, journal, "h");
    disabled = Recorder::On(root, journal, "d");
    disabled->SetEnabled(false);
  });
  // The disabled component's object is active, so it gets Awake but no OnEnable. The one on the
  // hidden object gets neither.
  EXPECT_THAT(journal, ElementsAre("d.Awake"));
  journal.clear();
  engine.Step();
  EXPECT_TRUE(journal.empty());

  // The harness finds inactive objects too, unlike the global search tested further down.
  engine.Find("Root/Hidden")->SetActive(true);
  EXPECT_THAT(journal, ElementsAre("h.Awake", "h.OnEnable"));
  journal.clear();
  disabled->SetEnabled(true);
  EXPECT_THAT(journal, ElementsAre("d.OnEnable"));
  journal.clear();
  engine.Step();
  // Calls follow the order of enabling, not the hierarchy: h sits on the child but was enabled
  // before d on the root.
  EXPECT_THAT(journal, ElementsAre("h.Start", "d.Start", "h.Update", "d.Update", "h.LateUpdate", "d.LateUpdate"));
}

TEST_F(LifecycleTest, DeactivationDisablesActiveDescendantsAndReactivationDoesNotWakeAgain) {
  engine.LoadScene("Main", [&](Scene& s) {
    GameObject* root = s.CreateRoot("Root");
    Recorder::On(root, journal, "p");
    Recorder::On(root->CreateChild("A"), journal, "a");
    GameObject* off = root->CreateChild("Off");
    // Switched off by its own flag, so turning the parent off and on again must bring it no
    // callback at all.
    off->SetActive(false);
    Recorder::On(off, journal, "off");
  });
  engine.Step();
  journal.clear();
  GameObject* root = engine.Find("Root");
  root->SetActive(false);
  EXPECT_THAT(journal, ElementsAre("p.OnDisable", "a.OnDisable"));
  EXPECT_FALSE(engine.Find("Root/A")->activeInHierarchy());
  // Only the root's own flag changed. The child keeps its flag, which is how it comes back when
  // the root does.
  EXPECT_TRUE(engine.Find("Root/A")->activeSelf());
  journal.clear();
  engine.Step();
  EXPECT_TRUE(journal.empty());
  root->SetActive(true);
  EXPECT_THAT(journal, ElementsAre("p.OnEnable", "a.OnEnable"));
}

TEST_F(LifecycleTest, ComponentMadeDuringUpdateStartsNextFrame) {
  bool make = false;
  engine.LoadScene("Main", [&](Scene& s) {
    auto* r = Recorder::On(s.CreateRoot("Root"), journal, "maker");
    r->recordUpdates = false;
    r->onUpdate = [&](Recorder& self) {
      // The exchange clears the flag as it reads it, so one object is made and later frames make
      // none.
      if (!std::exchange(make, false)) return;
      // Made inactive so that the recorder is set up before it wakes (AddComponent on an active object wakes it).
      GameObject* child = self.gameObject()->CreateChild("New");
      child->SetActive(false);
      Recorder::On(child, journal, "new");
      child->SetActive(true);
    };
  });
  // A first frame with the flag still off gets the maker's own Start out of the journal.
  engine.Step();
  journal.clear();
  make = true;
  engine.Step();  // made during Update: wakes at once, is not updated in its own frame
  EXPECT_THAT(journal, ElementsAre("new.Awake", "new.OnEnable"));
  journal.clear();
  engine.Step();
  EXPECT_THAT(journal, ElementsAre("new.Start", "new.Update", "new.LateUpdate"));
}

TEST_F(LifecycleTest, DestroyDuringUpdateIsDeferredToTheEndOfTheFrame) {
  Ref<GameObject> victim;
  bool kill = false;
  engine.LoadScene("Main", [&](Scene& s) {
    auto* killer = Recorder::On(s.CreateRoot("Killer"), journal, "k");
    killer->recordUpdates = false;
    // Created after the killer, so its Update comes after the Destroy call in the same frame. That
    // makes its entries proof that destruction waits.
    GameObject* v = s.CreateRoot("Victim");
    Recorder::On(v, journal, "v");
    Recorder::On(v->CreateChild("Child"), journal, "vc");
    victim = v;
    killer->onUpdate = [&](Recorder&) {
      if (std::exchange(kill, false)) {
        // Only marks the object; the callbacks and the freeing come when the frame ends.
        Destroy(victim.Get());
        EXPECT_TRUE(victim);  // still there until the frame ends
      }
    };
  });
  engine.Step();
  journal.clear();
  kill = true;
  engine.Step();
  // The victim still updates in the frame of its Destroy, then goes: disable first, then destroy.
  EXPECT_THAT(journal, ElementsAre("v.Update", "vc.Update", "v.LateUpdate", "vc.LateUpdate", "v.OnDisable",
                                   "vc.OnDisable", "v.OnDestroy", "vc.OnDestroy"));
  EXPECT_FALSE(victim);
  // The weak reference and the lookup by path must both come up empty, and the next frame must
  // call nothing.
  EXPECT_EQ(engine.Find("Victim"), nullptr);
  journal.clear();
  engine.Step();
  EXPECT_TRUE(journal.empty());
}

TEST_F(LifecycleTest, ComponentDestroyedInUpdateOfAnEarlierOneStillRunsThatFrameThenStops) {
  Recorder* second = nullptr;
  bool kill = false;
  engine.LoadScene("Main", [&](Scene& s) {
    GameObject* go = s.CreateRoot("Go");
    auto* first = Recorder::On(go, journal, "1");
    second = Recorder::On(go, journal, "2");
    first->recordUpdates = false;
    first->onUpdate = [&](Recorder&) {
      // Hits a component that is still due in this frame: it gets both Update and LateUpdate
      // before it is disabled and destroyed.
      if (std::exchange(kill, false)) Destroy(second);
    };
  });
  engine.Step();
  journal.clear();
  Ref<Recorder> ref = second;
  kill = true;
  engine.Step();
  EXPECT_THAT(journal, ElementsAre("2.Update", "2.LateUpdate", "2.OnDisable", "2.OnDestroy"));
  EXPECT_FALSE(ref);
  // Destroying a component leaves its object and the other recorder in place.
  EXPECT_EQ(engine.Find("Go")->GetComponents<Recorder>().size(), 1u);
}

TEST_F(LifecycleTest, DisabledComponentGetsStartWhenFirstEnabled) {
  Recorder* r = nullptr;
  engine.LoadScene("Main", [&](Scene& s) {
    r = Recorder::On(s.CreateRoot("Go"), journal, "r");
    r->SetEnabled(false);
  });
  // Three frames pass without a Start, which waits for the first enabling rather than for the
  // first frame.
  engine.Step(3);
  EXPECT_THAT(journal, ElementsAre("r.Awake"));
  journal.clear();
  r->SetEnabled(true);
  engine.Step();
  EXPECT_THAT(journal, ElementsAre("r.OnEnable", "r.Start", "r.Update", "r.LateUpdate"));
}

TEST_F(LifecycleTest, AwakeThatDeactivatesItsObjectStopsTheWalk) {
  engine.LoadScene("Main", [&](Scene& s) {
    GameObject* go = s.CreateRoot("Go");
    auto* first = Recorder::On(go, journal, "1");
    // Deactivating from inside Awake ends the walk there: this recorder gets no OnEnable, and the
    // second one does not wake at all.
    first->onAwake = [](Recorder& self) { self.gameObject()->SetActive(false); };
    Recorder::On(go, journal, "2");
  });
  EXPECT_THAT(journal, ElementsAre("1.Awake"));
  journal.clear();
  engine.Find("Go")->SetActive(true);
  // The walk picks up where it stopped. The first recorder is not woken twice, so its hook does
  // not switch the object off again, while the second one now wakes for the first time.
  EXPECT_THAT(journal, ElementsAre("1.OnEnable", "2.Awake", "2.OnEnable"));
}

TEST_F(LifecycleTest, ExceptionInACallbackIsLoggedAndOthersGoOn) {
  engine.LoadScene("Main", [&](Scene& s) {
    GameObject* go = s.CreateRoot("Go");
    auto* bad = Recorder::On(go, journal, "bad");
    // The recorder writes its entry before it runs the hook, so "bad.Start" is in the journal
    // although the hook throws.
    bad->onStart = [](Recorder&) { throw std::runtime_error("boom"); };
    Recorder::On(go, journal, "good");
  });
  engine.Step();
  EXPECT_TRUE(engine.log().Contains(LogLevel::Error, "Start on 'Go' threw: boom"));
  EXPECT_NE(std::find(journal.begin(), journal.end(), "good.Update"), journal.end());
  // A failed Start does not take the component out: it is still updated like the good one.
  EXPECT_NE(std::find(journal.begin(), journal.end(), "bad.Update"), journal.end());
}

TEST_F(LifecycleTest, ReparentingUnderAnInactiveParentDisables) {
  engine.LoadScene("Main", [&](Scene& s) {
    s.CreateRoot("Off")->SetActive(false);
    Recorder::On(s.CreateRoot("Mover"), journal, "m");
  });
  journal.clear();
  GameObject* mover = engine.Find("Mover");
  // No frame is needed: the move itself disables the component, although the mover's own flag was
  // not touched.
  mover->SetParent(engine.Find("Off"));
  EXPECT_THAT(journal, ElementsAre("m.OnDisable"));
  EXPECT_EQ(engine.Find("Off/Mover"), mover);
  EXPECT_FALSE(mover->activeInHierarchy());
}

// Holds a reference into its own object tree, the case where copying the fields alone is not
// enough.
class Holder : public Behaviour {
 public:
  Ref<GameObject> part;
  int value = 0;
  // The copied field would still refer to the original's child; the map swaps it for the matching
  // child of the copy.
  void OnCloned(const CloneMap& map) override { map.Remap(part); }
};

TEST_F(LifecycleTest, InstantiateCopiesValuesRemapsInnerReferencesAndWakesTheCopy) {
  engine.LoadScene("Main", [&](Scene& s) {
    GameObject* original = s.CreateRoot("Card");
    auto* holder = original->AddComponent<Holder>();
    holder->value = 7;
    holder->part = original->CreateChild("Face");
    Recorder::On(original, journal, "card");
    original->SetActive(false);
  });
  journal.clear();
  GameObject* parent = GameObject::Create("Table");
  GameObject* copy = Instantiate(*engine.Find("Card"), parent);
  EXPECT_EQ(copy->name(), "Card(Clone)");
  EXPECT_EQ(copy->parent(), parent);
  EXPECT_TRUE(journal.empty());  // the original was inactive, so is its copy
  // The copied recorder has the same label and journal pointer as its original, so it writes under
  // "card" into the same journal.
  copy->SetActive(true);
  EXPECT_THAT(journal, ElementsAre("card.Awake", "card.OnEnable"));
  auto* holder = copy->GetComponent<Holder>();
  EXPECT_EQ(holder->value, 7);
  EXPECT_EQ(holder->part.Get(), copy->Find("Face"));
  EXPECT_NE(holder->part.Get(), engine.Find("Card/Face"));
}

TEST_F(LifecycleTest, PrefabValuesAreInPlaceBeforeAwake) {
  // An empty scene, so that the new object has an active scene to land in.
  engine.LoadScene("Main", [](Scene&) {});
  int seenAtAwake = -1;
  Prefab prefab{"Chip", [&](GameObject& root) {
                  auto* r = Recorder::On(&root, journal, "chip");
                  r->label = "chip";
                  r->onAwake = [&](Recorder& self) { seenAtAwake = self.gameObject()->layer(); };
                  // Set after the recorder and its hook are in place, so the hook can see 5 only
                  // if Awake waits for the whole build function.
                  root.SetLayer(5);
                }};
  GameObject* chip = Instantiate(prefab);
  EXPECT_EQ(seenAtAwake, 5);
  EXPECT_TRUE(chip->activeInHierarchy());
  EXPECT_EQ(chip->scene(), SceneManager::GetActiveScene());
}

TEST_F(LifecycleTest, FindsByNamePathTagAndType) {
  engine.LoadScene("Main", [&](Scene& s) {
    GameObject* root = s.CreateRoot("Root");
    GameObject* panel = root->CreateChild("Panel");
    panel->CreateChild("Button")->SetTag("Deal");
    GameObject* hidden = root->CreateChild("Hidden");
    hidden->SetActive(false);
    Recorder::On(hidden, journal, "h");
  });
  GameObject* root = engine.Find("Root");
  EXPECT_EQ(root->Find("Panel/Button")->tag(), "Deal");
  // A bare name matches at any depth, while a name with slashes is followed from a root.
  EXPECT_EQ(GameObject::FindInScenes("Button"), root->Find("Panel/Button"));
  EXPECT_EQ(GameObject::FindInScenes("Root/Panel/Button"), root->Find("Panel/Button"));
  EXPECT_EQ(GameObject::FindInScenes("Hidden"), nullptr);  // global search sees active objects only
  EXPECT_EQ(GameObject::FindWithTag("Deal"), root->Find("Panel/Button"));
  // Searches skip inactive objects unless the last argument is true. The one recorder here sits on
  // a hidden object, so it turns up only in the second form.
  EXPECT_EQ(root->GetComponentInChildren<Recorder>(), nullptr);
  EXPECT_NE(root->GetComponentInChildren<Recorder>(true), nullptr);
  EXPECT_EQ(GameObject::FindObjectsOfType<Recorder>().size(), 0u);
  EXPECT_EQ(GameObject::FindObjectsOfType<Recorder>(true).size(), 1u);
  // The search upwards begins at the object itself, not at its parent.
  EXPECT_EQ(root->Find("Hidden")->GetComponentInParent<Recorder>(), root->Find("Hidden")->GetComponent<Recorder>());
  EXPECT_EQ(root->Find("Panel/Button")->Path(), "Root/Panel/Button");
}

TEST_F(LifecycleTest, SiblingOrderAndWorldPlacement) {
  engine.LoadScene("Main", [&](Scene& s) {
    GameObject* root = s.CreateRoot("Root");
    root->CreateChild("A");
    root->CreateChild("B");
    root->CreateChild("C");
    root->transform.localPosition = {10, 0, 0};
    root->transform.localScale = {2, 2, 1};
    root->transform.localEulerAngles = {0, 0, 90};
  });
  GameObject* root = engine.Find("Root");
  root->Find("C")->SetAsFirstSibling();
  EXPECT_EQ(root->GetChild(0)->name(), "C");
  // Moving C to the front gives C, A, B.
  EXPECT_EQ(root->Find("B")->GetSiblingIndex(), 2);
  GameObject* a = root->Find("A");
  // Worked through the root: (1, 0) scaled by 2 is (2, 0), turned by 90 degrees it is (0, 2), and
  // moved by 10 it ends at (10, 2).
  a->transform.localPosition = {1, 0, 0};
  EXPECT_NEAR(a->position().x, 10, 1e-5);
  EXPECT_NEAR(a->position().y, 2, 1e-5);
  // With no parent the local values become the world ones, so local y reads 2 and the scale taken
  // over from the root reads 2.
  a->SetParent(nullptr);  // keeps its world placement
  EXPECT_NEAR(a->transform.localPosition.y, 2, 1e-5);
  EXPECT_NEAR(a->transform.localScale.x, 2, 1e-5);
}

// Components whose type keeps both empty frame callbacks stay out of the update list; every other one must still
// get its calls, in enable order, whichever of the two it overrides and at whatever level of its class chain.
struct Noting : Behaviour {
  Journal* journal = nullptr;
  // Entries carry the object's name, not a label. The journal is not checked for null here, so it
  // must be set before the first frame is stepped.
  void Note(const char* what) { journal->push_back(name() + "." + what); }
};
struct UpdateOnly : Noting {
  void Update() override { Note("Update"); }
};
// Overrides nothing itself; looking only at the last class of the chain would miss the Update it
// inherits.
struct InheritsUpdate : UpdateOnly {};
struct LateOnly : Noting {
  void LateUpdate() override { Note("LateUpdate"); }
};
struct StartOnly : Noting {
  void Start() override { Note("Start"); }
};

TEST_F(LifecycleTest, FrameCallsReachEveryOverriderInEnableOrder) {
  // T cannot be deduced from the arguments, so the calls below have to name it through operator().
  auto add = [&]<class T>(Scene& s, const char* name) {
    s.CreateRoot(name)->AddComponent<T>()->journal = &journal;
  };
  engine.LoadScene("Main", [&](Scene& s) {
    add.operator()<LateOnly>(s, "late");
    add.operator()<StartOnly>(s, "start");
    add.operator()<InheritsUpdate>(s, "inherits");
    add.operator()<UpdateOnly>(s, "update");
  });
  engine.Step();
  // The late one was enabled first but comes last, because the phase counts before the enable
  // order.
  EXPECT_THAT(journal, ElementsAre("start.Start", "inherits.Update", "update.Update", "late.LateUpdate"));
  // A copy made at run time, and one switched off and on again, join the list like any other.
  journal.clear();
  GameObject* copy = Instantiate(*engine.Find("late"));
  // Renamed from "late(Clone)" so its entry can be told apart; the journal pointer came along with
  // the copy.
  copy->SetName("copy");
  engine.Find("update")->SetActive(false);
  engine.Find("update")->SetActive(true);
  engine.Step();
  EXPECT_THAT(journal, ElementsAre("inherits.Update", "update.Update", "late.LateUpdate", "copy.LateUpdate"));
}

TEST_F(LifecycleTest, SiblingIndexMovesOneChildEitherWayAndClamps) {
  engine.LoadScene("Main", [&](Scene& s) {
    GameObject* root = s.CreateRoot("Root");
    for (const char* name : {"A", "B", "C", "D"}) root->CreateChild(name);
  });
  GameObject* root = engine.Find("Root");
  auto order = [&] {
    std::string names;
    for (const auto& child : root->children()) names += child->name();
    return names;
  };
  // The moves build on each other, each starting from the row before. From ABCD, A is taken out
  // and put at index 2 of BCD, which gives BCAD. 99 ends up last, -5 first, and C to 2 changes
  // nothing because it is already there.
  const struct {
    const char* child;
    int index;
    const char* after;
  } moves[] = {{"A", 2, "BCAD"}, {"D", 0, "DBCA"}, {"B", 99, "DCAB"}, {"A", -5, "ADCB"}, {"C", 2, "ADCB"},
               {"B", 1, "ABDC"}};
  for (const auto& m : moves) {
    root->Find(m.child)->SetSiblingIndex(m.index);
    EXPECT_EQ(order(), m.after) << m.child << " to " << m.index;
  }
}

TEST_F(LifecycleTest, WeakReferenceEmptiesOnlyWhenTheObjectIsFreed) {
  // This recorder has no journal; its null checks let it run without writing.
  engine.LoadScene("Main", [](Scene& s) { s.CreateRoot("Go")->AddComponent<Recorder>(); });
  Ref<GameObject> go = engine.Find("Go");
  Ref<Recorder> component = go->GetComponent<Recorder>();
  Ref<Component> base = component;
  Destroy(go.Get());
  // Destroy waits for the end of the frame, so all three references still hold, including the one
  // typed as the base class.
  EXPECT_TRUE(go && component && base);
  engine.Step();
  EXPECT_FALSE(go);
  EXPECT_FALSE(component);
  EXPECT_FALSE(base);
  // A new object that reuses the freed slot is not reached through the old reference.
  GameObject* reuser = nullptr;
  // Creates up to eight objects until one lands in the freed slot, since the order in which slots
  // come back is not taken for granted. The old reference still knows its id after the object is
  // gone.
  for (int i = 0; i < 8 && !reuser; ++i)
    if (GameObject* made = GameObject::Create("Other"); made->id().index == go.id().index) reuser = made;
  // Without a reuser in the same slot the two checks below would prove nothing.
  ASSERT_NE(reuser, nullptr);
  EXPECT_EQ(go.Get(), nullptr);
  // The index is the same yet the ids differ, so an id must hold more than its slot.
  EXPECT_NE(Ref<GameObject>(reuser).id(), go.id());
}

}  // namespace
