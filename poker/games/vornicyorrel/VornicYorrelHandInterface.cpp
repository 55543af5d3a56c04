/*
 * Shows a grid's middle row with its bets and line wins, and the outer rows with doors that slide
 * over their cards. For the middle row, ShowFinalEvaluation collects one record per winning line
 * and UpdateSpin then cycles through them, lighting pay box, flame, message and markers together.
 * For the outer rows, ReadyDoors records each door's closed and open places, Door moves between
 * them, and the game state decides when the previous cards show beneath. The dummy hand keeps
 * those previous cards, and the pay box ties its flames to its own visibility.
 */
#include "poker/games/vornicyorrel/VornicYorrelHandInterface.h"

#include <algorithm>
#include <string>

#include "engine/anim/Tweens.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "foundation/PublicMessenger.h"
#include "poker/core/bets/BettingSystem.h"
#include "poker/core/dealing/DealingSystem.h"
#include "poker/core/round/BusWiring.h"
#include "poker/core/round/GameState.h"
#include "poker/core/round/GameStateManagerBehaviour.h"
#include "poker/games/vornicyorrel/VornicYorrelLineHand.h"
#include "poker/games/vornicyorrel/VornicYorrelMultiplierManager.h"
#include "poker/games/yorrel/YorrelCardHighlightBehaviour.h"
#include "poker/games/yorrel/YorrelDeluxeBetIndicatorFlash.h"
#include "poker/games/yorrel/YorrelHandWinFlash.h"
#include "poker/games/yorrel/YorrelLineManager.h"

