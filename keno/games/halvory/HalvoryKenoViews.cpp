/*
 * Shows the round's multiplier on the panels, the card fields and the shown card's column, and
 * resets the panels when play moves on. None of these views keeps a copy of the multiplier: they
 * read it from the game whenever they refresh, so a refresh has to follow a change for it to be
 * seen. The panel manager and the play bar listen to static events between OnEnable and OnDisable.
 * The blinker and the stretcher run on their own timers and know nothing of the round.
 */
#include "keno/games/halvory/HalvoryKenoViews.h"

#include "engine/anim/Ease.h"
#include "engine/anim/Tweens.h"
#include "engine/core/Str.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "keno/core/KenoBettingSystem.h"
#include "keno/core/KenoGameStateManager.h"
#include "keno/display/KenoAudio.h"
#include "keno/games/halvory/HalvoryKeno.h"

// Index: the pay panels and fields; the shown card's column; the play bar; the help; the blinker and the
// stretcher.

namespace Keno::Halvory {

namespace {

// Without a game the answer is 1, which is below the threshold of 2 used by the fields and the
// column, so their multiplier pictures stay hidden.
int Multiplier() {
  const HalvoryKenoGame* game = HalvoryKenoGame::GetInstance();
  return game != nullptr ? game->HalvoryMultiplier : 1;
}

// Only the alpha changes. The object stays active, so its children can still be found and given
// sprites while it is hidden. An empty reference is ignored.
void ShowGroup(const Engine::Ref<Engine::CanvasGroup>& group, bool show) {
  if (group) group->alpha = show ? 1.0f : 0.0f;
}

// The multiplier picture and its highlight on `holder` (children "GRP_Amount" and "IMG_Highlight", below
// "GRP_Amount" or beside it), shown while the round's multiplier pays.
void ShowMultiplierOn(Engine::GameObject* holder, bool shown) {
  if (holder == nullptr) return;
  const HalvoryKenoGame* game = HalvoryKenoGame::GetInstance();
  const int m = Multiplier();
  Engine::GameObject* amount = holder->Find("GRP_Amount");
  // The sprites are set even when the holder is about to be hidden. Without a game or a
  // "GRP_Amount" child they stay as they were, but the holder is still switched below.
  if (amount != nullptr && game != nullptr) {
    if (auto* image = amount->GetComponent<Engine::Image>()) image->SetSprite(game->GetMultiplierSprite(m));
    Engine::GameObject* highlight = amount->Find("IMG_Highlight");
    if (highlight == nullptr) highlight = holder->Find("IMG_Highlight");
    if (highlight != nullptr) {
      if (auto* image = highlight->GetComponent<Engine::Image>()) image->SetSprite(game->GetMultiplierHighlightSprite(m));
    }
  }
  holder->SetActive(shown);
}

// Can be null, so callers test it before use.
HalvoryKenoPaytableBoardManager* Panels() { return HalvoryKenoPaytableBoardManager::GetInstance(); }

}  // namespace

// ---------------------------------------------------------------- the pay panels and fields

HalvoryKenoPaytableBoardManager* HalvoryKenoPaytableBoardManager::GetInstance() {
  // The cast gives null both when there is no manager and when the current one is of another
  // class.
  return dynamic_cast<HalvoryKenoPaytableBoardManager*>(Instance());
}

// Each of these six switches one group and leaves its partner alone. Since last paid lies on
// bling, paid on super and wins on the reel, callers have to switch both of a pair.
void HalvoryKenoPaytableBoardManager::Show_LastPaid(bool show) { ShowGroup(cgLastpaid, show); }
void HalvoryKenoPaytableBoardManager::Show_Bling(bool show) { ShowGroup(cgBling, show); }
void HalvoryKenoPaytableBoardManager::Show_Super(bool show) { ShowGroup(cgSuper, show); }
void HalvoryKenoPaytableBoardManager::Show_Paid(bool show) { ShowGroup(cgPaid, show); }
void HalvoryKenoPaytableBoardManager::Show_Reel(bool show) { ShowGroup(cgReel, show); }
void HalvoryKenoPaytableBoardManager::Show_Wins(bool show) { ShowGroup(cgWins, show); }

// Changes the picture only; whether the reel can be seen is up to Show_Reel.
void HalvoryKenoPaytableBoardManager::Set_Reel(int multiplier) {
  const HalvoryKenoGame* game = HalvoryKenoGame::GetInstance();
  if (imageReel && game != nullptr) imageReel->SetSprite(game->GetMultiplierSprite(multiplier));
}

// Sets the picture and its highlight together so that they belong to the same multiplier. It
// doesn't reveal them; that takes Show_Wins.
void HalvoryKenoPaytableBoardManager::Set_Wins(int multiplier) {
  const HalvoryKenoGame* game = HalvoryKenoGame::GetInstance();
  if (!imageWins || game == nullptr) return;
  imageWins->SetSprite(game->GetMultiplierSprite(multiplier));
  if (Engine::GameObject* highlight = imageWins->gameObject()->Find("IMG_Highlight")) {
    if (auto* image = highlight->GetComponent<Engine::Image>()) image->SetSprite(game->GetMultiplierHighlightSprite(multiplier));
  }
}

// Touches the panels alone: the game's HalvoryMultiplier and the fields' pictures keep their
// state. Repeating it changes nothing further.
void HalvoryKenoPaytableBoardManager::Reset_Halvory() {
  Show_LastPaid(false);
  Show_Bling(true);
  Show_Super(true);
  Show_Paid(false);
  Show_Reel(true);
  Show_Wins(false);
  // 0 has no picture of its own, so it selects the one for any other value.
  Set_Reel(0);
}

// One multiplier holds for the whole round, so card, bet and picks make no difference.
int HalvoryKenoPaytableBoardManager::FieldMultiplier(int cardIndex, int bet, int picks) const {
  (void)cardIndex;
  (void)bet;
  (void)picks;
  return Multiplier();
}

void HalvoryKenoPaytableBoardManager::RefreshField(int cardIndex, int bet, int picks, int hits, int payout) {
  // The inherited refresh goes first, so the picture's visibility is decided last by the rule
  // below. It also receives an index outside cardFields; only the part after it is guarded.
  VornicKenoPaytableBoardManager::RefreshField(cardIndex, bet, picks, hits, payout);
  if (cardIndex < 0 || cardIndex >= static_cast<int>(cardFields.size())) return;
  const auto& picture = cardFields[static_cast<size_t>(cardIndex)].imageNewMultiplier;
  // Both conditions are needed: with multiplier 3, a card paying 40 shows the picture and a card
  // paying 0 doesn't; with multiplier 1 no card does.
  if (picture) ShowMultiplierOn(picture->gameObject(), Multiplier() >= 2 && payout >= 1);
}

void HalvoryKenoPaytableBoardManager::OnStartPressed() {
  VornicKenoPaytableBoardManager::OnStartPressed();
  Reset_Halvory();
}

void HalvoryKenoPaytableBoardManager::OnBetChanged(int bet) {
  (void)bet;
  // The resting panels look the same at every bet, so the new value isn't needed.
  Reset_Halvory();
}

void HalvoryKenoPaytableBoardManager::Start() {
  // All four pictures of a field start inactive. RefreshField later turns the new-multiplier one
  // on for a card that pays.
  for (const Vornic::CardField& field : cardFields) {
    for (const auto& picture : {field.imageNotification, field.imageOldMultiplier, field.imageNewMultiplier, field.imageAniMultiplier}) {
      if (picture) picture->gameObject()->SetActive(false);
    }
  }
  Reset_Halvory();
}

void HalvoryKenoPaytableBoardManager::OnEnable() {
  VornicKenoPaytableBoardManager::OnEnable();
  // The event is static and the lambda holds a bare this, so the handle is kept for OnDisable to
  // remove. Left in place, the handler could be called after the object is gone.
  betChanged_ = KenoBettingSystem::OnBetChanged.Add([this](int bet) { OnBetChanged(bet); });
}

void HalvoryKenoPaytableBoardManager::OnDisable() {
  VornicKenoPaytableBoardManager::OnDisable();
  KenoBettingSystem::OnBetChanged.Remove(betChanged_);
}

// ---------------------------------------------------------------- the shown card's column

void HalvoryKenoPaytableBoard::CallUpdateDisplay() {
  const Yendrick::YendrickKenoCardManager* cards = Yendrick::YendrickKenoCardManager::Instance();
  const Yendrick::YendrickKenoCard* card = cards != nullptr ? cards->ActiveCard.Get() : nullptr;
  // Without an active card the inherited update is skipped too, and the column keeps what it last
  // showed.
  if (card == nullptr) return;
  YendrickKenoPaytableBoard::CallUpdateDisplay();
  const auto* shown = dynamic_cast<const HalvoryKenoCard*>(card);
  // The same rule as for the fields: a multiplier of at least 2 and a payout of at least 1. A card
  // of another class counts as not paying.
  if (multiCurrent) ShowMultiplierOn(multiCurrent->gameObject(), Multiplier() >= 2 && shown != nullptr && shown->GetPayout() >= 1);
}

void HalvoryKenoPaytableBoard::Start() {
  // Calls KenoPaytableBoard's Start directly, so a Start defined by a class in between doesn't
  // run.
  KenoPaytableBoard::Start();
  if (multiCurrent) multiCurrent->gameObject()->SetActive(false);
}

// ---------------------------------------------------------------- the play bar

void HalvoryKenoPlayBar::OnGameStateBegins(GameState state) {
  if (!jamButton) return;
  // These are the two states JamButtonPressed acts on; in any other the button is hidden.
  jamButton->gameObject()->SetActive(state == GameState::Draw || state == GameState::CollectWinnings);
}

void HalvoryKenoPlayBar::JamButtonPressed() {
  const GameState state = KenoGameStateManager::GetState();
  if (state == GameState::Draw) {
    // Sets the divisor instead of multiplying it, so a second press leaves it at 4: a remaining
    // wait of 0.2 s becomes 0.05 s, not less.
    if (auto* animation = dynamic_cast<HalvoryKenoDrawAnimation*>(KenoDrawAnimation::Instance())) animation->SetSpeedMultiplier(4);
  } else if (state == GameState::CollectWinnings) {
    KenoPlayBar::JamButtonPressed();
  }
}

void HalvoryKenoPlayBar::QuickPickButtonPressed() {
  // The panels rest before the inherited action, so the last round's result is gone whatever quick
  // pick then does.
  if (HalvoryKenoPaytableBoardManager* panels = Panels()) panels->Reset_Halvory();
  VornicKenoPlayBar::QuickPickButtonPressed();
}

void HalvoryKenoPlayBar::EraseButtonPressed() {
  if (HalvoryKenoPaytableBoardManager* panels = Panels()) panels->Reset_Halvory();
  VornicKenoPlayBar::EraseButtonPressed();
}

void HalvoryKenoPlayBar::OnCardSwitched() {
  // The pictures of quick pick and erase as in the next-game game; the bet label stays as it is.
  const bool shown = betLabel && betLabel->gameObject()->activeSelf();
  VornicKenoPlayBar::OnCardSwitched();
  // Puts the label back as it was before the inherited call, which may have changed it; a missing
  // label counts as not shown.
  ShowBetLabel(shown);
}

void HalvoryKenoPlayBar::OnEnable() {
  VornicKenoPlayBar::OnEnable();
  stateBegins_ = KenoGameStateManager::OnGameStateBegins.Add([this](GameState state) { OnGameStateBegins(state); });
}

void HalvoryKenoPlayBar::OnDisable() {
  VornicKenoPlayBar::OnDisable();
  // Takes back the handler added in OnEnable, which would otherwise go on calling this play bar.
  KenoGameStateManager::OnGameStateBegins.Remove(stateBegins_);
}

// ---------------------------------------------------------------- the help

int HalvoryKenoGameInfo::ChargePerLevel() const { return kCreditsPerLevel; }

void HalvoryKenoGameInfo::UpdateDisplay(int level) {
  const bool keep = showingPays;
  // The flag is true just for the inherited call, which makes it draw the pays page, and is then
  // restored so that the update leaves no trace in it.
  showingPays = true;
  VornicKenoGameInfo::UpdateDisplay(level);
  showingPays = keep;
}

// ---------------------------------------------------------------- the blinker and the stretcher

void HalvoryKenoFlasher::Start() {
  if (!flashObject) return;
  // Stops an earlier blink first; two running at once would switch the object against each other.
  StopRoutine(flashRoutine);
  flashRoutine = StartRoutine(Blink());
}

// Waits before each switch, so the object keeps its first state for one flashRate. The loop is
// long but finite: at 0.6 s, 100000 switches last 60000 s, over 16 hours, and the even count ends
// in the state it began with.
Engine::Routine HalvoryKenoFlasher::Blink() {
  for (int i = 0; i < kBlinks; ++i) {
    co_await Engine::Seconds(flashRate);
    if (flashObject) flashObject->SetActive(!flashObject->activeSelf());
  }
}

void HalvoryKenoStretcher::DelayAction(float delay, std::function<void()> callback) {
  StartRoutine(Delayed(delay, std::move(callback)));
}

// The callback is taken by value because the routine outlives the call that started it; a
// reference would dangle after the wait.
Engine::Routine HalvoryKenoStretcher::Delayed(float delay, std::function<void()> callback) {
  co_await Engine::Seconds(delay);
  if (callback) callback();
}

void HalvoryKenoStretcher::Start() {
  if (!stretchObject) return;
  stretchSequence.Kill();
  // The callback runs after the delay, when the stretcher or its object may be gone, so it holds a
  // Ref and tests both before using them.
  const Engine::Ref<HalvoryKenoStretcher> self(this);
  DelayAction(stretchDelay, [self] {
    if (!self || !self->stretchObject) return;
    Engine::GameObject* object = self->stretchObject.Get();
    auto sequence = Engine::Tweens::NewSequence();
    sequence.Append(Engine::Tweens::Scale(object, Engine::Vector3{1.25f, 1, 1}, self->stretchRate).SetEase(Engine::Ease::Linear));
    sequence.Append(Engine::Tweens::Scale(object, Engine::Vector3{1, 1, 1}, self->stretchRate).SetEase(Engine::Ease::Linear));
    // A loop is both scalings, 1.6 s at a rate of 0.8, so 100000 of them last about 44 hours.
    sequence.SetLoops(kLoops);
    // Kept so that the Kill at the top of Start can reach a running sequence.
    self->stretchSequence = sequence;
  });
}

}  // namespace Keno::Halvory
