/*
 * Takes a several-card keno round from the paid draw through curtain, free draws and closing
 * payout. The states at the end start draws and roll-ups, while the game object answers events
 * from the draw animation and the curtain and picks the next state. Most branches hang on
 * isBonusRound, which SetBonusRound raises when the Bonus state begins and drops when the closing
 * curtain ends. StartBonusDraws paces the free draws and waits after each until the
 * CollectWinnings state ends and sets continueBonusDraws. The paid win stays in preBonusWinnings
 * and the free wins gather in bonusWinnings, so both must survive every Pick state in between.
 */
#include "keno/games/yendrickisamire/YendrickIsamireKeno.h"

#include <algorithm>

#include "engine/core/Statics.h"
#include "keno/core/KenoBettingSystem.h"
#include "keno/core/KenoGameStateManager.h"
#include "keno/core/ServerConnectionKenoGameState.h"
#include "keno/display/KenoBoard.h"
#include "keno/games/yendrick/YendrickKenoBettingSystem.h"
#include "keno/games/yendrick/YendrickKenoCardValue.h"
#include "keno/games/yendrick/YendrickKenoPlayBar.h"
#include "keno/games/yendrickisamire/YendrickIsamireKenoViews.h"

// Index: the game (the paid round, the bonus, the free draws); the cards; the draw; the curtain; the machine.

