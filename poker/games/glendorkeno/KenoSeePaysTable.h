#pragma once
// KenoSeePaysTable: the see-pays window of the keno side game: the engine's poker page (page 0) and the keno page
// with the keno pays for a keno bet of 5 or of 10 and what a round costs at the maximum poker bet plus the keno bet.
// The window always opens on the poker page at the maximum poker bet; Next and Previous stay within the pages; the
// keno page always opens on the 5-credit pays.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "poker/core/views/SeePaysTable.h"

namespace Poker::GlendorKeno {

class KenoSeePaysTable : public SeePaysTable {
 public:
  // ---- set in the scene
  std::vector<Engine::Ref<Engine::GameObject>> pages;  // page 0 first
  Engine::Ref<Engine::GameObject> imageKenoBet5, imageKenoBet10;
  Engine::Ref<Engine::Button> buttonPrevious, buttonNext, buttonKenoBetUp, buttonKenoBetDown;
  Engine::Ref<Engine::Text> textKenoBet, textPokerBet, textTotalBet;

  // ---- state
  int currentPage = 0;
  int TotalBet = 0;  // the maximum poker bet

  void Open(float ignored) override;
  // The engine's pay cells, then moved onto the poker page so that they leave with it.
  void OnPaytableSet(Paytable* paytable) override;
  void SelectNext();
  void SelectPrevious();
  void SelectKenoBetUp();
  void SelectKenoBetDown();

 protected:
  void Awake() override;

 private:
  void ShowPage(int page);
  // The keno page at a keno bet of 5 or 10.
  void ShowKenoBet(int bet);
};

}  // namespace Poker::GlendorKeno
