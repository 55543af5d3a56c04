/*
 * Moves one highlight through a segment's pay rows as the tallies come in, then blinks the row it
 * ended on. highlightedIndex carries that choice between the calls, with -1 for no row yet. Enable
 * comes before the tallies, OnBonusGameFinished after them, and DisableHighlight stops the blink.
 */
#include "poker/games/fendrixdeluxe/FendrixDeluxeBonusPayCatGroup.h"

#include "poker/games/fendrixdeluxe/FendrixDeluxeAudio.h"
#include "poker/games/fendrixdeluxe/FendrixDeluxeBonusPayCat.h"

namespace Poker::FendrixDeluxe {

namespace {
// The repeat is started and cancelled by this name, so both calls must use the same one.
constexpr const char* kFlashWin = "FlashWin";
}

// A position outside the list, -1 included, gives null, so callers can pass highlightedIndex
// unchecked.
FendrixDeluxeBonusPayCat* FendrixDeluxeBonusPayCatGroup::At(int32_t position) const {
  if (position < 0 || static_cast<size_t>(position) >= paycats.size()) return nullptr;
  FendrixDeluxeBonusPayCat* category = paycats[static_cast<size_t>(position)].Get();
  if (category != nullptr) category->Find();
  return category;
}

bool FendrixDeluxeBonusPayCatGroup::HasZeroTallyCategory() const {
  for (const Engine::Ref<FendrixDeluxeBonusPayCat>& category : paycats) {
    if (category && category->awardedLower == 0) return true;
  }
  return false;
}

void FendrixDeluxeBonusPayCatGroup::Enable() {
  gameObject()->SetActive(true);
  for (int32_t i = 0; i < static_cast<int32_t>(paycats.size()); ++i) {
    FendrixDeluxeBonusPayCat* category = At(i);
    if (category == nullptr) continue;
    category->ResetHighlights();
    if (Engine::GameObject* nameCover = category->evalNameCover.Get()) nameCover->SetActive(false);
  }
  // Must follow the loop, whose reset would put the first row's highlight out again.
  CheckForZeroWins();
}

void FendrixDeluxeBonusPayCatGroup::CheckForZeroWins() {
  if (!HasZeroTallyCategory()) return;
  // The first row is lit whichever row has the zero bound, so the zero-tally row must stand first.
  highlightedIndex = 0;
  if (FendrixDeluxeBonusPayCat* first = At(0)) first->HighlightCurrentWin();
}

void FendrixDeluxeBonusPayCatGroup::Disable() {
  gameObject()->SetActive(false);
  DisableHighlight();
}

void FendrixDeluxeBonusPayCatGroup::DisableHighlight() {
  CancelInvoke(kFlashWin);
  if (FendrixDeluxeBonusPayCat* category = At(highlightedIndex)) category->ResetHighlights();
  if (Engine::GameObject* nameCover = cover.Get()) nameCover->SetActive(false);
}

void FendrixDeluxeBonusPayCatGroup::UpdateWin(BonusEval kind, int32_t tally) {
  // The walk goes on after a match, so the last match keeps the highlight: with rows 0-0, 1-1 and
  // 2-2, a tally of 2 fits all three and ends on the third.
  for (int32_t i = 0; i < static_cast<int32_t>(paycats.size()); ++i) {
    FendrixDeluxeBonusPayCat* category = At(i);
    if (category == nullptr || category->evalType != kind || !category->IsWinTallyInRange(tally)) continue;
    // The old row is put out before the index moves, because DisableHighlight works from the
    // index.
    if (highlightedIndex != -1 && highlightedIndex != i) {
      DisableHighlight();
      if (FendrixDeluxeBonusPayCat* previous = At(highlightedIndex)) previous->ResetHighlights();
    }
    if (FendrixDeluxeAudio* audio = FendrixDeluxeAudio::Instance()) audio->PlayBonusWin(i);
    category->HighlightCurrentWin();
    highlightedIndex = i;
  }
}

void FendrixDeluxeBonusPayCatGroup::OnBonusGameFinished() {
  if (highlightedIndex == -1) {
    if (!HasZeroTallyCategory()) return;
    highlightedIndex = 0;
  }
  InvokeRepeating(kFlashWin, [this] { FlashWin(); }, kFlashSeconds, kFlashSeconds);
}

void FendrixDeluxeBonusPayCatGroup::FlashWin() {
  FendrixDeluxeBonusPayCat* category = At(highlightedIndex);
  if (category == nullptr) return;
  category->Flash();
  // Kept so that DisableHighlight can hide the cover when the blink stops while it is showing.
  cover = category->evalNameCover;
  if (Engine::GameObject* nameCover = cover.Get()) nameCover->SetActive(!nameCover->activeSelf());
}

}  // namespace Poker::FendrixDeluxe
