/*
 * Shows one grid row's bets and wins. Start puts markers, labels, pay boxes and message into their
 * idle state, SetCurrentBet then updates one line at a time, and ShowFinalEvaluation fills a
 * winning line's pay box and queues an entry in FinalEvaluationList. The lists indexed by line may
 * be shorter than the number of lines, so each access is bounds-checked and a missing widget is
 * skipped.
 */
#include "poker/games/yorreldeluxe/YorrelDeluxeHandInterfaceBehaviour.h"

#include "engine/core/GameObject.h"
#include "poker/core/dealing/DealingSystem.h"
#include "poker/games/yorrel/YorrelCardHighlightBehaviour.h"
#include "poker/games/yorrel/YorrelDeluxeBetIndicatorFlash.h"
#include "poker/games/yorrel/YorrelLineManager.h"
#include "poker/games/yorrel/YorrelPayBox.h"

namespace Poker::YorrelDeluxe {

namespace {
using Yorrel::YorrelCardHighlightBehaviour;
using Yorrel::YorrelPayBox;

constexpr Engine::Color kGrey(0.5f, 0.5f, 0.5f, 1);

// Null covers both an index outside the list and an empty slot, so callers need a single test.
template <class T>
T* At(const std::vector<Engine::Ref<T>>& list, int index) {
  return index >= 0 && index < static_cast<int>(list.size()) ? list[static_cast<size_t>(index)].Get() : nullptr;
}
// Switches the whole game object, so other components on it go on or off too.
void SetShown(Engine::Component* component, bool shown) {
  if (component != nullptr) component->gameObject()->SetActive(shown);
}
}  // namespace

void YorrelDeluxeHandInterfaceBehaviour::Start() {
  StartBase();
  for (const Engine::Ref<Engine::Image>& marker : DiamondLeft) {
    if (Engine::Image* image = marker.Get()) image->color = kGrey;
  }
  for (const Engine::Ref<Engine::Text>& label : BetLabels) SetShown(label.Get(), false);
  if (GetHandIndex() == 0) {
    SetShown(DealWinLabelBackground.Get(), false);
    SetShown(DealHandIndicatorLabel.Get(), false);
  }
  for (const Engine::Ref<YorrelPayBox>& box : PayBoxes) {
    if (box) box->Hide(true);
  }
  SetShown(HandWinMessage.Get(), false);
}

// The base class handles the paytable first; markers without a flash component are passed over.
void YorrelDeluxeHandInterfaceBehaviour::OnPaytableSet(Paytable* paytable) {
  Yorrel::YorrelHandInterfaceBehaviour::OnPaytableSet(paytable);
  for (const Engine::Ref<Engine::Image>& marker : DiamondLeft) {
    auto* flash = marker ? marker->gameObject()->GetComponent<Yorrel::YorrelDeluxeBetIndicatorFlash>() : nullptr;
    if (flash != nullptr) flash->StopFlash();
  }
}

void YorrelDeluxeHandInterfaceBehaviour::SetCurrentBet(int line, int bet) {
  YorrelCardHighlightBehaviour* highlight = cardHighlight.Get();
  if (highlight != nullptr) highlight->isShowingHighlights = false;
  if (line == 0 && GetHandIndex() == 0 && highlight != nullptr) highlight->HideAll(true);
  if (line >= 0 && line < static_cast<int>(Bets.size())) Bets[static_cast<size_t>(line)] = bet;
  if (Engine::Image* marker = At(DiamondLeft, line)) marker->color = bet >= 1 ? Engine::Color::white() : kGrey;
  if (Engine::Text* label = At(BetLabels, line)) {
    // At bet 0 the old number stays in the text, but the label is hidden; the next bet of 1 or
    // more rewrites it before showing.
    if (bet >= 1) label->text = std::to_string(bet);
    SetShown(label, bet >= 1);
  }
  if (highlight == nullptr) return;
  if (bet >= 1) {
    highlight->ShowBetLine(line);
  } else {
    highlight->HideBetLine(line);
  }
}

void YorrelDeluxeHandInterfaceBehaviour::ShowFinalEvaluation(HandResultType result, int line) {
  if (line < 0 || line > kLastLine) return;
  const int pay = Manager != nullptr ? Manager->GetLineHandWin(GetHandIndex(), line) : 0;
  const std::string name = SetHandIndicatorLabel(result);
  const Engine::Color colour = line < static_cast<int>(LineColors.size()) ? LineColors[static_cast<size_t>(line)] : Engine::Color::white();
  Yorrel::HandWinDisplayData data;
  data.iLine = line;
  if (YorrelPayBox* box = At(PayBoxes, line)) {
    data.payBox = box;
    if (Engine::Text* label = box->PayLabel.Get()) label->text = std::to_string(pay);
    if (Engine::Text* label = box->HandLabel.Get()) label->text = name;
    // Looked up on the first win that needs it, then kept for later ones.
    if (!box->background) box->background = box->gameObject()->GetComponent<Engine::Image>();
    if (Engine::Image* back = box->background.Get()) back->color = colour;
    // Dark writing on the line's colour.
    for (Engine::Text* label : {box->HandLabel.Get(), box->PayLabel.Get()}) {
      if (label != nullptr) label->color = Engine::Color::FromBytes(20, 20, 30);
    }
  }
  // A name of "FLUSH" with a pay of 30 gives "FLUSH PAYS 30"; without a Manager the pay reads 0.
  data.WinningMessage = name + " PAYS " + std::to_string(pay);
  data.WinColor = colour;
  FinalEvaluationList.push_back(data);
  ActivateBetLine(line);
  if (Engine::Text* message = HandWinMessage.Get()) {
    // The message is shown blank here; its wording is held in the queued entry.
    message->text.clear();
    SetShown(message, true);
  }
}

}  // namespace Poker::YorrelDeluxe
