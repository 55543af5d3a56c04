#pragma once
// YendrickKenoCardManager: owns the cards of a several-card keno game and decides what the board panel shows:
// one card, or the overview of all cards in one of two views, the big board (every card's marks on one board) or
// the small boards (one small grid per card). One per scene (Instance()).
//
// The view is (ActiveIndex, boardIndex): (-1, 0) small boards, (-1, 1) big board, (i, kept) card i. It starts at
// (-1, 1). SwitchCard(i) shows card i; SwitchBoard(b) returns to the overview: from a card, 1 shows the big board
// and anything else the small boards; in the overview a b below the current view shows the small boards and
// anything else the big board, so 0 toggles the two views and 1 always shows the big board. Every change raises
// OnCardSwitched; every change of a card's marks raises OnCardValuePicked with that card's mark count.
//
// cardBadges: one mark badge per card, then the badge of a number marked on several cards (element 4 in the
// four-card game). The betting system's card count equals the number of cards.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace Engine {
class Button;
}

namespace Keno::Yendrick {

class YendrickKenoBoard;
class YendrickKenoCard;
class YendrickKenoOverviewBoard;

class YendrickKenoCardManager : public Engine::Behaviour {
 public:
  static YendrickKenoCardManager* Instance();

  static Engine::Event<int> OnCardValuePicked;
  static Engine::Event<> OnCardSwitched;

  // ---- set in the scene
  std::vector<Engine::Ref<YendrickKenoCard>> availableCards;
  std::vector<Engine::Ref<Engine::Button>> cardButtons;  // one selector button per card
  std::vector<Engine::Color> cardColors;
  std::vector<std::string> cardBadges;
  Engine::Ref<Engine::GameObject> cardParent;
  Engine::Ref<YendrickKenoBoard> gameBoard;
  Engine::Ref<YendrickKenoOverviewBoard> overviewBoard;

  Engine::Ref<YendrickKenoCard> ActiveCard;  // the card shown; none in the overview
  int ActiveIndex = -1;                      // -1: the overview
  int boardIndex = 1;                        // the overview's view: 0 small boards, 1 big board

  virtual void OnBetChanged(int bet);
  virtual void SwitchCard(int cardIndex);
  virtual void SwitchBoard(int boardIndex);
  virtual void EnableAllButtons(bool enable);
  virtual void OnValuePicked(int numPicks);
  virtual int GetCardWinnings(int cardIndex) const;

  int CardCount() const { return static_cast<int>(availableCards.size()); }
  const std::vector<Engine::Ref<YendrickKenoCard>>& GetAvailableCards() const { return availableCards; }
  int GetAvailableCardCount() const { return CardCount(); }
  // The card at a position; nullptr off the cards.
  YendrickKenoCard* CardAt(int index) const;
  int GetTotalPicks() const;
  int GetBoardIndex() const { return boardIndex; }
  int GetPicksAtIndex(int index) const;
  void DisableAllButtonsExceptActive();
  void DisableAllPicking();
  void EraseAllDrawn();
  // The name of the state manager's Game value; empty without a state manager.
  static std::string StorageKey();
  // Every card's marks in one write of the stored settings: when a draw starts (the marks it is played on) and
  // when the manager goes. Four writes, one per card, let a kill between them keep cards of two different draws.
  void SaveCards() const;

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  // Both overview views hidden (a card or a card-by-card routine is about to show).
  void HideOverview();
  void ShowBigBoard(bool shown);
  void ShowSmallBoards(bool shown);
  void SetButtonInteractable(int index, bool on);
  // The themed overview of the egg and free-draws games, whose boardIndex reads the other way round: 0 the big
  // board up, 1 the small boards. The view toggle (the selector button after the cards') shows `quadPicture` while
  // the big board is up and `singlePicture` while the small boards are; quick pick goes off; OnCardSwitched.
  void ShowThemedOverview(int view, const std::string& singlePicture, const std::string& quadPicture);

 private:
  Engine::EventHandle betChanged_;
  Engine::EventHandle stateBegins_;
};

}  // namespace Keno::Yendrick
