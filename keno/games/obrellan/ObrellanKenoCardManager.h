#pragma once
// ObrellanKenoCardManager: the cards of many-card keno. Its overview is always the big board; a shown card stays
// ActiveCard after the return to the overview (the pay column keeps reading it). An identifier shows the shown
// card's selector picture (cardIdentifierAll in the overview) and a highlight frames the board in its colour.
//
// QuickPickAll and EraseAll show every card in turn for 0.2 s behind the click blocker (a quick pick on each card
// with a bet; an erase on every card) and come back to the big board; meanwhile, and outside Pick, SwitchCard is
// refused. During the draw the selector bar has exactly the cards that caught the last ball usable (ValueDrawn,
// from the board, for each ball that a card with a bet marked).
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Routine.h"
#include "keno/games/yendrick/YendrickKenoCardManager.h"

namespace Engine {
class CanvasGroup;
}

namespace Keno::Obrellan {

class ObrellanKenoCardManager : public Yendrick::YendrickKenoCardManager {
 public:
  static constexpr float kStepSeconds = 0.2f;

  static ObrellanKenoCardManager* GetInstance();

  // ---- set in the scene
  std::string cardIdentifierAll;
  Engine::Ref<Engine::GameObject> cardIdentifier;
  Engine::Ref<Engine::GameObject> cardHighlight;
  int lastQuickPickAmount = 6;
  Engine::Ref<Engine::CanvasGroup> clickBlocker;

  bool isPerformingQuickPick = false;
  bool isPerformingErase = false;
  std::vector<int> prevIndices;

  void SwitchCard(int cardIndex) override;
  void SwitchBoard(int boardIndex) override;
  virtual void ValueDrawn(int number);

  void QuickPickAll(std::function<void()> callback);
  void EraseAll(std::function<void()> callback);

 protected:
  void Start() override;

 private:
  Engine::Routine EveryCard(bool erase, std::function<void()> callback);
  void ShowBlocker(bool shown);
  void Identify(int cardIndex);
  void Highlight(int cardIndex);
};

}  // namespace Keno::Obrellan
