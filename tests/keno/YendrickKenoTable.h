#pragma once
// A table of several-card keno for the keno tests: the four-card game (or another several-card game's scene) in
// its frame, played by mouse through the card selector, the play bar and the cards' numbers.
#include <algorithm>
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/core/Str.h"
#include "keno/games/yendrick/YendrickKenoBettingSystem.h"
#include "keno/games/yendrick/YendrickKenoBoard.h"
#include "keno/games/yendrick/YendrickKenoCard.h"
#include "keno/games/yendrick/YendrickKenoCardManager.h"
#include "keno/games/yendrick/YendrickKenoCardValue.h"
#include "keno/games/yendrick/YendrickKenoScene.h"
#include "tests/keno/KenoTable.h"

namespace KenoTest {

inline std::string CardButton(int card) { return Engine::Str("Canvas/Draw/Card", card); }
inline std::string CardValue(int card, int number) {
  return Engine::Str("Canvas/Board/Cards/Card_", card, "/Content/Value", number);
}
inline std::string BigCell(int number) { return Engine::Str("Canvas/Board/Content/Cell", number); }
inline constexpr const char* kOverview = "Canvas/Draw/Overview";
inline constexpr const char* kChangeView = "Canvas/Draw/ChangeView";
inline constexpr const char* kInfo = "Canvas/TopBar/Info";

struct SeveralCards : Table {
  template <class Before>
  SeveralCards(const char* name, void (*build)(Engine::Scene&), Before before) : Table(name, build, before) {}
  explicit SeveralCards(void (*before)(Table&) = [](Table&) {})
      : Table(Keno::Yendrick::YendrickKenoScene::kName, Keno::Yendrick::YendrickKenoScene::Build, before) {}

  Keno::Yendrick::YendrickKenoCardManager& cards() const { return *Keno::Yendrick::YendrickKenoCardManager::Instance(); }
  Keno::Yendrick::YendrickKenoBettingSystem& bets() const { return *Keno::Yendrick::YendrickKenoBettingSystem::GetInstance(); }
  Keno::Yendrick::YendrickKenoCard& card(int n) const { return *cards().CardAt(n - 1); }

  // Shows card n (1-based) and presses bet one `bet` times and each number on it.
  void Play(int n, int bet, std::initializer_list<int> numbers) {
    engine.Click(CardButton(n));
    for (int i = 0; i < bet; ++i) engine.Click(kBetOne);
    MarkOn(n, numbers);
  }
  bool MarkOn(int n, std::initializer_list<int> numbers) {
    bool landed = true;
    for (int number : numbers) landed = engine.Click(CardValue(n, number)) && landed;
    return landed;
  }
  std::vector<int> AllBets() const { return bets().GetAllBets(); }
  // The numbers of card n's value buttons that show as marked.
  std::vector<int> Marked(int n) const { return card(n).MarkedNumbers(); }
};

}  // namespace KenoTest
