/*
 * Gives the round its views: board, cells, play bar, pay column, prompt and sounds. Which look or
 * sound applies is decided afresh on each call from the game's isBonusRound, so one call can paint
 * differently before and after that flag changes. The board and the play bar are moved between
 * base and bonus display by static animation events, which they listen to only while enabled.
 * During a base draw the board notes each ball's place in preBonusBoard; that record outlives the
 * free draws and is used up when ShowPreBonusBoard paints it back.
 */
#include "keno/games/isamire/IsamireKenoViews.h"

#include <algorithm>

#include "engine/anim/Tweens.h"
#include "engine/core/InstanceSlot.h"
#include "engine/core/Log.h"
#include "engine/io/Invariant.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "keno/games/isamire/IsamireKeno.h"
#include "keno/games/isamire/IsamireKenoLabels.h"

// Index: looks; the board; the cells; the play bar; the pay column; the prompt; the sounds.

namespace Keno::Isamire {

using Labels::DrawnNumbers;
using Labels::SetAlpha;
using Labels::SetText;

namespace {

// With no running IsamireKenoGame the answer is false, so everything falls back to the base look
// and the base sounds.
bool InFreeDraws() {
  const IsamireKenoGame* game = IsamireKenoGame::GetInstance();
  return game != nullptr && game->isBonusRound;
}

}  // namespace

// ---------------------------------------------------------------- looks

void Look::ApplyTo(Engine::Image* image) const {
  // A null image is accepted, so callers can pass the result of a component lookup straight in.
  if (image == nullptr) return;
  image->SetSprite(sprite);
  image->color = color;
}

// ---------------------------------------------------------------- the board

IsamireKenoBoard* IsamireKenoBoard::GetInstance() { return dynamic_cast<IsamireKenoBoard*>(KenoBoard::instance()); }

// The handlers capture a bare `this`, so the three handles must be kept and given back in
// OnDisable; otherwise an event could call into a board that is gone.
void IsamireKenoBoard::OnEnable() {
  KenoBoard::OnEnable();
  drawBegan_ = KenoDrawAnimation::OnBeginDrawAnimation.Add([this] { OnDrawBegan(); });
  firstEnded_ = IsamireKenoBonusAnimation::OnFirstAnimationEnded.Add([this] { OnFirstAnimationEnded(); });
  finalEnded_ = IsamireKenoBonusAnimation::OnFinalAnimationEnded.Add([this] { OnFinalAnimationEnded(); });
}

void IsamireKenoBoard::OnDisable() {
  KenoDrawAnimation::OnBeginDrawAnimation.Remove(drawBegan_);
  IsamireKenoBonusAnimation::OnFirstAnimationEnded.Remove(firstEnded_);
  IsamireKenoBonusAnimation::OnFinalAnimationEnded.Remove(finalEnded_);
  KenoBoard::OnDisable();
}

void IsamireKenoBoard::OnDrawBegan() {
  // One zero per cell, so index number - 1 fits both this list and `values`.
  if (!InFreeDraws()) preBonusBoard.assign(values.size(), 0);
}

void IsamireKenoBoard::OnChosenDrawn(int number) {
  // Ball numbers start at 1 and indexes at 0: ball 7 is values[6]. A number off the board, or one
  // whose cell is missing, returns here without advancing drawCount.
  if (number < 1 || number > static_cast<int>(values.size()) || !values[static_cast<size_t>(number - 1)]) return;
  ++drawCount;
  KenoBoardValue* cell = values[static_cast<size_t>(number - 1)].Get();
  cell->SetHit(true);
  const bool freeDraw = InFreeDraws();
  if (cell->isPicked) {
    // drawCount already includes this ball. If DrawnNumbers() is 20, the 19th catch of a base
    // round sounds (19 < 20) and the 20th does not; in a free draw the 20th sounds too.
    if (drawCount < DrawnNumbers() || freeDraw) IsamireKenoAudio::Hit();
    Hit(number);
  } else {
    IsamireKenoAudio::Miss();
  }
  // The size check matters because the record is empty until a base draw has begun, and again
  // after ShowPreBonusBoard has cleared it.
  if (!freeDraw && static_cast<size_t>(number - 1) < preBonusBoard.size()) {
    preBonusBoard[static_cast<size_t>(number - 1)] = drawCount;
  }
  // Free draws count here as well, so each full draw ends at 0 and the next starts at place 1. The
  // reset has to follow the recording above, or the last ball would be stored as place 0, which
  // means not drawn.
  if (drawCount >= DrawnNumbers()) drawCount = 0;
}

void IsamireKenoBoard::SetBackground(const Look& look) {
  Engine::GameObject* background = gameObject()->Find("Background");
  look.ApplyTo(background != nullptr ? background->GetComponent<Engine::Image>() : nullptr);
}

void IsamireKenoBoard::OnFirstAnimationEnded() {
  SetBackground(defaultBackgroundBonus);
  SetAlpha(bonusInfoGroup, 0);
  SetAlpha(betNagGroup, 0);
}

void IsamireKenoBoard::OnFinalAnimationEnded() {
  SetBackground(defaultBackground);
  SetAlpha(bonusInfoGroup, 1);
  SetAlpha(betNagGroup, 1);
}

void IsamireKenoBoard::SpawnScarab(IsamireKenoBoardValue* finalBoardValue) {
  if (finalBoardValue != nullptr) finalBoardValue->SpawnScarab();
}

// Cells take their colours from InFreeDraws() at the time of the call, so the base looks come back
// only if isBonusRound is already false.
void IsamireKenoBoard::ShowPreBonusBoard() {
  // The catch is counted again from nothing by the Hit calls below; without this reset they would
  // add to the count left by the last draw.
  SetHits(0);
  // The last ball is the one with the highest place: the draw's length, as the round was played.
  const int last = preBonusBoard.empty() ? 0 : *std::max_element(preBonusBoard.begin(), preBonusBoard.end());
  for (size_t i = 0; i < values.size() && i < preBonusBoard.size(); ++i) {
    auto* cell = dynamic_cast<IsamireKenoBoardValue*>(values[i].Get());
    if (cell == nullptr) continue;
    const int place = preBonusBoard[i];
    // SetHit destroys any scarab on the cell, so it has to run before SpawnScarab. Cells with
    // place 0 are passed through it too, which wipes the marks of the free draws.
    cell->SetHit(place > 0);
    if (place > 0 && cell->isPicked) Hit(cell->number);
    // For places 0, 3, 20 and 7, `last` is 20 and only the third cell gets the scarab. If nothing
    // was recorded `last` is 0, and place > 0 keeps the scarab off every cell.
    if (place > 0 && place == last) cell->SpawnScarab();
  }
  // The record serves once: a second call before the next base draw resets the hits and paints no
  // cell.
  preBonusBoard.clear();
}

// ---------------------------------------------------------------- the cells

void IsamireKenoBoardValue::Awake() {
  KenoBoardValue::Awake();
  numberObject_ = {};
}

Engine::Image* IsamireKenoBoardValue::BadgeImage() const {
  return pickBadge ? pickBadge->GetComponent<Engine::Image>() : nullptr;
}

// The badge is set on every call, but the pick is announced only when the state really changes, so
// picking a picked cell again tells listeners nothing.
void IsamireKenoBoardValue::Pick(bool doPick, bool silent) {
  const bool changed = isPicked != doPick;
  isPicked = doPick;
  if (pickBadge) pickBadge->SetActive(doPick);
  if (changed) AnnouncePick(silent);
}

// Both pictures are reset, badge and button, so that a hit or drawn look from the last round does
// not show up at the next pick.
void IsamireKenoBoardValue::ClearPick() {
  KenoBoardValue::ClearPick();
  const bool bonus = InFreeDraws();
  (bonus ? defaultBadgeSpriteBonus : defaultBadgeSprite).ApplyTo(BadgeImage());
  (bonus ? defaultSpriteBonus : defaultSprite).ApplyTo(ButtonImage());
}

// A picked cell shows its result on the badge, an unpicked one on the button. For example, a
// picked cell hit in a free draw gets defaultHitSpriteBonus on the badge and defaultSpriteBonus on
// the button; an unpicked one gets defaultDrawnSpriteBonus on the button.
void IsamireKenoBoardValue::SetHit(bool hit) {
  const bool bonus = InFreeDraws();
  if (isPicked) {
    (hit ? (bonus ? defaultHitSpriteBonus : defaultHitSprite) : (bonus ? defaultBadgeSpriteBonus : defaultBadgeSprite))
        .ApplyTo(BadgeImage());
    // The rim around the badge keeps the plain look of the round, never an old draw's.
    (bonus ? defaultSpriteBonus : defaultSprite).ApplyTo(ButtonImage());
  } else {
    (hit ? (bonus ? defaultDrawnSpriteBonus : defaultDrawnSprite) : (bonus ? defaultSpriteBonus : defaultSprite))
        .ApplyTo(ButtonImage());
  }
  // Happens for hit and unhit alike, so a scarab never survives a repaint and must be spawned
  // after it.
  if (scarabObject) {
    Engine::Destroy(scarabObject);
    scarabObject = {};
  }
  isHit = hit;
}

void IsamireKenoBoardValue::SpawnScarab() {
  const IsamireKenoBoard* board = IsamireKenoBoard::GetInstance();
  if (board == nullptr || !board->scarabPrefab.build) return;
  // The old scarab goes first, so repeated calls leave one on the cell.
  if (scarabObject) Engine::Destroy(scarabObject);
  scarabObject = Engine::Ref<Engine::GameObject>(Engine::Instantiate(board->scarabPrefab, gameObject()));
}

// ---------------------------------------------------------------- the play bar

IsamireKenoPlayBar* IsamireKenoPlayBar::GetInstance() { return dynamic_cast<IsamireKenoPlayBar*>(KenoPlayBar::Instance()); }

// As on the board, the handlers hold a bare `this` and their handles are removed in OnDisable.
void IsamireKenoPlayBar::OnEnable() {
  KenoPlayBar::OnEnable();
  drawComplete_ = IsamireKenoDrawAnimation::OnDrawComplete.Add([this](IsamireKenoBoardValue* cell) { OnDrawComplete(cell); });
  firstEnded_ = IsamireKenoBonusAnimation::OnFirstAnimationEnded.Add([this] { OnFirstAnimationEnded(); });
  finalEnded_ = IsamireKenoBonusAnimation::OnFinalAnimationEnded.Add([this] { OnFinalAnimationEnded(); });
}

void IsamireKenoPlayBar::OnDisable() {
  IsamireKenoDrawAnimation::OnDrawComplete.Remove(drawComplete_);
  IsamireKenoBonusAnimation::OnFirstAnimationEnded.Remove(firstEnded_);
  IsamireKenoBonusAnimation::OnFinalAnimationEnded.Remove(finalEnded_);
  KenoPlayBar::OnDisable();
}

// The prompt's text is hidden before the base starts picking, and OnQuickPickComplete brings it
// back. The two calls form a pair.
void IsamireKenoPlayBar::QuickPickButtonPressed() {
  if (IsamireKenoBetNag* nag = IsamireKenoBetNag::Instance()) nag->ShowText(false);
  KenoPlayBar::QuickPickButtonPressed();
}

void IsamireKenoPlayBar::OnQuickPickComplete() {
  if (IsamireKenoBetNag* nag = IsamireKenoBetNag::Instance()) nag->ShowText(true);
  KenoPlayBar::OnQuickPickComplete();
}

void IsamireKenoPlayBar::SetWin(int amount) {
  if (useNumberSprites) return;
  SetText(InFreeDraws() ? bonusWinLabelLower : winLabel, std::to_string(amount));
}

void IsamireKenoPlayBar::HideWin() {
  if (useNumberSprites || IsamireKenoGame::GetInstance() == nullptr || !winLabel) return;
  // Free draws show a running total, so an empty one reads "0"; a base round simply blanks the
  // label.
  winLabel->text = InFreeDraws() ? "0" : "";
}

void IsamireKenoPlayBar::OnDrawComplete(IsamireKenoBoardValue* finalBoardValue) {
  (void)finalBoardValue;
  // The notification comes on when a base draw completes, goes off once the first curtain
  // animation has ended, and returns after the final one.
  if (!InFreeDraws() && scarabNotification) scarabNotification->SetActive(true);
}

void IsamireKenoPlayBar::OnFirstAnimationEnded() {
  if (scarabNotification) scarabNotification->SetActive(false);
  const IsamireKenoGame* game = IsamireKenoGame::GetInstance();
  Labels::OpenBonusPanel(defaultGroup, bonusGroup, bonusWinLabelLower, bonusCompletedLabel, bonusRemainingLabel,
                         game != nullptr ? game->BonusRoundsRemaining() : 0);
}

void IsamireKenoPlayBar::OnFinalAnimationEnded() {
  if (scarabNotification) scarabNotification->SetActive(true);
  Labels::CloseBonusPanel(defaultGroup, bonusGroup);
}

void IsamireKenoPlayBar::UpdateRoundCount(int completed, int remaining) {
  Labels::SetRoundCount(bonusCompletedLabel, bonusRemainingLabel, completed, remaining);
}

// The duration depends on the winnings alone, not on the total. With current 40 and winnings 25
// the label runs from 40 to 65, and a tween value of 51.6 is shown as 52.
void IsamireKenoPlayBar::Rollup(int current, int winnings, std::function<void()> callback) {
  const float duration = CalculateRollupDuration(winnings);
  if (KenoAudio* audio = KenoAudio::Instance()) audio->Rollup(duration);
  // The tween's callbacks run later, so they hold a checked reference: if the play bar is gone by
  // then, they do nothing and `callback` is not called either.
  const Engine::Ref<IsamireKenoPlayBar> self(this);
  winTween_ = Engine::Tweens::Value(static_cast<float>(current), static_cast<float>(current + winnings), duration,
                                    [self](float value) {
                                      if (self) self->SetWin(static_cast<int>(std::nearbyint(value)));
                                    },
                                    this)
                  .SetEase(Engine::Ease::Linear)
                  .OnComplete([self, callback = std::move(callback)] {
                    if (!self) return;
                    // Completion comes before the callback, so whatever the callback starts finds
                    // the roll-up already finished.
                    self->RollupComplete();
                    if (callback) callback();
                  });
}

// ---------------------------------------------------------------- the pay column

IsamireKenoPaytableBoard* IsamireKenoPaytableBoard::GetInstance() {
  return dynamic_cast<IsamireKenoPaytableBoard*>(KenoPaytableBoard::instance());
}

void IsamireKenoPaytableBoard::HideHitLabel() {
  KenoPaytableBoard::HideHitLabel();
  SetText(hitLabel, std::to_string(hits_));
}

void IsamireKenoPaytableBoard::StopDisplayingWins() {
  KenoPaytableBoard::StopDisplayingWins();
  SetRowColor(winningTextIndex_, hitTextNormalColor_);
}

// With rows "3", "4", "5" and an empty one, hits_ = 4 returns 1, while hits_ = 6 reaches the empty
// row and returns -1. A missing text object counts as empty, so rows after a gap are not searched.
int IsamireKenoPaytableBoard::FindWinningRow() const {
  for (size_t i = 0; i < hitTexts.size(); ++i) {
    const std::string text = hitTexts[i] ? hitTexts[i]->text : std::string();
    if (text.empty()) return -1;  // past the paying rows
    const std::optional<int> caught = Engine::Invariant::ParseInt(text);
    if (!caught) {
      Engine::Log::Error("HIT TEXT ", i, " = ", text);
      return -1;
    }
    if (*caught == hits_) return static_cast<int>(i);
  }
  return -1;
}

void IsamireKenoPaytableBoard::ShowBonusLabel(bool show, int bonusWin) { Labels::ShowBonusWin(bonusWinLabel, show, bonusWin); }

void IsamireKenoPaytableBoard::ShowPreBonusWinnings() { StartDisplayingWins(); }

// ---------------------------------------------------------------- the prompt

IsamireKenoBetNag* IsamireKenoBetNag::Instance() { return Engine::InstanceSlot<IsamireKenoBetNag>::Get(); }

void IsamireKenoBetNag::Awake() {
  KenoBetNag::Awake();
  // QuickPickButtonPressed and OnQuickPickComplete reach the prompt through this slot; before
  // Awake they find none and skip it.
  Engine::InstanceSlot<IsamireKenoBetNag>::Set(this);
}

void IsamireKenoBetNag::OnDestroy() { Engine::InstanceSlot<IsamireKenoBetNag>::Release(this); }

void IsamireKenoBetNag::ShowText(bool show) { SetTextShown(show); }

// ---------------------------------------------------------------- the sounds

IsamireKenoAudio* IsamireKenoAudio::GetInstance() { return dynamic_cast<IsamireKenoAudio*>(KenoAudio::Instance()); }

// Being static, this hides the engine's Hit rather than overriding it: only calls written as
// IsamireKenoAudio::Hit() can choose the bonus clip. Miss works the same way.
void IsamireKenoAudio::Hit() {
  IsamireKenoAudio* audio = GetInstance();
  if (audio != nullptr && InFreeDraws()) {
    PlaySoundOnce(audio->hitBonus);
  } else {
    KenoAudio::Hit();
  }
}

void IsamireKenoAudio::Miss() {
  IsamireKenoAudio* audio = GetInstance();
  if (audio != nullptr && InFreeDraws()) {
    PlaySoundOnce(audio->missBonus);
  } else {
    KenoAudio::Miss();
  }
}

// Unlike Hit and Miss, this and the door sounds have no engine sound to fall back on and stay
// silent when the current audio is of another class.
void IsamireKenoAudio::HitFinal() {
  if (IsamireKenoAudio* audio = GetInstance()) PlaySoundOnce(audio->hitFinal);
}

void IsamireKenoAudio::BonusDoorClose() {
  if (IsamireKenoAudio* audio = GetInstance()) PlaySoundOnce(audio->bonusDoorClose);
}

void IsamireKenoAudio::BonusDoorOpen() {
  if (IsamireKenoAudio* audio = GetInstance()) PlaySoundOnce(audio->bonusDoorOpen);
}

}  // namespace Keno::Isamire