namespace Poker::VornicYorrel {

namespace {
using P = Common::Core::PublicMessengerMessageType;
using Yorrel::YorrelDeluxeBetIndicatorFlash;
constexpr Engine::Color kGrey{0.5f, 0.5f, 0.5f, 1};

// A negative or too large index gives null, as an empty reference does, so callers can pass a line
// without checking it first.
Engine::Image* At(const std::vector<Engine::Ref<Engine::Image>>& list, int i) {
  return i >= 0 && i < static_cast<int>(list.size()) ? list[static_cast<size_t>(i)].Get() : nullptr;
}
void Tint(const std::vector<Engine::Ref<Engine::Image>>& list, int i, Engine::Color color) {
  if (Engine::Image* image = At(list, i)) image->color = color;
}
bool BonusOn() {
  const BettingSystem* bets = BettingSystem::GetInstance();
  return bets != nullptr && bets->bBonusBetActive;
}
}  // namespace

// ---- the middle row ----------------------------------------------------------------------------------------------

void VornicYorrelHandInterface::Start() {
  // The base start runs first, so the colour and visibility set below are the ones that last.
  YorrelHandInterfaceBehaviour::Start();
  // The markers stay on the grid, grey until their line is bet.
  for (const auto* markers : {&DiamondLeft, &DiamondRight}) {
    for (const Engine::Ref<Engine::Image>& marker : *markers) {
      if (Engine::Image* image = marker.Get()) {
        image->color = kGrey;
        image->gameObject()->SetActive(true);
      }
    }
  }
}

std::string VornicYorrelHandInterface::SetHandIndicatorLabel(HandResultType result) {
  const int value = static_cast<int>(result);
  if (value > 48) return {};
  if (result == HandResultType::FiveOfAKind_3Thru5) return "5 3s, 4s, 5s";
  return YorrelHandInterfaceBehaviour::SetHandIndicatorLabel(result);
}

void VornicYorrelHandInterface::SetCurrentBet(int line, int bet) {
  Yorrel::YorrelCardHighlightBehaviour* highlight = cardHighlight.Get();
  if (highlight != nullptr) highlight->isShowingHighlights = false;
  const int index = GetHandIndex();
  if ((index == 0 || index == 3 || index == 6) && !hasReset) {
    hasReset = true;
    if (highlight != nullptr) highlight->HideAll(true);
  }
  if (line >= 0 && line < static_cast<int>(Bets.size())) Bets[static_cast<size_t>(line)] = bet;
  const Engine::Color color = bet < 1 ? kGrey : Engine::Color::white();
  Tint(DiamondLeft, line, color);
  Tint(DiamondRight, line, color);
  if (highlight == nullptr) return;
  if (bet < 1) {
    highlight->HideBetLine(line);
  } else {
    highlight->ShowBetLine(line);
  }
}

// Adds one winning line to the list that UpdateSpin cycles through, and lights it at once. Lines
// outside 0 to 8 are ignored.
void VornicYorrelHandInterface::ShowFinalEvaluation(HandResultType result, int line) {
  if (line < 0 || line > 8) return;
  auto* hand = gameObject()->GetComponent<VornicYorrelLineHand>();
  DealingSystem* dealer = DealingSystem::GetInstance();
  const int b = hand != nullptr ? hand->GetWinningsWithoutMultiplier(line) : 0;
  const int m = VornicYorrelMultiplierManager::GetCurrentMultiplier(line);
  // The final amount comes from the dealer and is not worked out here; without a dealer it is the
  // amount before the multiplier.
  const int w = dealer != nullptr ? dealer->GetLineHandWin(GetHandIndex(), line) : b;
  const bool multiplied = BonusOn() && m > 1;
  const std::string name = SetHandIndicatorLabel(result);
  // A base win of 10 at 3x with a dealer amount of 30 reads "10 X 3 = 30". With the bonus off, or
  // a multiplier of 1, only the final amount is written.
  const std::string pays = multiplied ? std::to_string(b) + " X " + std::to_string(m) + " = " + std::to_string(w)
                                      : std::to_string(w);
  Yorrel::HandWinDisplayData record;
  record.iLine = line;
  if (line < static_cast<int>(PayBoxes.size()) && PayBoxes[static_cast<size_t>(line)]) {
    Yorrel::YorrelPayBox* box = PayBoxes[static_cast<size_t>(line)].Get();
    record.payBox = box;
    if (box->PayLabel) box->PayLabel->text = pays;
    // Set for each win, also to false, because the box reads it whenever it is shown again; a flag
    // left from an earlier win would light the flames.
    if (auto* flaming = dynamic_cast<VornicYorrelPayBox*>(box)) flaming->showFlame = multiplied;
    if (box->HandLabel) box->HandLabel->text = name;
  }
  record.WinningMessage = name + " PAYS " + pays;
  if (line < static_cast<int>(LineColors.size())) record.WinColor = LineColors[static_cast<size_t>(line)];
  FinalEvaluationList.push_back(record);
  // One past the newest record, so the first step of UpdateSpin has nothing to hide and moves to
  // the last record. With three wins the order is 2, 1, 0, then 2 again.
  iNextResultLine = static_cast<int>(FinalEvaluationList.size());
  ActivateBetLine(line);
  VornicYorrelMultiplierManager::ShowFlame(line, true);
  // The message is switched on but blank; UpdateSpin writes the text when a record's turn comes.
  if (Engine::Text* message = HandWinMessage.Get()) {
    message->text.clear();
    message->gameObject()->SetActive(true);
  }
}

void VornicYorrelHandInterface::UpdateSpin() {
  const float now = Engine::Time::time();
  if (now < NextResultTime) return;
  Yorrel::YorrelCardHighlightBehaviour* highlight = cardHighlight.Get();
  // The first pass only clears the lines and flames that were all lit during evaluation. It leaves
  // NextResultTime alone, so the cycle starts on the next call.
  if (bShowWinLines) {
    bShowWinLines = false;
    if (highlight != nullptr) {
      for (const Engine::Ref<Yorrel::YorrelLineManager>& manager : highlight->lineManagers) {
        if (manager) manager->HideBetLine();
      }
    }
    for (int line = 0; line < 9; ++line) VornicYorrelMultiplierManager::ShowFlame(line, false);
    return;
  }
  const int count = static_cast<int>(FinalEvaluationList.size());
  if (count == 0) return;
  // The old record is hidden before the new one is shown. With a single win both are the same
  // record, and the other order would leave it hidden.
  if (iNextResultLine >= 0 && iNextResultLine < count) {
    const Yorrel::HandWinDisplayData& shown = FinalEvaluationList[static_cast<size_t>(iNextResultLine)];
    if (Yorrel::YorrelPayBox* box = shown.payBox.Get()) box->Hide(true);
    VornicYorrelMultiplierManager::ShowFlame(shown.iLine, false);
  }
  // Backward: the last line added first.
  iNextResultLine = iNextResultLine <= 0 ? count - 1 : iNextResultLine - 1;
  const Yorrel::HandWinDisplayData& record = FinalEvaluationList[static_cast<size_t>(iNextResultLine)];
  if (Yorrel::YorrelPayBox* box = record.payBox.Get()) box->Hide(false);
  VornicYorrelMultiplierManager::ShowFlame(record.iLine, true);
  if (Engine::Text* message = HandWinMessage.Get()) {
    message->color = record.WinColor;
    message->text = record.WinningMessage;
    if (auto* flash = message->gameObject()->GetComponent<Yorrel::YorrelHandWinFlash>()) flash->StartFlash();
  }
  StopBetIndicatorFlashing(true);
  for (const auto* markers : {&DiamondLeft, &DiamondRight}) {
    if (Engine::Image* marker = At(*markers, record.iLine)) {
      if (auto* flash = marker->gameObject()->GetComponent<YorrelDeluxeBetIndicatorFlash>()) flash->StartFlash();
    }
  }
  if (highlight != nullptr) highlight->ShowLast();
  // Counted from now and not from the missed time, so a long gap does not make the results race to
  // catch up.
  NextResultTime = now + DelayBetweenResults;
}

// ---- the outer rows ------------------------------------------------------------------------------------------------

void VornicYorrelAnimateHandInterface::Start() {
  YorrelHandInterfaceBehaviour::Start();
  ReadyDoors();
}

// Runs once, while the doors are at rest. Door and HideAllCards call it too, in case they run
// before Start; a second run during a slide would record a halfway place as the closed one.
void VornicYorrelAnimateHandInterface::ReadyDoors() {
  if (doorsReady_) return;
  doorsReady_ = true;
  backImages.clear();
  localBackPosition.clear();
  localMoveToPosition.clear();
  for (const Engine::Ref<Engine::Button>& button : cardButtons) {
    Engine::GameObject* object = button ? button->gameObject() : nullptr;
    auto* image = object != nullptr ? object->GetComponent<Engine::Image>() : nullptr;
    if (image != nullptr) {
      image->type = Engine::Image::Type::Filled;
      image->fillMethod = Engine::Image::FillMethod::Vertical;
      image->fillOrigin = moveUp ? 0 : 1;
    }
    // A missing button or image still gets its entries, so one index serves the buttons, images,
    // positions and flags alike.
    backImages.emplace_back(image);
    const Engine::Vector3 closed = object != nullptr ? object->transform.localPosition : Engine::Vector3{};
    const float height = object != nullptr ? Engine::RectTransform::On(*object).sizeDelta.y : 0;
    localBackPosition.push_back(closed);
    // The open place is the door's own height away: closed at y 100 with a height of 40, it opens
    // to 140 going up or 60 going down.
    localMoveToPosition.push_back(closed + Engine::Vector3{0, moveUp ? height : -height, 0});
  }
  animating.assign(cardButtons.size(), false);
}

void VornicYorrelAnimateHandInterface::Listen(bool add) {
  YorrelHandInterfaceBehaviour::Listen(add);
  WirePublic<P::GameStateBegins>(add, {this, [this](GameState* const& state) {
    if (state != nullptr) OnGameStateChanges(state->GetState());
  }});
  WirePublic<P::SpinTurboSet>(add, {this, [this](const bool& on) { OnTurboSet(on); }});
}

bool VornicYorrelAnimateHandInterface::IsAnimating(int card) const {
  return card >= 0 && card < static_cast<int>(animating.size()) && animating[static_cast<size_t>(card)];
}

// Moves one card's door. Running tweens are stopped first, so that an opening and a closing never
// pull on the same door.
void VornicYorrelAnimateHandInterface::Door(int card, bool closing) {
  ReadyDoors();
  if (card < 0 || card >= static_cast<int>(cardButtons.size()) || !cardButtons[static_cast<size_t>(card)]) return;
  Engine::GameObject* door = cardButtons[static_cast<size_t>(card)]->gameObject();
  Engine::Image* image = backImages[static_cast<size_t>(card)].Get();
  Engine::Image* under = At(underCard, card);
  const auto slot = static_cast<size_t>(card);
  Engine::Tweens::Kill(door);
  if (image != nullptr) Engine::Tweens::Kill(image);
  // Turbo sets the end state directly; no completion follows, so the flag is cleared here.
  if (turboMode) {
    if (closing) {
      if (image != nullptr) image->fillAmount = 1;
      door->transform.localPosition = localBackPosition[slot];
      door->SetActive(true);
    } else {
      door->SetActive(false);
      if (under != nullptr) under->gameObject()->SetActive(false);
    }
    animating[slot] = false;
    return;
  }
  // A door that is active and not moving is already closed, and sliding it in again would flash
  // the card beneath.
  if (closing && door->activeSelf() && !animating[slot]) return;
  // While the game waits for the draw the card beneath goes off before the door opens; in other
  // states it stays until the slide is over.
  if (!closing && GameStateManagerBehaviour::GetState() == GameStateType::WaitingForDraw && under != nullptr) {
    under->gameObject()->SetActive(false);
  }
  animating[slot] = true;
  // Closing starts from the fully open place with nothing filled, even if the door was halfway;
  // opening starts from wherever the door stands.
  if (closing) {
    door->transform.localPosition = localMoveToPosition[slot];
    if (image != nullptr) image->fillAmount = 0;
    door->SetActive(true);
  }
  Engine::Tweens::LocalMove(door, closing ? localBackPosition[slot] : localMoveToPosition[slot], kDoorSeconds);
  if (image == nullptr) {
    animating[slot] = false;
    return;
  }
  // Slide and fill take the same time, so the end of the fill stands for both. Only an opened door
  // is switched off; a closed one has to stay and cover its card.
  Engine::Tweens::FillAmount(image, closing ? 1.0f : 0.0f, kDoorSeconds).OnComplete([this, slot, closing, door, under] {
    if (!closing) {
      door->SetActive(false);
      if (under != nullptr) under->gameObject()->SetActive(false);
    }
    if (slot < animating.size()) animating[slot] = false;
  });
}

void VornicYorrelAnimateHandInterface::ShowCardButton(int card) { Door(card, true); }
void VornicYorrelAnimateHandInterface::HideCardButton(int card) { Door(card, false); }

// Shuts the doors in one step, turbo or not. The face goes off before the button is checked, so a
// card without a button is hidden as well. The dummy hands get the same call.
void VornicYorrelAnimateHandInterface::HideAllCards() {
  ReadyDoors();
  for (size_t card = 0; card < cardButtons.size(); ++card) {
    if (Engine::Image* face = card < cardSprites.size() ? cardSprites[card].Get() : nullptr) face->gameObject()->SetActive(false);
    if (!cardButtons[card]) continue;
    Engine::GameObject* door = cardButtons[card]->gameObject();
    Engine::Tweens::Kill(door);
    if (Engine::Image* image = backImages[card].Get()) image->fillAmount = 1;
    door->transform.localPosition = localBackPosition[card];
    door->SetActive(true);
    animating[card] = false;
  }
  for (const Engine::Ref<HandInterfaceBehaviour>& dummy : DummyHands) {
    if (HandInterfaceBehaviour* view = dummy.Get()) view->HideAllCards();
  }
}

void VornicYorrelAnimateHandInterface::OnGameStateChanges(GameStateType state) {
  // A view with no pictures beneath its doors takes no part in this.
  if (underCard.empty()) return;
  if (state == GameStateType::Dealing) {
    auto* hand = gameObject()->GetComponent<VornicYorrelDummyHand>();
    DealingSystem* dealer = DealingSystem::GetInstance();
    for (size_t card = 0; card < underCard.size(); ++card) {
      Engine::Image* under = underCard[card].Get();
      if (under == nullptr) continue;
      // Only five previous cards are kept. Where one is missing, the picture keeps its present
      // sprite but is still switched on, so the doors close over something.
      const std::optional<Card>& old = hand != nullptr && card < 5 ? hand->GetOldCards()[card] : std::nullopt;
      if (old && dealer != nullptr) {
        if (Engine::GameObject* front = dealer->GetFrontSprite(*old, GetHandIndex())) {
          if (auto* face = front->GetComponent<Engine::Image>()) under->sprite = face->sprite;
        }
      }
      under->gameObject()->SetActive(true);
    }
  } else if (state == GameStateType::Drawing) {
    for (const Engine::Ref<Engine::Image>& under : underCard) {
      if (Engine::Image* image = under.Get()) image->gameObject()->SetActive(false);
    }
  }
}

// ---- the outer rows' hands and the pay boxes -------------------------------------------------------------------------

void VornicYorrelDummyHand::ReplaceAllCardsAndShuffle() {
  if (!CardsInitialized) {
    Engine::Log::Info("Cards are null");
    return;
  }
  // Saved before the base call, which replaces the cards. An empty slot leaves the older saved
  // card in place, so the view still has one to show.
  for (int slot = 0; slot < 5; ++slot) {
    if (Cards[static_cast<size_t>(slot)]) oldCards[static_cast<size_t>(slot)] = Cards[static_cast<size_t>(slot)];
  }
  DummyHand::ReplaceAllCardsAndShuffle();
}

void VornicYorrelPayBox::Awake() {
  YorrelPayBox::Awake();
  if (Engine::GameObject* f = flames.Get()) f->SetActive(false);
}

void VornicYorrelPayBox::Hide(bool hide) {
  YorrelPayBox::Hide(hide);
  // Hiding puts the flames out in each case, but showing lights them only for a multiplied win. A
  // plain win leaves them as they are, off since Awake or the last hide.
  if (Engine::GameObject* f = flames.Get(); f != nullptr && (hide || showFlame)) f->SetActive(!hide);
}

}  // namespace Poker::VornicYorrel
