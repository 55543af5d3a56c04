// The hundred- and twenty-five-hand win lists with every win of the longest tables open at once, as a player meets
// them after a round: by itself on the desktop's sizes and the phone, and in the hub's frame. Every page of lines
// is looked at with the layout check (nothing cut, covered, small or faint), and no plate runs into another on its
// page or into the bottom bar. The sweeps never see this: their drawn state opens only what the round dealt.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/io/Prefs.h"
#include "engine/platform/Screen.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/catalogue/GameData.h"
#include "foundation/PublicMessenger.h"
#include "poker/core/dealing/DealingSystem.h"
#include "poker/core/paytables/Paytable.h"
#include "poker/core/round/GameStateManagerBehaviour.h"
#include "poker/games/morvane/Morvane_WinIndicatorController.h"
#include "shell/menu/GameMenuReturnToGameBehaviour.h"
#include "shell/menu/GameVariants.h"
#include "tests/app/LayoutSweep.h"

#ifdef QUENDRAL_APP

namespace {

using namespace LayoutSweep;
using G = Common::Core::Game;
using T = Poker::GameType;
using P = Common::Core::PublicMessengerMessageType;
using List = Games::Poker::Morvane::Morvane_WinIndicatorController;

struct Case {
  const char* label;
  G game;
  int hands;
  T type;
  int button;  // the type's place on the chooser's tab (-1: a table without a chooser)
  const char* paytable = nullptr;  // such a table's paytable to play, by family
};

// A table without a chooser plays the longest of its own paytables.
void Use(const Case& c) {
  if (c.paytable == nullptr) return;
  Engine::GameObject* root = Engine::GameObject::FindInScenes("WinList");
  Engine::GameObject* paytable = root != nullptr ? root->parent()->Find(std::string("Paytables/") + c.paytable) : nullptr;
  ASSERT_NE(paytable, nullptr) << c.paytable;
  paytable->GetComponent<Poker::Paytable>()->SetAsActivePaytable();
}

// The screen x range of a text's glyphs, as laid out (empty when it shows nothing).
std::pair<float, float> GlyphSpan(const Engine::Text& text) {
  const Engine::Rect screen = Engine::RectTransform::On(*text.gameObject()).ScreenRect();
  const float local = Engine::RectTransform::On(*text.gameObject()).rect().width;
  const float k = local > 0 ? screen.width / local : 1;
  float left = 0, right = 0;
  bool any = false;
  for (const Engine::TextLine& line : text.Layout().lines)
    for (const Engine::GlyphRun& run : line.runs) {
      if (run.width <= 0) continue;
      left = any ? std::min(left, run.x) : run.x;
      right = any ? std::max(right, run.x + run.width) : run.x + run.width;
      any = true;
    }
  if (!any) return {0, 0};
  return {screen.xMin() + left * k, screen.xMin() + right * k};
}

// Each shown line's count ends well left of its name: the count is read apart from the category ("15Jacks or
// Better" read as one word).
void ExpectCountsApartFromNames(const List& list, const std::string& state) {
  for (const auto& line : list.WinIndicators) {
    if (!line->IsShown() || !line->NumInstancesLabel || !line->ResultLabel) continue;
    const auto count = GlyphSpan(*line->NumInstancesLabel), name = GlyphSpan(*line->ResultLabel);
    if (count.second <= count.first || name.second <= name.first) continue;
    // A third of one of the count's digits: a gap a player sees.
    const float gap = name.first - count.second;
    const float least = 0.3f * (count.second - count.first) / static_cast<float>(line->NumInstancesLabel->text.size());
    EXPECT_GE(gap, least) << state << ": \"" << line->NumInstancesLabel->text << "\" and \"" << line->ResultLabel->text
                          << "\" stand " << gap << " px apart";
  }
}

void OpenEveryWin(LayoutWorld& world, const std::string& where, const std::vector<Size>& sizes) {
  ASSERT_TRUE(world.Press("BetMax")) << where;
  if (LayoutWorld::Usable("Draw")) {
    ASSERT_TRUE(world.Press("Draw")) << where;
  }
  Engine::GameObject* root = Engine::GameObject::FindInScenes("WinList");
  ASSERT_NE(root, nullptr) << where;
  List& list = *root->GetComponent<List>();
  const Poker::Paytable* paytable = Poker::GameStateManagerBehaviour::GetActivePaytable();
  ASSERT_NE(paytable, nullptr) << where;
  std::vector<Poker::HandResultType> wins;
  for (const Poker::PaytableValue& row : paytable->GetValues(Poker::Paytable::PaytableType::Standard)) wins.push_back(row.eval);
  Engine::GameObject* bar = root->parent()->Find("Bar");
  ASSERT_NE(bar, nullptr) << where;
  for (const bool reversed : {false, true}) {
    if (reversed) std::ranges::reverse(wins);
    Common::Core::PublicMessengerMessage<P::HideAllWinIndicators>::Broadcast(true);  // as every round begins
    for (const Poker::HandResultType win : wins) Common::Core::PublicMessengerMessage<P::FinalEvaluationReceived>::Broadcast(win);
    ASSERT_GE(list.WinIndicators.size() + 1, wins.size()) << where;
    for (int page = 1; page <= std::max(list.Pages(), 1); ++page) {
      list.SetPage(page);
      list.FlipPageTime = 0;
      const std::string state = where + (reversed ? " every win backwards, page " : " every win, page ") + std::to_string(page);
      world.Look(state, sizes);
      const Engine::Rect barRect = Engine::RectTransform::On(*bar).ScreenRect();
      std::vector<Engine::Rect> onPage;
      for (const auto& line : list.WinIndicators) {
        if (!line->IsShown()) continue;
        const Engine::Rect plate = Engine::RectTransform::On(*line->gameObject()).ScreenRect();
        EXPECT_FALSE(plate.Overlaps(barRect)) << state << ": " << line->ResultLabel->text;
        for (const Engine::Rect& other : onPage) EXPECT_FALSE(plate.Overlaps(other)) << state << ": " << line->ResultLabel->text;
        onPage.push_back(plate);
      }
    }
  }
  // Counts of two digits (the lowest win on most hands, beside each other win once) and of three (every hand of a
  // hundred the lowest win, the list's one line then), at every size.
  const int hands = Poker::DealingSystem::GetInstance()->HandCount();
  for (const int most : {hands - static_cast<int>(wins.size()) + 1, hands}) {
    Common::Core::PublicMessengerMessage<P::HideAllWinIndicators>::Broadcast(true);
    const Poker::HandResultType lowest = wins.front();  // the list is reversed by now: the lowest row first
    for (int k = 0; k < most; ++k) Common::Core::PublicMessengerMessage<P::FinalEvaluationReceived>::Broadcast(lowest);
    for (size_t k = 1; k < wins.size() && most < hands; ++k)
      Common::Core::PublicMessengerMessage<P::FinalEvaluationReceived>::Broadcast(wins[k]);
    list.SetPage(1);
    list.FlipPageTime = 0;
    const std::string state = where + " " + std::to_string(most) + " hands of the lowest win";
    world.Look(state, sizes);
    for (const Size& size : sizes) {
      Engine::Screen::SetSize(size.width, size.height);
      world.engine.Step(3);
      ExpectCountsApartFromNames(list, state + " at " + std::to_string(size.width) + "x" + std::to_string(size.height));
    }
  }
}

class WinListLayout : public ::testing::TestWithParam<Case> {};

TEST_P(WinListLayout, EveryWinReadsWholeOnEveryPage) {
  const Case& c = GetParam();
  CaseRecord record(std::string("WinList:") + c.label);
  const std::string scene = c.button < 0 ? Common::Core::GameData::GetRootSceneName(c.game)
                                         : Common::Core::UI::GameVariants::SceneName(c.game, {c.hands, c.type});
  {
    LayoutWorld desktop(record, kDesktopSizes[0], false);
    desktop.OpenScene(scene);
    Use(c);
    OpenEveryWin(desktop, "alone", {std::begin(kDesktopSizes), std::end(kDesktopSizes)});
  }
  {
    LayoutWorld phone(record, kPhoneSize, true);
    phone.OpenScene(scene);
    Use(c);
    OpenEveryWin(phone, "phone", {kPhoneSize});
  }
  {
    LayoutWorld framed(record, kDesktopSizes[0], false);
    // The hub opens the game as the chooser last left it.
    if (c.button >= 0) {
      const std::string name = Common::Core::NameOf(c.game);
      Engine::Prefs::SetInt(Common::Core::UI::GameMenuReturnToGameBehaviour::TabKey(name), 0);
      Engine::Prefs::SetInt(Common::Core::UI::GameMenuReturnToGameBehaviour::ButtonKey(name), c.button);
    }
    ASSERT_TRUE(framed.StartHub(true));
    ASSERT_TRUE(framed.Launch(c.game));
    Use(c);
    ASSERT_EQ(Poker::GameStateManagerBehaviour::GetActivePaytable()->GetGameType(Poker::Paytable::PaytableType::Standard), c.type);
    OpenEveryWin(framed, "framed", {std::begin(kDesktopSizes), std::end(kDesktopSizes)});
  }
  const std::string report = record.Report();
  EXPECT_TRUE(report.empty()) << "texts cut, covered, too small or too faint:" << report;
}

const Case kCases[] = {
    {"Morvane_DoubleDoubleBonus", G::MorvaneDraw, 100, T::DoubleDoubleBonus, 3},
    {"Morvane_Deuces", G::MorvaneDraw, 100, T::Deuces, 5},
    {"Tessaly_DoubleDoubleBonus", G::QVTessalyDraw, 25, T::DoubleDoubleBonus, 3},
    {"Tessaly_Deuces", G::QVTessalyDraw, 25, T::Deuces, 5},
    {"Halvory25_Deuces", G::Halvory25, 25, T::Deuces, 5},
    {"Brondel100_Bonus", G::Brondel100, 100, T::Bonus, -1, "F1SF0"},
};

INSTANTIATE_TEST_SUITE_P(LongestTables, WinListLayout, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.label); });

}  // namespace

#endif
