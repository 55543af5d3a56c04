// Nothing a player must read is cut or covered, in any scene of the app's own registry: each scene is opened as
// the app opens it, at the desktop's 1280x720, 1024x768 and 1560x720 and as the phone at 2340x1080, and looked at
// in the states a player meets (ready, after Bet Max, dealt, two cards held, drawn, the pays open, a bonus feature
// forced in untracked play), with the real fonts' metrics, so what is measured is what the renderer draws
// (LayoutCheck says what counts as cut or covered).
// A case per scene, so ctest spreads the sweep over the cores.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/SceneRegistry.h"
#include "engine/core/SceneManager.h"
#include "engine/io/ScopedDataFolder.h"
#include "engine/platform/Device.h"
#include "engine/platform/FakeVendorDependencies.h"
#include "engine/platform/Screen.h"
#include "engine/render/sdl/FontLibrary.h"
#include "engine/testing/Harness.h"
#include "engine/testing/LayoutCheck.h"
#include "engine/ui/Button.h"
#include "engine/ui/FontMetrics.h"

#ifdef QUENDRAL_APP

namespace {

using Engine::Testing::LayoutCheck;

struct Size {
  int width, height;
};
constexpr Size kDesktopSizes[] = {{1280, 720}, {1024, 768}, {1560, 720}};
constexpr Size kPhoneSize = {2340, 1080};

// Known, wanted overlays: an image (by the last names of its path, or of a group it is part of) that may lie over
// whatever text is under it, each with its reason.
struct WantedOverlay {
  std::string_view cover, reason;
};
constexpr WantedOverlay kWantedOverlays[] = {
    {"Assignee/List", "the ticket form's open drop-down lies over the fields below it until a name is chosen"},
    {"Panel/Info/Box", "the players club's help bubble lies over the rows while it is open; a tap anywhere closes it"},
    {"KenoPanel/BetMaxFirst", "Glendor Keno's prompt to bet for keno stands over the small board, dimmed until the bet"},
    {"IMG_BonusEarned", "the free-draws keno's BONUS EARNED! banner stands over the board that earned them, for a moment"},
    {"IMG_RoundComplete", "the egg keno's x4 and x8 badge stands over the board whose round it completes, for a moment"},
    {"PlayBar/Skip", "the cabinet keno's SKIP takes QUICK PICK's place while the boards draw, when a pick is no use"},
    {"Table/WheelPanel", "Kordessa's bonus wheel stands over the copies while it spins and pays, then goes"},
    {"Table/SpinPrompt", "Ossiric's prompt to spin stands over the copies until the wheel is spun, a tap away"},
    {"Table/BonusCards", "Wendrak's extra cards are spread over the copies for a few seconds, then go to the deck"},
};

bool EndsWithPath(std::string_view path, std::string_view tail) {
  if (tail.empty() || tail.size() > path.size() || path.substr(path.size() - tail.size()) != tail) return false;
  return tail.size() == path.size() || path[path.size() - tail.size() - 1] == '/';
}

bool Wanted(const Engine::GameObject&, const Engine::GameObject& cover) {
  for (const Engine::GameObject* part = &cover; part != nullptr; part = part->parent()) {
    const std::string path = part->Path();
    if (std::any_of(std::begin(kWantedOverlays), std::end(kWantedOverlays),
                    [&](const WantedOverlay& w) { return EndsWithPath(path, w.cover); }))
      return true;
  }
  return false;
}

// The registry's names, read in a world of its own before any test runs.
std::vector<std::string> RegisteredScenes() {
  Engine::Testing::Harness engine;
  SceneRegistry::RegisterAll();
  return Engine::SceneManager::RegisteredNames();
}

// Each fault once, as first seen, with every size and state it was seen in.
using Faults = std::map<std::string, std::pair<std::string, std::vector<std::string>>>;

// A scene as the app opens it, with the real fonts' metrics in force for the layouts.
class SceneWorld {
 public:
  SceneWorld(const std::string& scene, Size size, bool phone) {
    Engine::FakeVendorDependencies::Use();
    if (phone || SceneRegistry::OpensAsPhone(scene)) Engine::Device::SetDeviceType(Engine::Device::kHandheld);
    Engine::Screen::SetSize(size.width, size.height);
    Engine::Screen::SetTurnsWithOrientation(false);
    Engine::FontMetrics::Install(metrics_);
    SceneRegistry::RegisterAll();
    Engine::SceneManager::LoadScene(SceneRegistry::SceneToOpen(scene));
    // The frames come by way of the start-up and a game's load: a few seconds.
    engine.Advance(4);
  }
  ~SceneWorld() { Engine::FontMetrics::Install(nullptr); }

  // Presses the first active, usable button of that name through the raycast; false when none took the press.
  bool PressOnly(std::string_view name) {
    for (Engine::Button* button : Engine::GameObject::FindObjectsOfType<Engine::Button>()) {
      Engine::GameObject* object = button->gameObject();
      if (object->name() == name && object->activeInHierarchy() && button->IsInteractable() && engine.Click(object->Path()))
        return true;
    }
    return false;
  }

  // Presses it as a player would and lets the game play on for a while; false when there is none to press.
  bool Press(std::string_view name) {
    if (!PressOnly(name)) return false;
    // The round plays on until the player may act again (a deal, a draw, a new round), or a bonus waits for
    // nothing the sweep would press.
    engine.Advance(1);
    engine.StepUntil([] { return Usable("Deal") || Usable("Draw") || Usable("Start") || Usable("BetMax"); }, 60 * 40);
    // A draw that can still be skipped is still playing (the boards of a cabinet keno draw in turn, for a
    // minute): the player skips to its end.
    for (int skips = 0; skips < 20 && (Usable("Jam") || Usable("Skip")); ++skips) {
      for (const char* skip : {"Jam", "Skip"})
        if (Usable(skip)) PressOnly(skip);
      engine.Advance(1);
    }
    engine.Advance(1);
    return true;
  }