namespace Keno::YendrickIsamire {

using Isamire::IsamireKenoBonusAnimation;

YendrickIsamireKenoDrawAnimation::DrawAction YendrickIsamireKenoDrawAnimation::OnDrawComplete;

namespace {

// The event is a static member, so its handlers could outlast the game that added them; this gives
// the engine's registry a way to empty it. The bool is there only to make the registration run at
// start-up.
const bool registered = Engine::Statics::Register([] { YendrickIsamireKenoDrawAnimation::OnDrawComplete.Clear(); });

// Seconds; waited before each free draw but the first, and once more before the closing curtain.
constexpr float kBetweenFreeDraws = 3;

void ToState(GameState state) {
  if (KenoGameStateManager* manager = KenoGameStateManager::Instance()) manager->SetState(state);
}

// True from the start of the Bonus state until the closing curtain has ended, so both curtains
// count as free draws too. False when the running game is of another class.
bool InFreeDraws() {
  const YendrickIsamireKenoGame* game = YendrickIsamireKenoGame::GetInstance();
  return game != nullptr && game->isBonusRound;
}

// Gives 0 without a game, which matches no recorded position in ShowPreBonusCard, since positions
// there start at 1.
int DrawnNumbers() {
  const KenoGame* game = KenoGame::Instance();
  return game != nullptr ? game->numDrawnNumbers : 0;
}

// Null for a card of another class, so callers test the result before use.
YendrickIsamireKenoCard* IsamireCard(const Engine::Ref<Yendrick::YendrickKenoCard>& card) {
  return dynamic_cast<YendrickIsamireKenoCard*>(card.Get());
}

}  // namespace

// ---------------------------------------------------------------- the game

YendrickIsamireKenoGame* YendrickIsamireKenoGame::GetInstance() {
  return dynamic_cast<YendrickIsamireKenoGame*>(KenoGame::Instance());
}

void YendrickIsamireKenoGame::Start() {
  YendrickKenoGame::Start();
  preBonusWinnings = bonusWinnings = 0;
  // Copies the count, so numberBonusRounds must already be set when Start runs.
  bonusRoundsRemaining = numberBonusRounds;
}

void YendrickIsamireKenoGame::OnEnable() {
  // The base's subscriptions stay; this game's own draw animation never raises the engine's end of draw, so the
  // end of a draw comes only through OnDrawComplete.
  YendrickKenoGame::OnEnable();
  // The handles are kept because OnDisable needs them to take exactly these handlers off again;
  // each lambda holds a bare this and must not stay subscribed after the game is disabled.
  drawComplete_ = YendrickIsamireKenoDrawAnimation::OnDrawComplete.Add([this](YendrickIsamireKenoBoardValue* cell) { OnDrawComplete(cell); });
  firstEnded_ = IsamireKenoBonusAnimation::OnFirstAnimationEnded.Add([this] { OnFirstAnimationEnded(); });
  finalEnded_ = IsamireKenoBonusAnimation::OnFinalAnimationEnded.Add([this] { OnFinalAnimationEnded(); });
  betChanged_ = KenoBettingSystem::OnBetChanged.Add([this](int bet) { OnBetChanged(bet); });
}

void YendrickIsamireKenoGame::OnDisable() {
  YendrickIsamireKenoDrawAnimation::OnDrawComplete.Remove(drawComplete_);
  IsamireKenoBonusAnimation::OnFirstAnimationEnded.Remove(firstEnded_);
  IsamireKenoBonusAnimation::OnFinalAnimationEnded.Remove(finalEnded_);
  KenoBettingSystem::OnBetChanged.Remove(betChanged_);
  YendrickKenoGame::OnDisable();
}

void YendrickIsamireKenoGame::StartDraw() {
  // The flag is read before the draw and the multiplier set after it, so the value set here is the
  // one that stands when the cards are paid. The call names KenoGame directly and so passes over
  // the several-card class.
  const bool bonus = isBonusRound;
  KenoGame::StartDraw();
  SetMultiplier(bonus ? kFreeDrawMultiplier : 1.0f);
}

// Runs when a Pick state ends, thus before free draws as well as paid ones. The multiplier, the
// drawn marks and the shown balls are reset each time.
void YendrickIsamireKenoGame::ClearLastGame() {
  SetMultiplier(1);
  if (Yendrick::YendrickKenoCardManager* cards = Yendrick::YendrickKenoCardManager::Instance()) cards->EraseAllDrawn();
  if (KenoDrawAnimation* animation = KenoDrawAnimation::Instance()) animation->ClearChosenInstances();
  // In a bonus the sums must stay: a paid win of 40 would otherwise be zeroed before the first
  // free draw and be missing from the closing total. Just after a bonus the win also stays on the
  // meters.
  if (isBonusRound || wasJustBonusRound) return;
  if (KenoPlayBar* playBar = KenoPlayBar::Instance()) {
    playBar->HideWin();
    playBar->HideGameOver();
  }
  preBonusWinnings = bonusWinnings = 0;
}

void YendrickIsamireKenoGame::OnStartPressed() {
  YendrickKenoGame::OnStartPressed();
  if (KenoPlayBar* playBar = KenoPlayBar::Instance()) playBar->HideWin();
  // Dropped after the base has handled the press, so a ClearLastGame that runs inside that call
  // still finds the flag set.
  wasJustBonusRound = false;
}

void YendrickIsamireKenoGame::OnBetChanged(int bet) {
  (void)bet;
  if (KenoPlayBar* playBar = KenoPlayBar::Instance()) playBar->HideWin();
  // A new bet ends the after-bonus display just as a press of start does.
  wasJustBonusRound = false;
}

void YendrickIsamireKenoGame::OnRollupComplete() {
  // A free draw's roll-up only leads back to Pick, with nothing reported. The closing roll-up
  // takes the other branch, because OnFinalAnimationEnded has dropped isBonusRound before starting
  // it.
  if (isBonusRound) {
    ToState(GameState::Pick);
  } else if (KenoGameStateManager* manager = KenoGameStateManager::Instance()) {
    manager->FinishCollectWinningsGameState();
  }
}

void YendrickIsamireKenoGame::OnDrawComplete(YendrickIsamireKenoBoardValue* finalBoardValue) {
  if (isBonusRound) {
    // Counted down before the state changes, because StartBonusDraws tests this number as soon as
    // the CollectWinnings state has ended. With 12 rounds the first free draw leaves 11, and the
    // bar is told 1 played and 11 left.
    bonusRoundsRemaining = std::clamp(bonusRoundsRemaining - 1, 0, numberBonusRounds);
    if (YendrickIsamireKenoPlayBar* playBar = YendrickIsamireKenoPlayBar::GetIsamireInstance()) {
      playBar->UpdateRoundCount(numberBonusRounds - bonusRoundsRemaining, bonusRoundsRemaining);
    }
    ToState(GameState::CollectWinnings);
    return;
  }
  finalDrawnValue = finalBoardValue;
  // 0 stands for no last ball; card numbers start at 1, so no card can then trigger.
  const int last = finalBoardValue != nullptr ? finalBoardValue->number : 0;
  bool anyCard = false;
  if (const YendrickIsamireKenoCardManager* cards = YendrickIsamireKenoCardManager::GetInstance()) {
    for (const auto& c : cards->availableCards) {
      YendrickIsamireKenoCard* card = IsamireCard(c);
      if (card == nullptr) continue;
      const std::vector<int> marked = card->MarkedNumbers();
      // Both conditions are needed. If the last ball is 17 and two cards marked it, one paying 5
      // credits and one paying 0, only the first plays on. The loop has no early exit, so several
      // cards can qualify and each card's flag from an earlier round is overwritten.
      card->playInBonus = std::find(marked.begin(), marked.end(), last) != marked.end() && card->GetPayout() > 0;
      anyCard = anyCard || card->playInBonus;
    }
    // The paid win of all cards, triggering or not. It is taken now because the free draws will
    // change what GetPayout returns.
    preBonusWinnings = cards->GetAvailableWinnings();
  }
  if (anyCard) Isamire::IsamireKenoAudio::HitFinal();
  ToState(anyCard ? GameState::Bonus : GameState::CollectWinnings);
  // Done for every paid round, whether or not a bonus follows.
  if (YendrickIsamireKenoBoard* board = YendrickIsamireKenoBoard::GetIsamireInstance()) board->SpawnScarab(finalBoardValue);
}

void YendrickIsamireKenoGame::SetBonusRound(bool on) {
  // Only leaving the bonus resets the multiplier here; on the way in, StartDraw sets it for each
  // free draw.
  if (!on) SetMultiplier(1);
  if (Yendrick::YendrickKenoCardManager* cards = Yendrick::YendrickKenoCardManager::Instance()) cards->EnableAllButtons(!on);
  isBonusRound = on;
  // Told last, when isBonusRound already has its new value.
  if (KenoGameStateManager* manager = KenoGameStateManager::Instance()) manager->PlayBonusRound(on);
}

void YendrickIsamireKenoGame::IncrementBonusWinnings(int amount) { bonusWinnings += amount; }

void YendrickIsamireKenoGame::OnFirstAnimationEnded() {
  const YendrickIsamireKenoCardManager* cards = YendrickIsamireKenoCardManager::GetInstance();
  const Yendrick::YendrickKenoBettingSystem* betting = Yendrick::YendrickKenoBettingSystem::GetInstance();
  if (Yendrick::YendrickKenoPaytableBoardManager* rows = Yendrick::YendrickKenoPaytableBoardManager::Instance()) {
    for (int i = 0; cards != nullptr && i < cards->CardCount(); ++i) {
      // Each row keeps its card's bet while the other figures go to zero, so the paid round's
      // result does not stand beside the free draws.
      rows->RefreshField(i, betting != nullptr ? betting->GetBetAtIndex(i) : 0, 0, 0, 0);
    }
  }
  if (YendrickIsamireKenoCardManager* manager = YendrickIsamireKenoCardManager::GetInstance()) manager->SwitchBoard(0);
  if (Yendrick::YendrickKenoBoard* board = Yendrick::YendrickKenoBoard::GetInstance()) board->Refresh();
  // isBonusRound is already up, so the Pick state returns before it zeroes the sums, and
  // preBonusWinnings is still there for the bar below.
  ToState(GameState::Pick);
  if (YendrickIsamireKenoPlayBar* playBar = YendrickIsamireKenoPlayBar::GetIsamireInstance()) {
    playBar->SetWin(preBonusWinnings);
    playBar->SetBonusWin(0);
  }
  StartRoutine(StartBonusDraws());
}

Engine::Routine YendrickIsamireKenoGame::StartBonusDraws() {
  // With 3 rounds the waits are 0, 3 and 3 seconds, then 3 more before the curtain. With none the
  // loop is skipped and the curtain closes after 3 seconds.
  while (bonusRoundsRemaining >= 1) {
    // Lowered before the Draw state is entered; lowered later, it could wipe out the signal of a
    // draw already collected, and the wait below would never end.
    continueBonusDraws = false;
    co_await Engine::Seconds(bonusRoundsRemaining == numberBonusRounds ? 0.0f : kBetweenFreeDraws);
    ToState(GameState::Draw);
    co_await Engine::Until([this] { return continueBonusDraws; });
  }
  co_await Engine::Seconds(kBetweenFreeDraws);
  // The round still counts as a bonus here; the flag falls only when the curtain reports its end
  // to OnFinalAnimationEnded.
  if (IsamireKenoBonusAnimation* curtain = IsamireKenoBonusAnimation::Instance()) curtain->PlayBonusAnimation();
}

void YendrickIsamireKenoGame::OnFinalAnimationEnded() {
  // Must come first: with the flag down, ValueDrawn marks balls on every card again, not just on
  // those that played the free draws, so the paid round can be shown in full.
  SetBonusRound(false);
  if (YendrickIsamireKenoBoard* board = YendrickIsamireKenoBoard::GetIsamireInstance()) board->ShowPreBonusBoard();
  YendrickIsamireKenoPlayBar* playBar = YendrickIsamireKenoPlayBar::GetIsamireInstance();
  if (playBar != nullptr) playBar->DisablePlayBarButtons();
  if (YendrickIsamireKenoPaytableBoard* column = YendrickIsamireKenoPaytableBoard::GetIsamireInstance()) {
    column->ShowPreBonusWinnings();
    column->ShowBonusLabel(true, bonusWinnings);
  }
  // A paid win of 40 and free wins of 150 are rolled up as 190 in one go.
  const int total = preBonusWinnings + bonusWinnings;
  // The roll-up ends later, so finish holds the game through a Ref it can test instead of a bare
  // this.
  const Engine::Ref<YendrickIsamireKenoGame> self(this);
  const auto finish = [self] {
    if (!self) return;
    if (const YendrickIsamireKenoCardManager* cards = YendrickIsamireKenoCardManager::GetInstance()) {
      for (const auto& c : cards->availableCards) {
        if (YendrickIsamireKenoCard* card = IsamireCard(c)) card->playInBonus = false;
      }
    }
    if (Yendrick::YendrickKenoBoard* board = Yendrick::YendrickKenoBoard::GetInstance()) board->Refresh();
    if (KenoPlayBar* bar = KenoPlayBar::Instance()) bar->EnablePlayBarButtons();
    // Makes the next ClearLastGame leave the meters alone until start is pressed or a bet changes.
    self->wasJustBonusRound = true;
    // Refilled for the next bonus; StartBonusDraws also knows the first free draw by this count
    // being full.
    self->bonusRoundsRemaining = self->numberBonusRounds;
  };
  if (playBar == nullptr) {
    // Without the bar nothing would roll up: pay and report the round at once.
    if (KenoGameStateManager* manager = KenoGameStateManager::Instance()) manager->AddCredits(total);
    finish();
    OnRollupComplete();
    return;
  }
  playBar->RollupCredits(total);
  playBar->Rollup(0, total, finish);
}

// ---------------------------------------------------------------- the cards

void YendrickIsamireKenoCard::ClearDrawn() {
  YendrickKenoCard::ClearDrawn();
  if (scarabObject) Engine::Destroy(scarabObject);
  scarabObject = {};
}

void YendrickIsamireKenoCard::ValueDrawn(int number) {
  // In free draws a ball is passed to the base only on a triggering card. On the others the hit is
  // not counted and the card's pay row is hidden instead.
  if (!InFreeDraws() || playInBonus) {
    YendrickKenoCard::ValueDrawn(number);
    return;
  }
  if (auto* rows = dynamic_cast<YendrickIsamireKenoPaytableBoardManager*>(Yendrick::YendrickKenoPaytableBoardManager::Instance())) {
    rows->ShowField(cardIndex, false);
  }
}

void YendrickIsamireKenoCard::SpawnScarab(int number) {
  const YendrickIsamireKenoBoard* board = YendrickIsamireKenoBoard::GetIsamireInstance();
  Yendrick::YendrickKenoCardValue* value = ValueOf(number);
  // Checked before the old scarab is destroyed, so a call that cannot place a new one leaves the
  // old one where it is.
  if (board == nullptr || !board->scarabTemplate.build || value == nullptr) return;
  if (scarabObject) Engine::Destroy(scarabObject);
  scarabObject = Engine::Instantiate(board->scarabTemplate, value->gameObject());
}

void YendrickIsamireKenoCard::ShowPreBonusCard(const std::vector<int>& pre) {
  for (size_t i = 0; i < pre.size(); ++i) {
    if (pre[i] <= 0) continue;
    // Index i stands for number i + 1. With 20 balls drawn, pre[16] == 20 means that 17 came last:
    // it is marked and gets the scarab. Balls are replayed in order of number, not of drawing.
    const int number = static_cast<int>(i) + 1;
    ValueDrawn(number);
    if (pre[i] == DrawnNumbers()) SpawnScarab(number);
  }
}

YendrickIsamireKenoCardManager* YendrickIsamireKenoCardManager::GetInstance() {
  return dynamic_cast<YendrickIsamireKenoCardManager*>(Instance());
}

int YendrickIsamireKenoCardManager::GetAvailableWinnings() const {
  int winnings = 0;
  // An empty slot counts as 0.
  for (const auto& card : availableCards) winnings += card ? card->GetPayout() : 0;
  return winnings;
}

void YendrickIsamireKenoCardManager::SwitchBoard(int view) { ShowThemedOverview(view, overviewSpriteSingle, overviewSpriteQuad); }

// View 1 goes to 0, and whatever else is up goes to 1.
void YendrickIsamireKenoCardManager::CallSwitchBoard() { SwitchBoard(boardIndex == 1 ? 0 : 1); }

void YendrickIsamireKenoCardManager::Start() { SwitchBoard(0); }

// ---------------------------------------------------------------- the draw

Engine::Routine YendrickIsamireKenoDrawAnimation::DrawChosenLoop() {
  co_await Engine::Seconds(delayBetweenDrawAnimationAndChosenRelease);
  const KenoGame* game = KenoGame::Instance();
  // A copy, so the loop keeps its own list across the waits. Without a game or a draw it is empty,
  // and the event below is still raised, with null.
  const std::vector<int> chosen = game != nullptr && game->CurrentChosen() ? game->CurrentChosen()->chosen : std::vector<int>{};
  YendrickIsamireKenoBoardValue* last = nullptr;
  // Runs from the end of the list to its start, so the ball at index 0 is shown last and is the
  // one that can open the bonus.
  for (int position = static_cast<int>(chosen.size()) - 1; position >= 0; --position) {
    co_await Engine::Seconds(KenoGameStateManager::GetGameSpeed());
    const int number = chosen[static_cast<size_t>(position)];
    DrawChosen(position, number);
    const Yendrick::YendrickKenoBoard* board = Yendrick::YendrickKenoBoard::GetInstance();
    last = board != nullptr ? dynamic_cast<YendrickIsamireKenoBoardValue*>(board->GetBoardValue(number)) : nullptr;
  }
  if (drawAnimator) drawAnimator->SetBool("doPlay", false);
  // Handlers run while isDrawing_ is still true; it falls only after they return.
  OnDrawComplete.Raise(last);
  isDrawing_ = false;
}

// ---------------------------------------------------------------- the curtain

int YendrickIsamireKenoBonusAnimation::BonusWin() const {
  const YendrickIsamireKenoGame* game = YendrickIsamireKenoGame::GetInstance();
  return game != nullptr ? game->bonusWinnings : 0;
}

// ---------------------------------------------------------------- the machine

void PickYendrickIsamireKenoGameState::OnStateBegins() {
  PickKenoGameState::OnStateBegins();
  if (KenoBoard* board = KenoBoard::instance()) {
    if (const KenoGame* game = KenoGame::Instance()) board->numPicked = game->maximumPicks;
  }
  YendrickIsamireKenoGame* game = YendrickIsamireKenoGame::GetInstance();
  // Pick is only passed through in free draws, so the buttons stay off and the sums are kept. In a
  // paid game both sums start again from zero.
  if (game == nullptr || game->isBonusRound) return;
  if (Yendrick::YendrickKenoCardManager* cards = Yendrick::YendrickKenoCardManager::Instance()) cards->EnableAllButtons(true);
  game->preBonusWinnings = game->bonusWinnings = 0;
}

void PickYendrickIsamireKenoGameState::OnStateEnds() {
  if (KenoPlayBar* playBar = KenoPlayBar::Instance()) playBar->DisablePlayBarButtons();
  if (KenoBoard* board = KenoBoard::instance()) board->DisablePicking();
  // Works once: the flag is lowered here, so the next exit from Pick clears the boards as usual.
  if (IsamireKenoBonusAnimation::hasBonusJustEnded) {
    // The closing curtain's round stays on the boards through its report.
    IsamireKenoBonusAnimation::hasBonusJustEnded = false;
    return;
  }
  if (KenoGame* game = KenoGame::Instance()) game->ClearLastGame();
}

void DrawYendrickIsamireKenoGameState::OnStateBegins() {
  // A free draw takes no bet. A paid one does, and also removes the bonus label left by an earlier
  // bonus.
  if (!InFreeDraws()) {
    if (KenoGameStateManager* manager = KenoGameStateManager::Instance()) manager->CollectBet();
    if (YendrickIsamireKenoPaytableBoard* column = YendrickIsamireKenoPaytableBoard::GetIsamireInstance()) {
      column->ShowBonusLabel(false, 0);
    }
  }
  // The draw has to exist before the animation begins, because DrawChosenLoop reads its balls from
  // CurrentChosen.
  if (KenoGame* game = KenoGame::Instance()) game->StartDraw();
  if (KenoDrawAnimation* animation = KenoDrawAnimation::Instance()) animation->BeginAnimation();
}

void CollectWinsYendrickIsamireKenoGameState::OnStateBegins() {
  YendrickIsamireKenoGame* game = YendrickIsamireKenoGame::GetInstance();
  if (game == nullptr || !game->isBonusRound) {
    CollectWinsYendrickKenoGameState::OnStateBegins();
    return;
  }
  const YendrickIsamireKenoCardManager* cards = YendrickIsamireKenoCardManager::GetInstance();
  const int win = cards != nullptr ? cards->GetAvailableWinnings() : 0;
  YendrickIsamireKenoPlayBar* playBar = YendrickIsamireKenoPlayBar::GetIsamireInstance();
  if (win < 1 || playBar == nullptr) {
    // Without a bar to count it up on, a win still joins the bonus total.
    if (win > 0) game->IncrementBonusWinnings(win);
    // Leaving at once still runs OnStateEnds, which releases the next free draw.
    ToState(GameState::Pick);
    return;
  }
  // The roll-up gets the total from before this win: with 30 gathered and a win of 12 it is given
  // 30 and 12, and the total then becomes 42. Adding first would start the count at 42.
  playBar->Rollup(game->bonusWinnings, win, nullptr);
  game->IncrementBonusWinnings(win);
}

void CollectWinsYendrickIsamireKenoGameState::OnStateEnds() {
  CollectWinsYendrickKenoGameState::OnStateEnds();
  if (YendrickIsamireKenoGame* game = YendrickIsamireKenoGame::GetInstance(); game != nullptr && game->isBonusRound) {
    // The signal StartBonusDraws waits for; without it no further free draw would start.
    game->continueBonusDraws = true;
  }
}

void BonusYendrickIsamireKenoGameState::OnStateBegins() {
  if (IsamireKenoBonusAnimation* curtain = IsamireKenoBonusAnimation::Instance()) curtain->PlayBonusAnimation();
  // From here on InFreeDraws is true, so the opening curtain already counts as part of the bonus.
  if (YendrickIsamireKenoGame* game = YendrickIsamireKenoGame::GetInstance()) game->SetBonusRound(true);
}

void YendrickIsamireKenoGameStateManager::SetState(GameState state) {
  // Asking for the state already in force does nothing, so its begin and end steps do not run
  // twice.
  if (state == GetState()) return;
  YendrickKenoGameStateManager::SetState(state);
}

std::shared_ptr<KenoGameState> YendrickIsamireKenoGameStateManager::MakeState(GameState state) {
  switch (state) {
    case GameState::Pick: return std::make_shared<PickYendrickIsamireKenoGameState>();
    case GameState::Draw: return std::make_shared<DrawYendrickIsamireKenoGameState>();
    case GameState::CollectWinnings: return std::make_shared<CollectWinsYendrickIsamireKenoGameState>();
    case GameState::Bonus: return std::make_shared<BonusYendrickIsamireKenoGameState>();
    // States this game does not change come from the several-card machine.
    default: return YendrickKenoGameStateManager::MakeState(state);
  }
}

// Refused during the curtains too, since isBonusRound spans them.
bool YendrickIsamireGameStateIntercept::CanChangeGameMode() { return !InFreeDraws(); }

}  // namespace Keno::YendrickIsamire
