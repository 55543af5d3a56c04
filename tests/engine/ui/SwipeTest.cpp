// A finger dragged across a row of cards, seen as the hand view's swipe sees it: the touch with its phases and a
// raycast-all under it every frame. Each card crossed is toggled once per gesture; a tap toggles on release.
#include <gtest/gtest.h>

#include <set>

#include "UiScene.h"
#include "engine/core/Behaviour.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Input.h"

using namespace Engine;
using EngineTests::UiScene;

namespace {

class CardSwipe : public Behaviour {
 public:
  std::vector<Ref<GameObject>> zones;
  std::vector<int>* toggles = nullptr;

 protected:
  void Update() override {
    if (Input::touchCount() == 0) return;
    const Touch t = Input::GetTouch(0);
    if (t.phase == TouchPhase::Began) return;
    if (t.phase == TouchPhase::Moved || t.phase == TouchPhase::Ended) Check(t.position);
    if (t.phase == TouchPhase::Ended) crossed_.clear();
  }

 private:
  void Check(Vector2 at) {
    for (const RaycastResult& hit : EventSystem::RaycastAll(at)) {
      if (hit.gameObject->layer() == 2) return;   // the layer that ignores raycasts stops the walk
      for (size_t i = 0; i < zones.size(); ++i) {
        if (zones[i].Get() != hit.gameObject.Get() || crossed_.contains(i)) continue;
        crossed_.insert(i);
        toggles->push_back(static_cast<int>(i));
        return;
      }
    }
  }
  std::set<size_t> crossed_;
};

struct Hand {
  UiScene ui;
  std::vector<int> toggles;

  Hand() {
    ui.Load([&](Scene&, GameObject* canvas) {
      auto* swipe = canvas->AddComponent<CardSwipe>();
      swipe->toggles = &toggles;
      const char* names[] = {"card_AS", "card_KS", "card_QS", "card_JS", "card_10S"};
      for (int i = 0; i < 5; ++i) {
        Image* card = UI::NewImage(canvas, "Card" + std::to_string(i), names[i], UI::At(-340.0f + 170 * i, 0, 150, 210));
        swipe->zones.emplace_back(card->gameObject());
      }
    });
  }
};

TEST(Swipe, DraggingAcrossCardsTogglesEachOnce) {
  Hand hand;
  EXPECT_TRUE(hand.ui.engine.Swipe("Canvas/Card0", "Canvas/Card2", 12));
  EXPECT_EQ(hand.toggles, (std::vector<int>{0, 1, 2}));
  // Back over the same cards within one gesture toggles none again.
  hand.toggles.clear();
  Testing::Harness& e = hand.ui.engine;
  const Vector2 a = e.ScreenCenterOf("Canvas/Card3"), b = e.ScreenCenterOf("Canvas/Card4");
  e.PointerDown(a);
  e.Step();
  for (Vector2 p : {b, a, b}) {
    e.PointerMove(p);
    e.Step();
  }
  e.PointerUp(b);
  e.Step();
  EXPECT_EQ(hand.toggles, (std::vector<int>{4, 3}));
}

TEST(Swipe, ATapTogglesOnRelease) {
  Hand hand;
  const Vector2 at = hand.ui.engine.ScreenCenterOf("Canvas/Card1");
  hand.ui.engine.PointerDown(at);
  hand.ui.engine.Step(3);
  EXPECT_TRUE(hand.toggles.empty());
  hand.ui.engine.PointerUp(at);
  hand.ui.engine.Step();
  EXPECT_EQ(hand.toggles, (std::vector<int>{1}));
}

TEST(Swipe, ACoverOnTheIgnoreLayerStopsTheWalk) {
  Hand hand;
  Image* cover = UI::NewImage(hand.ui.canvas, "Banner", "ui_panel", UI::At(0, 0, 200, 100));
  cover->gameObject()->SetLayer(2);
  hand.ui.engine.Swipe("Canvas/Card1", "Canvas/Card3", 12);
  EXPECT_EQ(hand.toggles, (std::vector<int>{1, 3}));   // the middle card lay under the banner
}

}  // namespace
