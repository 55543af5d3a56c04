// What a click can reach: the raycast runs over the drawn UI front to back and honours covers, interactivity,
// canvas groups, masks, sorting and raycasters.
#include <gtest/gtest.h>

#include <string>

#include "UiScene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIDrawList.h"
#include "engine/core/SceneManager.h"

using namespace Engine;
using EngineTests::UiScene;

namespace {

struct Clicks {
  int deal = 0, behind = 0;
};

// A "Behind" button under a "Deal" button, both centred at (0, 0) on the canvas.
void Table(GameObject* canvas, Clicks& clicks) {
  UI::NewButton(canvas, "Behind", "ui_button_gray", "BEHIND", UI::At(0, 0, 400, 200), [&] { ++clicks.behind; });
  UI::NewButton(canvas, "Deal", "ui_button_green", "DEAL", UI::At(0, 0, 200, 80), [&] { ++clicks.deal; });
}

TEST(Raycast, AClickReachesTheFrontmostButtonOnly) {
  UiScene ui;
  Clicks clicks;
  ui.Load([&](Scene&, GameObject* canvas) { Table(canvas, clicks); });
  EXPECT_TRUE(ui.engine.Click("Canvas/Deal"));
  EXPECT_EQ(clicks.deal, 1);
  EXPECT_EQ(clicks.behind, 0);
}

TEST(Raycast, ACoveredButtonCannotBeClicked) {
  UiScene ui;
  Clicks clicks;
  ui.Load([&](Scene&, GameObject* canvas) {
    Table(canvas, clicks);
    UI::NewImage(canvas, "Cover", "ui_panel", UI::At(0, 0, 600, 300));
  });
  EXPECT_FALSE(ui.engine.Click("Canvas/Deal"));
  EXPECT_EQ(clicks.deal, 0);
  EXPECT_EQ(ui.engine.ObjectAt(ui.engine.ScreenCenterOf("Canvas/Deal"))->name(), "Cover");
  // A cover that is no raycast target (a decoration) lets the click through.
  ui.engine.Find("Canvas/Cover")->GetComponent<Image>()->raycastTarget = false;
  EXPECT_TRUE(ui.engine.Click("Canvas/Deal"));
  EXPECT_EQ(clicks.deal, 1);
}

TEST(Raycast, ANonInteractableButtonIsHitButDoesNothing) {
  UiScene ui;
  Clicks clicks;
  ui.Load([&](Scene&, GameObject* canvas) { Table(canvas, clicks); });
  ui.engine.Find("Canvas/Deal")->GetComponent<Button>()->interactable = false;
  EXPECT_TRUE(ui.engine.Click("Canvas/Deal"));   // the press lands on it...
  EXPECT_EQ(clicks.deal, 0);                     // ...and it ignores it
  EXPECT_EQ(clicks.behind, 0);                   // nor does it pass the click on
  EXPECT_FALSE(ui.engine.IsInteractable("Canvas/Deal"));
}

TEST(Raycast, CanvasGroups) {
  UiScene ui;
  Clicks clicks;
  ui.Load([&](Scene&, GameObject* canvas) { Table(canvas, clicks); });
  auto* group = ui.engine.Find("Canvas/Deal")->AddComponent<CanvasGroup>();

  // Not blocking raycasts: the click goes through Deal to the button behind it.
  group->blocksRaycasts = false;
  EXPECT_FALSE(ui.engine.Click("Canvas/Deal"));
  EXPECT_EQ(clicks.deal, 0);
  EXPECT_EQ(clicks.behind, 1);

  // Not interactable: Deal is hit but ignores it.
  group->blocksRaycasts = true;
  group->interactable = false;
  EXPECT_TRUE(ui.engine.Click("Canvas/Deal"));
  EXPECT_EQ(clicks.deal, 0);
  EXPECT_EQ(clicks.behind, 1);

  // A group on the parent covers the whole tree; a child group that ignores its parents escapes it.
  group->interactable = true;
  auto* outer = ui.engine.Find("Canvas")->AddComponent<CanvasGroup>();
  outer->blocksRaycasts = false;
  EXPECT_FALSE(ui.engine.Click("Canvas/Deal"));
  EXPECT_EQ(clicks.deal + clicks.behind, 1);
  group->ignoreParentGroups = true;
  EXPECT_TRUE(ui.engine.Click("Canvas/Deal"));
  EXPECT_EQ(clicks.deal, 1);
}

TEST(Raycast, AClickThroughAGroupThatBlocksNothingDoesNothingWhenNothingIsBehind) {
  UiScene ui;
  int clicks = 0;
  ui.Load([&](Scene&, GameObject* canvas) {
    UI::NewButton(canvas, "Deal", "ui_button_green", "DEAL", UI::At(0, 0, 200, 80), [&] { ++clicks; })
        ->gameObject()->AddComponent<CanvasGroup>()->blocksRaycasts = false;
  });
  EXPECT_FALSE(ui.engine.Click("Canvas/Deal"));
  EXPECT_EQ(clicks, 0);
  EXPECT_FALSE(EventSystem::IsPointerOverGameObject());
}

TEST(Raycast, MasksClipHits) {
  UiScene ui;
  int clicks = 0;
  ui.Load([&](Scene&, GameObject* canvas) {
    Image* window = UI::NewImage(canvas, "Window", "ui_white", UI::At(0, 0, 200, 200));
    window->gameObject()->AddComponent<Mask>();
    // Half inside the window, half outside it.
    UI::NewButton(window->gameObject(), "Wide", "ui_button", "", UI::At(150, 0, 200, 50), [&] { ++clicks; });
  });
  const Vector2 center = ui.engine.ScreenCenterOf("Canvas/Window");
  EXPECT_EQ(ui.engine.ObjectAt(center + Vector2{80, 0})->name(), "Wide");     // inside the mask
  EXPECT_EQ(ui.engine.ObjectAt(center + Vector2{180, 0}), nullptr);          // masked away
  EXPECT_TRUE(ui.engine.ClickAt(center + Vector2{80, 0}));
  EXPECT_EQ(clicks, 1);
  EXPECT_FALSE(ui.engine.ClickAt(center + Vector2{180, 0}));
  EXPECT_EQ(clicks, 1);
}

TEST(Raycast, RaycastAllListsHitsFrontToBackAcrossCanvasOrder) {
  UiScene ui;
  ui.Load([&](Scene& scene, GameObject* canvas) {
    UI::NewImage(canvas, "Table", "ui_felt", UI::Fill());
    UI::NewImage(canvas, "Card", "card_AS", UI::At(0, 0, 150, 210));
    GameObject* popup = UI::NewCanvas(scene, "Popup", 10);
    UI::NewImage(popup, "Panel", "ui_panel", UI::At(0, 0, 300, 300));
    GameObject* hud = UI::NewCanvas(scene, "Hud", -5);
    UI::NewImage(hud, "Backdrop", "ui_white", UI::Fill());
    // A canvas without a raycaster is seen but never hit.
    GameObject* decor = UI::NewCanvas(scene, "Decor", 20);
    decor->GetComponent<GraphicRaycaster>()->SetEnabled(false);
    UI::NewImage(decor, "Sparkle", "ui_glow", UI::Fill());
  });
  std::vector<std::string> names;
  for (const RaycastResult& hit : EventSystem::RaycastAll({640, 360})) names.push_back(hit.gameObject->name());
  EXPECT_EQ(names, (std::vector<std::string>{"Panel", "Card", "Table", "Backdrop"}));
}

// The canvases a raycast (and a draw) starts from come from a list kept as canvases wake, so it must follow them
// being disabled, destroyed, made at run time and moved about the hierarchy.
TEST(Raycast, CanvasesAreFoundInHierarchyOrderAsTheyComeGoAndMove) {
  UiScene ui;
  GameObject* back = nullptr;
  GameObject* front = nullptr;
  ui.Load([&](Scene& scene, GameObject*) {
    back = UI::NewCanvas(scene, "Back");
    UI::NewImage(back, "BackImage", "ui_white", UI::Fill());
    front = UI::NewCanvas(scene, "Front");
    UI::NewImage(front, "FrontImage", "ui_white", UI::Fill());
    GameObject* nested = UI::NewRect(front, "Nested", UI::Fill())->gameObject();
    nested->AddComponent<Canvas>();
    nested->AddComponent<GraphicRaycaster>();
    UI::NewImage(nested, "NestedImage", "ui_white", UI::At(0, 0, 100, 100));
  });
  auto hits = [] {
    std::vector<std::string> names;
    for (const RaycastResult& hit : EventSystem::RaycastAll({640, 360})) names.push_back(hit.gameObject->name());
    return names;
  };
  using Names = std::vector<std::string>;
  // A nested canvas without its own sorting draws inline, after its parent's image.
  EXPECT_EQ(hits(), (Names{"NestedImage", "FrontImage", "BackImage"}));
  // One that overrides sorting is an entry of its own, by its order.
  Canvas* nested = ui.engine.Find("Front/Nested")->GetComponent<Canvas>();
  nested->overrideSorting = true;
  nested->sortingOrder = -1;
  EXPECT_EQ(hits(), (Names{"FrontImage", "BackImage", "NestedImage"}));
  nested->overrideSorting = false;
  // A nested canvas switched off draws nothing beneath it, inline or as an entry of its own.
  for (const bool own : {false, true}) {
    nested->overrideSorting = own;
    nested->SetEnabled(false);
    EXPECT_EQ(hits(), (Names{"FrontImage", "BackImage"})) << own;
    nested->SetEnabled(true);
  }
  nested->overrideSorting = false;
  // Equal orders draw in hierarchy order, also after the roots are reordered.
  front->SetAsFirstSibling();
  EXPECT_EQ(hits(), (Names{"BackImage", "NestedImage", "FrontImage"}));
  // A disabled canvas draws nothing; a destroyed one is gone; one made at run time is found.
  back->GetComponent<Canvas>()->SetEnabled(false);
  EXPECT_EQ(hits(), (Names{"NestedImage", "FrontImage"}));
  DestroyImmediate(front);
  EXPECT_EQ(hits(), Names{});
  back->GetComponent<Canvas>()->SetEnabled(true);
  GameObject* late = UI::NewCanvas(*SceneManager::GetActiveScene(), "Late");
  UI::NewImage(late, "LateImage", "ui_white", UI::Fill());
  EXPECT_EQ(hits(), (Names{"LateImage", "BackImage"}));
  // A hit's depth is its item's place in the whole draw list.
  const std::vector<DrawItem> drawn = UIDrawList::Collect();
  for (const RaycastResult& hit : EventSystem::RaycastAll({640, 360})) {
    ASSERT_LT(hit.depth, static_cast<int>(drawn.size()));
    EXPECT_EQ(drawn[static_cast<size_t>(hit.depth)].object, hit.gameObject.Get());
  }
}

// The walk keeps each object's graphics, masks and groups until its components change: every add and destroy
// must show in the next raycast of an object already walked.
TEST(Raycast, AnObjectsPartsAreAskedAgainWhenItsComponentsChange) {
  UiScene ui;
  ui.Load([&](Scene&, GameObject* canvas) {
    GameObject* window = UI::NewRect(canvas, "Window", UI::At(0, 0, 200, 200))->gameObject();
    UI::NewRect(window, "Spot", UI::At(150, 0, 200, 50));
  });
  GameObject* window = ui.engine.Find("Canvas/Window");
  GameObject* spot = ui.engine.Find("Canvas/Window/Spot");
  const Vector2 inside = ui.engine.ScreenCenterOf("Canvas/Window") + Vector2{80, 0};
  const Vector2 outside = inside + Vector2{100, 0};
  auto hit = [&](Vector2 p) {
    GameObject* go = ui.engine.ObjectAt(p);
    return go ? go->name() : std::string("none");
  };
  EXPECT_EQ(hit(inside), "none");   // rects alone draw nothing
  Image* image = spot->AddComponent<Image>();
  EXPECT_EQ(hit(inside), "Spot");
  EXPECT_EQ(hit(outside), "Spot");
  Mask* mask = window->AddComponent<Mask>();
  EXPECT_EQ(hit(outside), "none");
  auto* group = spot->AddComponent<CanvasGroup>();
  group->blocksRaycasts = false;
  EXPECT_EQ(hit(inside), "none");
  DestroyImmediate(group);
  DestroyImmediate(mask);
  EXPECT_EQ(hit(outside), "Spot");
  DestroyImmediate(image);
  EXPECT_EQ(hit(inside), "none");
}

// The walk keeps each canvas's objects in walk order from one raycast to the next: every reorder, move, destroy
// and new object must show in the next raycast, at any depth.
TEST(Raycast, TheWalkOrderFollowsEveryChangeOfTheHierarchy) {
  UiScene ui;
  ui.Load([&](Scene&, GameObject* canvas) {
    GameObject* shelf = UI::NewRect(canvas, "Shelf", UI::At(0, 0, 200, 200))->gameObject();
    shelf->SetActive(false);
    GameObject* row = UI::NewRect(canvas, "Row", UI::At(0, 0, 200, 200))->gameObject();
    GameObject* inner = UI::NewRect(row, "Inner", UI::Fill())->gameObject();
    UI::NewImage(inner, "A", "ui_panel", UI::At(0, 0, 100, 100));
    UI::NewImage(row, "B", "ui_panel", UI::At(0, 0, 100, 100));
  });
  const Vector2 centre = ui.engine.ScreenCenterOf("Canvas/Row");
  auto hit = [&] {
    GameObject* go = ui.engine.ObjectAt(centre);
    return go ? go->name() : std::string("none");
  };
  GameObject* b = ui.engine.Find("Canvas/Row/B");
  EXPECT_EQ(hit(), "B");
  b->SetSiblingIndex(0);   // now behind the inner row's A
  EXPECT_EQ(hit(), "A");
  ui.engine.Find("Canvas/Row/Inner/A")->SetParent(ui.engine.Find("Canvas/Shelf"), false);
  EXPECT_EQ(hit(), "B");
  DestroyImmediate(b);
  EXPECT_EQ(hit(), "none");
  UI::NewImage(ui.engine.Find("Canvas/Row/Inner"), "C", "ui_panel", UI::At(0, 0, 100, 100));
  EXPECT_EQ(hit(), "C");
  ui.engine.Find("Canvas/Shelf")->SetActive(true);   // the shelf, drawn first, holds A behind C
  EXPECT_EQ(hit(), "C");
  ui.engine.Find("Canvas/Shelf")->SetAsLastSibling();
  EXPECT_EQ(hit(), "A");
}

TEST(Raycast, ObjectsAddedToAnActiveCanvasAreHitOnTheNextFrame) {
  UiScene ui;
  int clicks = 0;
  ui.Load([&](Scene&, GameObject*) {});
  UI::NewButton(ui.canvas, "Late", "ui_button", "LATE", UI::At(0, 0, 100, 100), [&] { ++clicks; });
  EXPECT_TRUE(ui.engine.Click("Canvas/Late"));
  EXPECT_EQ(clicks, 1);
  ui.engine.Find("Canvas/Late")->SetActive(false);
  EXPECT_FALSE(ui.engine.Click("Canvas/Late"));
  EXPECT_TRUE(ui.engine.log().Contains("not active"));
}

TEST(Raycast, ACameraDestroyedInTheMiddleOfADragReadsAsNone) {
  UiScene ui;
  Camera* camera = nullptr;
  ui.Load([&](Scene& scene, GameObject* canvas) {
    camera = UI::NewCamera(scene);
    auto* c = canvas->GetComponent<Canvas>();
    c->renderMode = RenderMode::ScreenSpaceCamera;
    c->worldCamera = camera;
    UI::NewSlider(canvas, "Volume", UI::At(0, 0, 400, 40));
  });
  const Vector2 at = ui.engine.ScreenCenterOf("Canvas/Volume");
  ui.engine.PointerDown(at);
  ui.engine.Step();
  EXPECT_EQ(EventSystem::pointerData().pressEventCamera, camera);
  DestroyImmediate(camera->gameObject());
  ui.engine.PointerMove(at + Vector2{60, 0});
  ui.engine.Step();
  EXPECT_EQ(EventSystem::pointerData().pressEventCamera, nullptr);
  ui.engine.PointerUp(at + Vector2{60, 0});
  ui.engine.Step();
}

}  // namespace
