/*
 * Swaps the screens around the boards between normal play and the free draws. The doors' two
 * static events do the swapping: the end of the first run shows the bonus labels and hides the
 * normal ones, and the end of the final run reverses that. In between, methods ask InFreeDraws to
 * choose the win meter, the lines that blink, or whether a call goes on to the base class.
 * Components join the events in OnEnable and leave them in OnDisable. The help panel stands apart
 * and switches its pays by a button.
 */
#include "keno/games/ostrelisamire/OstrelGlendorIsamireKenoScreens.h"

#include <algorithm>

#include "engine/anim/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/Text.h"
#include "keno/core/KenoBettingSystem.h"
#include "keno/core/KenoCredits.h"
#include "keno/core/KenoGameStateManager.h"
#include "keno/core/KenoPaytable.h"
#include "keno/display/KenoAudio.h"
#include "keno/display/KenoBoard.h"
#include "keno/games/ostrelclassic/OstrelGlendorKenoBoards.h"
#include "keno/games/ostrelisamire/OstrelGlendorIsamireKenoRound.h"

// Index: the play bar; the three-board pays; the ten-board pays; the ten-board win table; the help panel.

namespace Keno::Ostrel_Isamire {

namespace {

using Door = OstrelGlendorIsamireKenoDrawAnimation;

// False as well when no game of this theme is running, so callers then fall back to the normal
// screens without a check of their own.
bool InFreeDraws() {
  const OstrelGlendorIsamireKenoGame* game = OstrelGlendorIsamireKenoGame::GetInstance();
  return game != nullptr && game->IsBonusRound;
}

// Alpha changes only the look, so the two input flags go with it; otherwise hidden buttons could
// still be pressed.
void SetGroup(const Engine::Ref<Engine::CanvasGroup>& group, bool shown) {
  if (!group) return;
  group->alpha = shown ? 1.0f : 0.0f;
  group->interactable = shown;
  group->blocksRaycasts = shown;
}

void SetText(const Engine::Ref<Engine::Text>& text, const std::string& value) {
  if (text) text->text = value;
}

void SetOutline(Engine::Text* text, bool on) {
  if (text == nullptr) return;
  // An outline is a kind of Shadow here, so the loop picks the outlines out and leaves plain drop
  // shadows as they are.
  for (Engine::Shadow* effect : text->gameObject()->GetComponents<Engine::Shadow>()) {
    if (effect->isOutline()) effect->SetEnabled(on);
  }
}

// The whole-number part of bet x pay x multiplier.
int TruncatedWin(int bet, int pay, float multi) { return static_cast<int>(static_cast<float>(bet * pay) * multi); }

}  // namespace

// ---------------------------------------------------------------- the play bar

OstrelGlendorIsamireKenoPlayBar* OstrelGlendorIsamireKenoPlayBar::GetInstance() {
  // Null when the current play bar is of another type, so callers must check the result.
  return dynamic_cast<OstrelGlendorIsamireKenoPlayBar*>(KenoPlayBar::Instance());
}

void OstrelGlendorIsamireKenoPlayBar::SetWin(int amount) {
  if (useNumberSprites) return;
  // The label is chosen on each call, so a roll-up that calls this at every step fills the bonus
  // meter during the free draws and the normal one otherwise.
  SetText(InFreeDraws() ? bonusWinLabelLower : winLabel, std::to_string(amount));
}

void OstrelGlendorIsamireKenoPlayBar::HideWin() {
  if (useNumberSprites || KenoGame::Instance() == nullptr || !winLabel) return;
  // The bonus meter is not touched in either case, so the sum of the free draws so far stays on
  // show from one draw to the next.
  if (InFreeDraws()) {
    winLabel->text = std::to_string(0);
  } else {
    winLabel->text.clear();
  }
}

void OstrelGlendorIsamireKenoPlayBar::SkipButtonPressed() {
  if (InFreeDraws()) return;
  OstrelGlendorKenoPlayBar::SkipButtonPressed();
}

void OstrelGlendorIsamireKenoPlayBar::SetHit(int amount) { SetText(bonusHitText, std::to_string(amount)); }

void OstrelGlendorIsamireKenoPlayBar::UpdateRoundCount(int completed, int remaining) {
  SetText(bonusCompletedLabel, std::to_string(completed));
  SetText(bonusRemainingLabel, std::to_string(remaining));
}

// Marks, bet and credits are copied once, here, as the panel appears; nothing in this class
// refreshes them later. The catch starts blank, because no free draw has been played yet.
void OstrelGlendorIsamireKenoPlayBar::OnFirstAnimationEnded() {
  SetGroup(defaultGroup, false);
  SetText(bonusWinLabelLower, "0");
  SetText(bonusCompletedLabel, "0");
  const OstrelGlendorIsamireKenoGame* game = OstrelGlendorIsamireKenoGame::GetInstance();
  // Read from the game rather than from the constant, because further triggering boards add to it:
  // two triggers give 24, not 12.
  SetText(bonusRemainingLabel, std::to_string(game != nullptr ? game->BonusRoundsRemaining : 0));
  const KenoBoard* board = KenoBoard::instance();
  SetText(bonusMarkedText, std::to_string(board != nullptr ? board->numPicked : 0));
  SetText(bonusHitText, "");
  // The bet label reads "BET <total>": its second word.
  const std::string_view label = betLabel ? std::string_view(betLabel->text) : std::string_view();
  // For "BET 15" the blank is at index 3, and the text from index 4, "15", is copied. A label
  // without a blank, or no label at all, gives an empty text.
  const size_t blank = label.find(' ');
  SetText(bonusBetText, blank == std::string_view::npos ? std::string() : std::string(label.substr(blank + 1)));
  SetText(bonusCreditText, creditsLabel ? creditsLabel->text : std::string());
  // Alpha alone is enough: the panel holds counters and no buttons, and the scene has already
  // turned its input off. The normal bar has buttons and so goes through SetGroup.
  if (bonusGroup) bonusGroup->alpha = 1;
}

void OstrelGlendorIsamireKenoPlayBar::OnFinalAnimationEnded() {
  SetGroup(defaultGroup, true);
  if (bonusGroup) bonusGroup->alpha = 0;
}

// Runs from the total already shown, so wins add up: with current 40 and winnings 25 the meter
// counts from 40 to 65. The duration depends on the winnings alone, and the sound gets the same
// duration so that both end together.
void OstrelGlendorIsamireKenoPlayBar::Rollup(int current, int winnings, std::function<void()> callback) {
  const float duration = CalculateRollupDuration(winnings);
  if (KenoAudio* audio = KenoAudio::Instance()) audio->Rollup(duration);
  // Both closures hold this reference and test it before use, because the bar may be gone before
  // the tween ends. In that case the caller's callback is not run either.
  const Engine::Ref<OstrelGlendorIsamireKenoPlayBar> self(this);
  // Kept as the bar's running win roll-up, so the jam button can finish it.
  winTween_ = Engine::Tweens::Value(static_cast<float>(current), static_cast<float>(current) + static_cast<float>(winnings), duration,
                                    [self](float value) {
                                      if (self) self->SetWin(CreditsFromMeter(value));
                                    },
                                    this)
                  .SetEase(Engine::Ease::Linear)
                  .OnComplete([self, callback] {
                    if (!self) return;
                    // The bar finishes its own roll-up first, so the callback, which may move the
                    // round on, finds that step done.
                    self->RollupComplete();
                    if (callback) callback();
                  });
}

void OstrelGlendorIsamireKenoPlayBar::OnEnable() {
  OstrelGlendorKenoPlayBar::OnEnable();
  // The lambdas hold a plain pointer to the bar, so each handle must be kept and removed in
  // OnDisable; otherwise the static event would go on calling a bar that is disabled or destroyed.
  firstEnded_ = Door::OnFirstAnimationEnded.Add([this] { OnFirstAnimationEnded(); });
  finalEnded_ = Door::OnFinalAnimationEnded.Add([this] { OnFinalAnimationEnded(); });
}

void OstrelGlendorIsamireKenoPlayBar::OnDisable() {
  OstrelGlendorKenoPlayBar::OnDisable();
  Door::OnFirstAnimationEnded.Remove(firstEnded_);
  Door::OnFinalAnimationEnded.Remove(finalEnded_);
}

// ---------------------------------------------------------------- the three-board pays

std::vector<int> OstrelGlendorIsamireKenoPaytableBoard::GetTextGroupsTableLayout(int picks) const {
  // Gives the text groups to use for a number of marks, one per line. The list need not be
  // continuous: 9 marks use groups 0, 1, 2 and then 5, 6, 7. Counts not listed give an empty
  // layout.
  switch (picks) {
    case 3: return {0, 1};
    case 4:
    case 5: return {0, 1, 2};
    case 6: return {0, 1, 2, 3};
    case 7:
    case 8: return {0, 1, 2, 3, 4};
    case 9: return {0, 1, 2, 5, 6, 7};
    case 10: return {0, 1, 2, 3, 5, 6, 7};
    default: return {};
  }
}

void OstrelGlendorIsamireKenoPaytableBoard::WriteBonusLine(size_t line, int hits, int win) {
  // Each list is checked on its own, since the scene sets them and a line may have no text in one
  // or both.
  if (line < bonusHitTexts.size()) SetText(bonusHitTexts[line], std::to_string(hits));
  if (line < bonusWinTexts.size()) SetText(bonusWinTexts[line], std::to_string(win));
}

void OstrelGlendorIsamireKenoPaytableBoard::UpdateDisplay(int picks, int bet, float multi) {
  // This return comes before ClearBoard, so without a bet or a paytable the old lines stay. Too
  // few marks, tested after it, leave the table blank.
  if (bet == 0 || paytable_ == nullptr) return;
  ClearBoard();
  if (picks < (KenoGame::Instance() != nullptr ? KenoGame::Instance()->minimumPicks : 2)) return;
  UpdateTexts(picks);
  FillLines(picks, false, [this, bet, multi](size_t line, int hits, int pay) {
    // Bet and pay are multiplied as whole numbers first and the fraction is dropped last: bet 3,
    // pay 5 and multiplier 1.5 give 22.5, shown as 22. The bonus line receives the same number as
    // the normal one.
    const int win = TruncatedWin(bet, pay, multi);
    if (line < hitTexts.size()) SetText(hitTexts[line], std::to_string(hits));
    if (line < winTexts.size()) SetText(winTexts[line], std::to_string(win));
    WriteBonusLine(line, hits, win);
  });
}

void OstrelGlendorIsamireKenoPaytableBoard::ClearBoard() {
  OstrelGlendorKenoPaytableBoard::ClearBoard();
  // Fewer marks fill fewer lines, so without this the remaining bonus lines would keep the pays of
  // the previous marks.
  for (const auto& text : bonusHitTexts) SetText(text, "");
  for (const auto& text : bonusWinTexts) SetText(text, "");
}

Engine::Routine OstrelGlendorIsamireKenoPaytableBoard::DisplayWinnings() {
  // Read once for the whole routine, so the lines collected and the texts that blink belong to the
  // same mode, even if the mode changes while it waits.
  const bool free = InFreeDraws();
  CollectFlashIndices(!free);
  co_await FlashLines(free ? bonusHitTexts : hitTexts, free ? bonusWinTexts : winTexts);
}

void OstrelGlendorIsamireKenoPaytableBoard::RestTexts(const std::vector<Engine::Ref<Engine::Text>>& texts) {
  for (const auto& text : texts) {
    if (!text) continue;
    SetOutline(text.Get(), false);
    text->color = hitTextNormalColor_;
  }
}

void OstrelGlendorIsamireKenoPaytableBoard::StopDisplayingWins() {
  // When no blinking was stopped there is nothing to restore, and the colours and the highlight
  // are left alone.
  if (!StopFlashRoutine()) return;
  // The mode is read at the moment of stopping, so blinking has to be stopped in the mode it was
  // started in; otherwise the other set of texts would be reset.
  if (InFreeDraws()) {
    RestTexts(bonusHitTexts);
    RestTexts(bonusWinTexts);
    return;
  }
  // Walks all text groups and not just those laid out for the current marks. A group without such
  // a text gives an empty reference, which RestTexts skips.
  for (int slot = 0; slot < static_cast<int>(textGroups.size()); ++slot) {
    RestTexts({Engine::Ref<Engine::Text>(SlotText(slot, kHitsName)), Engine::Ref<Engine::Text>(SlotText(slot, kWinName))});
  }
  EndHighlight();
}

void OstrelGlendorIsamireKenoPaytableBoard::OnRollupComplete() {
  if (!InFreeDraws()) {
    OstrelGlendorKenoPaytableBoard::OnRollupComplete();
    return;
  }
  StartDisplayRoutine();
}

void OstrelGlendorIsamireKenoPaytableBoard::OnFirstAnimationEnded() {
  // UpdateDisplay writes both sets of lines each time, so showing the other set needs nothing but
  // the two alphas.
  if (defaultGroup) defaultGroup->alpha = 0;
  if (bonusGroup) bonusGroup->alpha = 1;
}

void OstrelGlendorIsamireKenoPaytableBoard::OnFinalAnimationEnded() {
  if (defaultGroup) defaultGroup->alpha = 1;
  if (bonusGroup) bonusGroup->alpha = 0;
}

void OstrelGlendorIsamireKenoPaytableBoard::OnEnable() {
  OstrelGlendorKenoPaytableBoard::OnEnable();
  firstEnded_ = Door::OnFirstAnimationEnded.Add([this] { OnFirstAnimationEnded(); });
  finalEnded_ = Door::OnFinalAnimationEnded.Add([this] { OnFinalAnimationEnded(); });
}

void OstrelGlendorIsamireKenoPaytableBoard::OnDisable() {
  OstrelGlendorKenoPaytableBoard::OnDisable();
  Door::OnFirstAnimationEnded.Remove(firstEnded_);
  Door::OnFinalAnimationEnded.Remove(finalEnded_);
}

// ---------------------------------------------------------------- the ten-board pays

void OstrelDravikIsamireKenoPaytableBoard::UpdateDisplay(int picks, int bet, float multi) {
  if (bet == 0 || paytable_ == nullptr) return;
  ClearBoard();
  if (picks < (KenoGame::Instance() != nullptr ? KenoGame::Instance()->minimumPicks : 2)) return;
  // The lines stay in place for any number of marks, so there is no UpdateTexts step here as there
  // is on the three-board table.
  FillLines(picks, true, [this, bet, multi](size_t line, int hits, int pay) {
    const int win = TruncatedWin(bet, pay, multi);
    if (line < hitTexts.size()) SetText(hitTexts[line], std::to_string(hits));
    if (line < winTexts.size()) SetText(winTexts[line], std::to_string(win));
    WriteBonusLine(line, hits, win);
  });
}

void OstrelDravikIsamireKenoPaytableBoard::ClearBoard() {
  // Replaces the base version instead of extending it. The loop goes over pointers so that the
  // lists themselves are not copied.
  for (const auto* texts : {&hitTexts, &winTexts, &bonusHitTexts, &bonusWinTexts}) {
    for (const auto& text : *texts) SetText(text, "");
  }
}

void OstrelDravikIsamireKenoPaytableBoard::StopDisplayingWins() {
  if (!StopFlashRoutine()) return;
  if (InFreeDraws()) {
    RestTexts(bonusHitTexts);
    RestTexts(bonusWinTexts);
    return;
  }
  RestTexts(hitTexts);
  RestTexts(winTexts);
  EndHighlight();
}

// ---------------------------------------------------------------- the ten-board win table

void OstrelDravikIsamireKenoWintableBoard::OnDrawComplete() {
  // A free draw must not reach the base as an ordinary draw, since the rows belong to the paid
  // round and are shown again after the doors' final run.
  if (!InFreeDraws()) OstrelDravikKenoWintableBoard::OnDrawComplete();
}

void OstrelDravikIsamireKenoWintableBoard::OnClearLastGame() {
  if (!InFreeDraws()) OstrelDravikKenoWintableBoard::OnClearLastGame();
}

void OstrelDravikIsamireKenoWintableBoard::OnFirstAnimationEnded() {
  if (defaultGroup) defaultGroup->alpha = 0;
}

void OstrelDravikIsamireKenoWintableBoard::OnFinalAnimationEnded() {
  if (defaultGroup) defaultGroup->alpha = 1;
}

void OstrelDravikIsamireKenoWintableBoard::OnEnable() {
  OstrelDravikKenoWintableBoard::OnEnable();
  firstEnded_ = Door::OnFirstAnimationEnded.Add([this] { OnFirstAnimationEnded(); });
  finalEnded_ = Door::OnFinalAnimationEnded.Add([this] { OnFinalAnimationEnded(); });
}

void OstrelDravikIsamireKenoWintableBoard::OnDisable() {
  OstrelDravikKenoWintableBoard::OnDisable();
  Door::OnFirstAnimationEnded.Remove(firstEnded_);
  Door::OnFinalAnimationEnded.Remove(finalEnded_);
}

// ---------------------------------------------------------------- the help panel

void OstrelGlendorIsamireKenoGameInfo::Start() {
  if (morePaysButton) {
    // The listener holds a reference it tests first, so a click that arrives after the panel is
    // gone does nothing.
    morePaysButton->onClick.AddListener([self = Engine::Ref<OstrelGlendorIsamireKenoGameInfo>(this)] {
      if (self) self->OnMorePaysClicked();
    });
  }
  OstrelGlendorKenoGameInfo::Start();
}

void OstrelGlendorIsamireKenoGameInfo::OnMorePaysClicked() {
  KenoAudio::ButtonPress();
  showFreePlayPays = !showFreePlayPays;
  const size_t shown = showFreePlayPays ? 1 : 0;
  // With no label for the new page the old picture and words stay, but the numbers below still
  // switch.
  if (shown < morePaysInfo.size()) {
    if (morePaysImage) morePaysImage->SetSprite(morePaysInfo[shown].sprite);
    if (morePaysCaption) morePaysCaption->text = morePaysInfo[shown].caption;
  }
  UpdateDisplay(currentBet_);
}

void OstrelGlendorIsamireKenoGameInfo::UpdateDisplay(int bet) {
  if (paytable_ != nullptr) {
    const int factor = showFreePlayPays ? 2 : 1;
    for (size_t i = 0; i < columns.size(); ++i) {
      // Column i holds the pays for i + 1 marks, and j is the number caught. A pay of 3 at bet 5
      // shows 15, or 30 on the free-draw page. Cells with a zero pay or without a spot are not
      // written.
      const std::vector<int>& row = paytable_->GetWinsForPick(static_cast<int>(i) + 1);
      for (size_t j = 0; j < row.size(); ++j) {
        if (row[j] != 0 && columns[i].HasMarkSpot(static_cast<int>(j))) columns[i].WriteValue(static_cast<int>(j), row[j] * bet * factor);
      }
    }
  }
  if (canChangeBet) {
    const KenoBettingSystem* betting = KenoBettingSystem::instance();
    // Without a betting system the limit is 1, so at bet 1 both arrows are off. The arrows go by
    // currentBet_, while the cells and the label go by the argument.
    const int maxBet = betting != nullptr ? betting->maxBet : 1;
    if (betUpButton) betUpButton->interactable = currentBet_ < maxBet;
    if (betDownButton) betDownButton->interactable = currentBet_ > 1;
  }
  SetBetLabel(bet);
}

}  // namespace Keno::Ostrel_Isamire