  // Holds two of hand 0's cards, as a player does before the draw; false when the table has no such hand.
  bool HoldTwo() {
    Engine::GameObject* hand = Engine::GameObject::FindInScenes("Hand0");
    if (hand == nullptr || !hand->activeInHierarchy()) return false;
    bool held = false;
    for (const char* card : {"Card0", "Card2"})
      if (Engine::GameObject* c = hand->Find(card); c != nullptr && c->activeInHierarchy()) held |= engine.Click(c->Path());
    engine.Advance(0.5);
    return held;
  }

  // Forces the game's bonus feature for the next deal in untracked play, as its pick board does: the board's
  // first forcing button where the game has one, and four aces with a king picked; false without a pick board.
  bool ForceBonus() {
    if (!PressOnly("Pick")) return false;
    engine.Advance(0.5);
    Engine::GameObject* board = Engine::GameObject::FindInScenes("PickBoard");
    if (board == nullptr || !board->activeInHierarchy()) return false;
    for (Engine::Button* button : board->GetComponentsInChildren<Engine::Button>()) {
      Engine::GameObject* object = button->gameObject();
      if (object->Path().find("/Forcing/") != std::string::npos && object->activeInHierarchy() &&
          button->IsInteractable() && engine.Click(object->Path()))
        break;
    }
    for (const char* card : {"Spades/Card12", "Hearts/Card12", "Diamonds/Card12", "Clubs/Card12", "Hearts/Card11"})
      engine.Click(board->Path() + "/Rows/" + card);
    PressOnly("Return");
    engine.Advance(0.5);
    return true;
  }

  static bool Usable(std::string_view name) {
    for (Engine::Button* button : Engine::GameObject::FindObjectsOfType<Engine::Button>())
      if (button->gameObject()->name() == name && button->gameObject()->activeInHierarchy() && button->IsInteractable())
        return true;
    return false;
  }

  // The faults of the frame at each size of the world's kind, each with where it was seen.
  void Look(const std::string& state, const std::vector<Size>& sizes, Faults& faults) {
    for (const Size& size : sizes) {
      Engine::Screen::SetSize(size.width, size.height);
      engine.Step(3);
      const std::string where = std::to_string(size.width) + "x" + std::to_string(size.height) + " " + state;
      for (const auto& fault : check_.Run(&Wanted)) {
        auto& seen = faults[fault.textPath + "|" + std::to_string(static_cast<int>(fault.kind)) + "|" + fault.coverPath];
        if (seen.first.empty()) seen.first = fault.Describe();
        seen.second.push_back(where);
      }
    }
  }

  Engine::Testing::Harness engine;

 private:
  Engine::ScopedDataFolder data_;
  Engine::FontLibrary fonts_;
  std::shared_ptr<Engine::TtfFontMetrics> metrics_ = std::make_shared<Engine::TtfFontMetrics>(fonts_);
  LayoutCheck check_;
};

// The states a player meets, in the order a round brings them.
void Sweep(SceneWorld& world, const std::vector<Size>& sizes, Faults& faults) {
  world.Look("ready", sizes, faults);
  world.Press("QuickPick");
  if (world.Press("BetMax")) world.Look("after Bet Max", sizes, faults);
  if (world.Press("Deal")) world.Look("dealt", sizes, faults);
  if (SceneWorld::Usable("Draw") && world.HoldTwo()) world.Look("held", sizes, faults);
  if (world.Press("Draw") || world.Press("Start")) world.Look("drawn", sizes, faults);
  if (world.ForceBonus() && (world.Press("BetMax") || world.Press("Deal"))) {
    if (SceneWorld::Usable("Deal") && !SceneWorld::Usable("Draw")) world.Press("Deal");
    world.Look("bonus dealt", sizes, faults);
    if (world.Press("Draw")) world.Look("bonus drawn", sizes, faults);
  }
  if (world.Press("SeePays") || world.Press("Info")) world.Look("pays open", sizes, faults);
}

class SceneLayout : public ::testing::TestWithParam<std::string> {};

TEST_P(SceneLayout, EveryTextReadsWholeAndUncovered) {
  Faults faults;
  // A phone frame's own scene runs as a phone whatever the screen: it is looked at in the phone's shape only.
  if (!SceneRegistry::OpensAsPhone(GetParam())) {
    SceneWorld desktop(GetParam(), kDesktopSizes[0], false);
    Sweep(desktop, {std::begin(kDesktopSizes), std::end(kDesktopSizes)}, faults);
  }
  {
    SceneWorld phone(GetParam(), kPhoneSize, true);
    Sweep(phone, {kPhoneSize}, faults);
  }
  std::string all;
  for (const auto& [key, fault] : faults) {
    all += "\n  " + fault.first + "\n    at";
    for (const std::string& where : fault.second) all += (&where == &fault.second.front() ? " " : ", ") + where;
  }
  EXPECT_TRUE(faults.empty()) << faults.size() << " texts cut or covered:" << all;
}

INSTANTIATE_TEST_SUITE_P(Registry, SceneLayout, ::testing::ValuesIn(RegisteredScenes()),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });

TEST(WantedOverlays, EachNamesItsCoverOnceWithItsReason) {
  for (const WantedOverlay& w : kWantedOverlays) {
    EXPECT_FALSE(w.cover.empty() || w.reason.empty()) << w.cover;
    EXPECT_EQ(std::count_if(std::begin(kWantedOverlays), std::end(kWantedOverlays),
                            [&](const WantedOverlay& o) { return o.cover == w.cover; }),
              1)
        << w.cover;
  }
}

}  // namespace

#endif
