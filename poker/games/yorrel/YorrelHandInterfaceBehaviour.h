#pragma once
// YorrelHandInterfaceBehaviour: the view of one row of a reel grid (the middle row 3g holds the held marks and the
// grid's displays; the outer rows only their card backs). The reels show the cards: the view's faces are
// transparent and only mark the cards' places (and take the clicks that hold a column).
//
// The win display of the middle row, after a draw: the winning lines (FinalEvaluationList, in line order) first
// show their bet markers all together for ShowWinLinesTime, then one at a time in a loop, DelayBetweenResults
// each: the line's pay box with the hand and pay, the win message "<hand> PAYS <win>" in the line's colour
// (flashing), the line's bet markers flashing and its card frames (YorrelCardHighlightBehaviour). It lives until
// the next deal, bet change or card click. Before the deal the markers of the bet lines show; the dealt hand's
// name shows in the dealt-hand label while the deal is shown.
//
// nesbro (three-grid mode) greys the markers of lines not bet instead of hiding them and hands the pay boxes to
// the three-grid game's controller (NesbroPayBoxes).
//
// Virtual operations, in slot order, where it overrides or adds them: Click, SetManager, HideAllCards,
// HideHandIndicator, HideCard, SetCardSprite, the per-frame, enable and disable steps, ShowStandardEvaluation,
// SetCurrentBet, ToggleHold, the start step, ShowFinalEvaluation; then OnPaytableSet, OnFinalCardDealt, UpdateSpin.
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "poker/core/cards/HandMask.h"
#include "poker/core/lines/LineGame.h"
#include "poker/games/yorrel/HandWinDisplayData.h"

namespace Poker {
class Paytable;
}

namespace Poker::Yorrel {

class YorrelCardHighlightBehaviour;
class YorrelPayBox;
class YorrelReelSpindleController;

class YorrelHandInterfaceBehaviour : public LineHandInterfaceBehaviour {
 public:
  // ---- set in the scene
  Engine::Ref<YorrelReelSpindleController> spindleController;  // may be empty on outer rows
  std::vector<Engine::Ref<Engine::Image>> DiamondLeft;   // one bet marker per line at the left edge
  std::vector<Engine::Ref<Engine::Image>> DiamondRight;  // may be shorter or empty
  std::string diamondFlashSprite;                        // not read
  std::vector<Engine::Ref<Engine::Text>> BetLabelsRight;
  Engine::Ref<Engine::Image> DealWinLabelBackground;
  Engine::Ref<Engine::Text> DealHandIndicatorLabel;
  std::vector<Engine::Ref<YorrelPayBox>> PayBoxes;  // one per line; may be shorter
  float DelayBetweenResults = 2.0f;
  float flashHighlightTime = 0.5f;  // not read
  Engine::Ref<YorrelCardHighlightBehaviour> cardHighlight;
  std::vector<Engine::Color> LineColors;
  float ShowWinLinesTime = 2.0f;
  bool nesbro = false;
  Engine::Ref<Engine::Text> HandWinMessage;

  // ---- state
  std::vector<HandWinDisplayData> FinalEvaluationList;
  bool ShowFinalEvaluationFlag = false;
  float NextResultTime = 0;
  int iNextResultLine = -1;
  bool bShowWinLines = true;
  int selectGame = 1;  // not read
  bool hasReset = false;

  // ================================================================ virtual operations, in slot order
  void Click(int index) override;
  void SetManager(DealingSystem* dealer) override;
  void HideAllCards() override;
  void HideHandIndicator() override;
  void HideCard(int index) override;
  // The face marks the card's place only: it is fully transparent (the reel shows the card).
  void SetCardSprite(int index, const Card& card) override;
  void ShowStandardEvaluation(HandResultType result) override;
  void SetCurrentBet(int line, int bet) override;
  using LineHandInterfaceBehaviour::SetCurrentBet;
  bool ToggleHold(int index, const Card& card) override;
  void ShowFinalEvaluation(HandResultType result, int line) override;
  using LineHandInterfaceBehaviour::ShowFinalEvaluation;
  virtual void OnPaytableSet(Paytable* paytable);
  virtual void OnFinalCardDealt(bool flag);
  virtual void UpdateSpin();

  // ================================================================ plain operations
  void ActivateBetLine(int line);
  void HideWinLines();
  void StopBetIndicatorFlashing(bool flag);
  void UpdateNesbro();
  void OnHideWinIndicators(bool flag);
  bool IsCenter() { return GetHandIndex() % 3 == 0; }
  bool WinMessageShown() const;

 protected:
  void Start() override;
  void Update() override;
  void Listen(bool add) override;

 private:
  void OnPeekDealBegin();
  void OnPeekDrawBegin();
  void OnFinalCardDrawn();
  void OnHandAnalyzeBegin(int index);
  void OnHandAnalyze(const HandMask& mask);
  void OnShowHandMask(const HandMask& mask);
  void OnShowHandHighlights();
  void SetNesbroPayBoxes(bool show);
  void ShowDealLabel(bool shown);
  void SetMarker(const std::vector<Engine::Ref<Engine::Image>>& markers, int line, bool bet);
  void SetBetLabel(const std::vector<Engine::Ref<Engine::Text>>& labels, int line, int bet);
  void FlashMarkers(const std::vector<Engine::Ref<Engine::Image>>& markers, int line);
  void StopMarkers(const std::vector<Engine::Ref<Engine::Image>>& markers);
  YorrelPayBox* PayBoxOf(int position) const;
  // One step of the one-at-a-time loop; nesbro shows the frames before the message, the single grid after.
  void ShowNextResult(bool framesFirst);
};

}  // namespace Poker::Yorrel
