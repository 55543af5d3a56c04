/*
 * Runs the four-card table's screens through a paid round, the free draws after it and the return
 * to the paid result. The big board writes down the place of each ball of a paid draw, free draws
 * leave that record alone, and ShowPreBonusBoard replays it on the small boards, the cards and the
 * big board's cells before emptying it. Two events of the bonus animation switch the board's
 * background and the play bar's panel, so both views subscribe while enabled. One helper makes the
 * scarabs from the big board's template, which means the small boards need that board in the
 * scene.
 */
#include "keno/games/yendrickisamire/YendrickIsamireKenoViews.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "keno/core/KenoGameStateManager.h"
#include "keno/display/KenoAudio.h"
#include "keno/display/KenoDrawAnimation.h"
#include "keno/games/isamire/IsamireKeno.h"
#include "keno/games/isamire/IsamireKenoLabels.h"
#include "keno/games/yendrick/YendrickKenoBettingSystem.h"
#include "keno/games/yendrick/YendrickKenoCardManager.h"
#include "keno/games/yendrickisamire/YendrickIsamireKeno.h"

// Index: the big board and its cells; the small boards; the pay column and rows; the play bar; the help.

namespace Keno::YendrickIsamire {

using Isamire::IsamireKenoAudio;
using Isamire::IsamireKenoBonusAnimation;

using Isamire::Labels::DrawnNumbers;
using Isamire::Labels::SetAlpha;
using Isamire::Labels::SetText;

namespace {

// A scene without this game counts as being outside free draws, so callers need no null check of
// their own.
bool InFreeDraws() {
  const YendrickIsamireKenoGame* game = YendrickIsamireKenoGame::GetInstance();
  return game != nullptr && game->isBonusRound;
}

// The scarab sits inside its cell's top-right corner, scaled to the cell: the big board's cells and the small
// boards' ones differ in size by half, and a scarab of the big board's size on a small cell lay over the cell
// above. It keeps clear of the cell's middle, where the number is.
Engine::GameObject* ScarabOn(Engine::GameObject* parent) {
  // Null comes back when the scene's board is of another type, its template cannot build or the
  // parent is missing. PlaceScarabs relies on this and passes a cell without checking it.
  const YendrickIsamireKenoBoard* board = YendrickIsamireKenoBoard::GetIsamireInstance();
  if (board == nullptr || !board->scarabTemplate.build || parent == nullptr) return nullptr;
  Engine::GameObject* scarab = Engine::Instantiate(board->scarabTemplate, parent);
  if (scarab == nullptr) return nullptr;
  constexpr float kShareWide = 0.34f, kShareHigh = 0.46f;
  auto& rect = Engine::RectTransform::On(*scarab);
  const Engine::Vector2 cell = Engine::RectTransform::On(*parent).size(), own = rect.sizeDelta;
  // With a size that is not yet known the scarab stays as the template made it, which also keeps
  // the divisions below away from zero.
  if (own.x <= 0 || own.y <= 0 || cell.x <= 0 || cell.y <= 0) return scarab;
  // The tighter of the two shares wins, and the cap of 1 keeps the scarab from growing past its
  // own size. On a 60 by 40 cell a 50 by 50 scarab gets min(1, 0.408, 0.368), so it is scaled by
  // 0.368 to 18.4 units a side.
  const float scale = std::min({1.0f, cell.x * kShareWide / own.x, cell.y * kShareHigh / own.y});
  // Anchor and pivot share the corner, so scaling shrinks the scarab towards that corner and the
  // offset of one unit holds at any scale.
  rect.anchorMin = rect.anchorMax = rect.pivot = {1, 1};
  rect.SetAnchoredPosition({-1, -1});
  scarab->transform.localScale = {scale, scale, 1};
  return scarab;
}

}  // namespace

// ---------------------------------------------------------------- the big board and its cells

YendrickIsamireKenoBoard* YendrickIsamireKenoBoard::GetIsamireInstance() {
  // Null when there is no board or it belongs to another game, so callers have to test the result.
  return dynamic_cast<YendrickIsamireKenoBoard*>(KenoBoard::instance());
}

// The handlers capture a bare this, so the handles are kept and OnDisable must remove them before
// the board goes away.
void YendrickIsamireKenoBoard::OnEnable() {
  YendrickKenoBoard::OnEnable();
  drawBegan_ = KenoDrawAnimation::OnBeginDrawAnimation.Add([this] { OnDrawBegan(); });
  firstEnded_ = IsamireKenoBonusAnimation::OnFirstAnimationEnded.Add([this] { OnFirstAnimationEnded(); });
  finalEnded_ = IsamireKenoBonusAnimation::OnFinalAnimationEnded.Add([this] { OnFinalAnimationEnded(); });
}

void YendrickIsamireKenoBoard::OnDisable() {
  KenoDrawAnimation::OnBeginDrawAnimation.Remove(drawBegan_);
  IsamireKenoBonusAnimation::OnFirstAnimationEnded.Remove(firstEnded_);
  IsamireKenoBonusAnimation::OnFinalAnimationEnded.Remove(finalEnded_);
  YendrickKenoBoard::OnDisable();
}

// In free draws a card that does not play in the bonus is refused before anything else is looked
// at. For the rest, coming from CollectWinnings or ServerConnection shows the marks at once, and
// any other prior state leaves the choice to the base board.
bool YendrickIsamireKenoBoard::ShowsMarksOf(int cardIndex) const {
  if (InFreeDraws()) {
    const auto* cards = Yendrick::YendrickKenoCardManager::Instance();
    const auto* card = cards != nullptr ? dynamic_cast<const YendrickIsamireKenoCard*>(cards->CardAt(cardIndex)) : nullptr;
    if (card == nullptr || !card->playInBonus) return false;
  }
  const GameState prior = KenoGameStateManager::GetPrior();
  if (prior == GameState::CollectWinnings || prior == GameState::ServerConnection) return true;
  return YendrickKenoBoard::ShowsMarksOf(cardIndex);
}

void YendrickIsamireKenoBoard::OnDrawBegan() {
  // A paid draw starts from a record of zeros, one per cell. A free draw must not touch it, or the
  // paid result could not be shown again afterwards.
  if (!InFreeDraws()) preBonusBoard.assign(values.size(), 0);
}

// Counts the ball, colours its cell, picks the sound and, in a paid round, records the ball's
// place. The count must rise before the later steps, because places start at 1 and the last ball
// is recognised by its count. A number without a cell is ignored and not counted.
void YendrickIsamireKenoBoard::OnChosenDrawn(int number) {
  KenoBoardValue* cell = GetBoardValue(number);
  if (cell == nullptr) return;
  ++drawCount;
  cell->SetHit(true);
  const bool freeDraw = InFreeDraws();
  // A miss is heard on any ball, the last one included. A hit on the last ball is silent in a paid
  // round but still sounds in a free draw.
  if (!IsChosenAHit(number)) {
    KenoAudio::Miss();
  } else if (drawCount < DrawnNumbers() || freeDraw) {
    KenoAudio::Hit();
  }
  // Number n is stored at index n - 1, so ball 37 drawn fifth gives preBonusBoard[36] = 5. The
  // size test also covers a record that is still empty or was emptied by ShowPreBonusBoard.
  if (!freeDraw && static_cast<size_t>(number - 1) < preBonusBoard.size()) preBonusBoard[static_cast<size_t>(number - 1)] = drawCount;
  if (drawCount < DrawnNumbers()) return;
  if (const auto* cards = Yendrick::YendrickKenoCardManager::Instance()) {
    for (const auto& card : cards->availableCards) {
      if (auto* c = dynamic_cast<YendrickIsamireKenoCard*>(card.Get())) c->SpawnScarab(number);
    }
  }
  // Reset here, after the last ball, so the next draw counts from 1 again, whether it is paid or
  // free.
  drawCount = 0;
}

void YendrickIsamireKenoBoard::SpawnScarab(YendrickIsamireKenoBoardValue* cell) {
  if (cell != nullptr) cell->SpawnScarab();
}

// The bonus look starts here: the other background goes up and the prompt area turns transparent.
// OnFinalAnimationEnded undoes both.
void YendrickIsamireKenoBoard::OnFirstAnimationEnded() {
  defaultBackgroundBonus.ApplyTo(background.Get());
  SetAlpha(betNagGroup, 0);
}

void YendrickIsamireKenoBoard::OnFinalAnimationEnded() {
  defaultBackground.ApplyTo(background.Get());
  SetAlpha(betNagGroup, 1);
}

// Puts the paid round's result back in place of the last free draw. The small boards and cards
// read the record first, then the cells, and it is emptied at the end, so a second call before the
// next paid draw would find nothing to show.
void YendrickIsamireKenoBoard::ShowPreBonusBoard() {
  SetHits(0);
  if (auto* small = YendrickIsamireKenoOverviewBoard::GetIsamireInstance()) small->ShowPreBonusBoard(preBonusBoard);
  if (const auto* cards = Yendrick::YendrickKenoCardManager::Instance()) {
    for (const auto& card : cards->availableCards) {
      auto* c = dynamic_cast<YendrickIsamireKenoCard*>(card.Get());
      if (c == nullptr) continue;
      // The free draw's marks come off before the paid ones go on, so the two results do not mix
      // on a card.
      c->ClearDrawn();
      c->ShowPreBonusCard(preBonusBoard);
    }
  }
  for (size_t i = 0; i < values.size() && i < preBonusBoard.size(); ++i) {
    auto* cell = dynamic_cast<YendrickIsamireKenoBoardValue*>(values[i].Get());
    if (cell == nullptr) continue;
    const int place = preBonusBoard[i];
    // SetHit runs for undrawn cells as well, which takes off the colour a free draw left there. It
    // also removes the cell's scarab, so SpawnScarab has to come after it.
    cell->SetHit(place > 0);
    if (place > 0 && cell->isPicked) Hit(cell->number);
    // The cell whose recorded place equals the length of the draw held the last ball. In a draw of
    // 20 that is the one entry with the value 20.
    if (place > 0 && place == DrawnNumbers()) cell->SpawnScarab();
  }
  preBonusBoard.clear();
}

// The scarab goes whether the cell turns on or off, and the reference is emptied so that nothing
// later destroys it twice.
void YendrickIsamireKenoBoardValue::SetHit(bool hit) {
  if (Engine::Image* image = ButtonImage()) image->color = hit ? hitColor : normalColor_;
  if (scarabObject) Engine::Destroy(scarabObject);
  scarabObject = {};
  isHit = hit;
}

void YendrickIsamireKenoBoardValue::SpawnScarab() {
  // An earlier scarab is replaced, so repeated calls for the same number leave the cell with one.
  if (scarabObject) Engine::Destroy(scarabObject);
  scarabObject = ScarabOn(gameObject());
}

// ---------------------------------------------------------------- the small boards

YendrickIsamireKenoOverviewBoard* YendrickIsamireKenoOverviewBoard::GetIsamireInstance() {
  return dynamic_cast<YendrickIsamireKenoOverviewBoard*>(Instance());
}

// Puts a scarab on the number's cell of each small board and keeps the objects, because
// EraseAllHits has to destroy them later.
void YendrickIsamireKenoOverviewBoard::PlaceScarabs(int number) {
  for (int i = 0; i < static_cast<int>(overviewCards.size()); ++i) {
    if (Engine::GameObject* scarab = ScarabOn(Cell(i, number))) scarabObjects.emplace_back(scarab);
  }
}

void YendrickIsamireKenoOverviewBoard::ValueDrawn(int number) {
  ++drawCount;
  YendrickKenoOverviewBoard::ValueDrawn(number);
  // The test is for equality and the count returns to 0 in EraseAllHits, so the hits must be
  // erased between two draws. Otherwise the count runs past the last ball and no scarab appears.
  if (drawCount == DrawnNumbers()) PlaceScarabs(number);
}

void YendrickIsamireKenoOverviewBoard::EraseAllHits() {
  YendrickKenoOverviewBoard::EraseAllHits();
  for (const auto& scarab : scarabObjects) {
    // A scarab may already have gone together with its cell, so the reference is tested first.
    if (scarab) Engine::Destroy(scarab);
  }
  scarabObjects.clear();
  drawCount = 0;
}

// Replays the record in number order, not in draw order. It therefore calls the base ValueDrawn,
// which leaves drawCount alone, and finds the last ball by its recorded place. Counting through
// the override would put the scarab on the highest number drawn.
void YendrickIsamireKenoOverviewBoard::ShowPreBonusBoard(const std::vector<int>& pre) {
  EraseAllHits();
  for (size_t i = 0; i < pre.size(); ++i) {
    if (pre[i] <= 0) continue;
    const int number = static_cast<int>(i) + 1;
    YendrickKenoOverviewBoard::ValueDrawn(number);
    if (pre[i] == DrawnNumbers()) PlaceScarabs(number);
  }
}

// ---------------------------------------------------------------- the pay column and rows

YendrickIsamireKenoPaytableBoard* YendrickIsamireKenoPaytableBoard::GetIsamireInstance() {
  return dynamic_cast<YendrickIsamireKenoPaytableBoard*>(GetInstance());
}

void YendrickIsamireKenoPaytableBoard::OnBetChanged(int bet) {
  YendrickKenoPaytableBoard::OnBetChanged(bet);
  // A new bet makes the bonus win on show out of date, so the label is taken down.
  ShowBonusLabel(false, 0);
}

void YendrickIsamireKenoPaytableBoard::CallUpdateDisplay() {
  YendrickKenoPaytableBoard::CallUpdateDisplay();
  const auto* cards = Yendrick::YendrickKenoCardManager::Instance();
  const Yendrick::YendrickKenoCard* card = cards != nullptr ? cards->ActiveCard.Get() : nullptr;
  // The base's display stands when no single card is active or the active one has caught nothing.
  // From one catch on, the header is shown with the number of catches.
  if (card == nullptr || card->Draws < 1) return;
  if (hitHeader) hitHeader->SetActive(true);
  SetText(hitLabel, std::to_string(card->Draws));
}

void YendrickIsamireKenoPaytableBoard::ShowBonusLabel(bool show, int bonusWin) {
  Isamire::Labels::ShowBonusWin(bonusWinLabel, show, bonusWin);
}

void YendrickIsamireKenoPaytableBoard::ShowPreBonusWinnings() {
  // A running win display is stopped first, so the paid round's wins start from the beginning.
  StopDisplayingWins();
  StartWinDisplay();
}

void YendrickIsamireKenoPaytableBoardManager::ShowField(int fieldIndex, bool show) {
  if (fieldIndex < 0 || fieldIndex >= static_cast<int>(cardRows.size()) || !cardRows[static_cast<size_t>(fieldIndex)]) return;
  cardRows[static_cast<size_t>(fieldIndex)]->SetActive(show);
}

// ---------------------------------------------------------------- the play bar

YendrickIsamireKenoPlayBar* YendrickIsamireKenoPlayBar::GetIsamireInstance() {
  return dynamic_cast<YendrickIsamireKenoPlayBar*>(Instance());
}

void YendrickIsamireKenoPlayBar::OnEnable() {
  YendrickKenoPlayBar::OnEnable();
  firstEnded_ = IsamireKenoBonusAnimation::OnFirstAnimationEnded.Add([this] { OnFirstAnimationEnded(); });
  finalEnded_ = IsamireKenoBonusAnimation::OnFinalAnimationEnded.Add([this] { OnFinalAnimationEnded(); });
}

void YendrickIsamireKenoPlayBar::OnDisable() {
  IsamireKenoBonusAnimation::OnFirstAnimationEnded.Remove(firstEnded_);
  IsamireKenoBonusAnimation::OnFinalAnimationEnded.Remove(finalEnded_);
  YendrickKenoPlayBar::OnDisable();
}

void YendrickIsamireKenoPlayBar::StartButtonPressed() { StartThemedRound(true); }

void YendrickIsamireKenoPlayBar::EraseButtonPressed() {
  if (KenoGameStateManager::GetState() != GameState::Pick) return;
  const auto* cards = Yendrick::YendrickKenoCardManager::Instance();
  // An ActiveIndex of -1 means that no single card is active, and then the button erases all
  // cards. The null test comes first, so without a card manager the base's erase runs.
  if (cards == nullptr || cards->ActiveIndex != -1) {
    YendrickKenoPlayBar::EraseButtonPressed();
  } else {
    EraseAllCards();
  }
}

void YendrickIsamireKenoPlayBar::EnablePlayBarButtons() {
  // The forced-draw button keeps its state through the free draws.
  const bool pickShown = pickButton && pickButton->gameObject()->activeSelf();
  // Both values have to be read before the base call, which may change them. Outside free draws
  // the base's result is kept.
  const bool pickUsable = pickButton && pickButton->interactable;
  YendrickKenoPlayBar::EnablePlayBarButtons();
  if (InFreeDraws() && pickButton) {
    pickButton->gameObject()->SetActive(pickShown);
    pickButton->interactable = pickUsable;
  }
}

void YendrickIsamireKenoPlayBar::SetWin(int amount) {
  // With number sprites in use the text label is left alone here, while HideWin empties it in
  // either case.
  if (!useNumberSprites) SetText(winLabel, std::to_string(amount));
}

void YendrickIsamireKenoPlayBar::HideWin() { SetText(winLabel, ""); }

void YendrickIsamireKenoPlayBar::SetBonusWin(int amount) { SetText(bonusWinLabelLower, std::to_string(amount)); }

void YendrickIsamireKenoPlayBar::HideBonusWin() { SetText(bonusWinLabelLower, ""); }

void YendrickIsamireKenoPlayBar::OnFirstAnimationEnded() {
  const YendrickIsamireKenoGame* game = YendrickIsamireKenoGame::GetInstance();
  // The panel opens with the game's remaining count, or with 0 when there is no game.
  Isamire::Labels::OpenBonusPanel(defaultGroup, bonusGroup, bonusWinLabelLower, bonusCompletedLabel, bonusRemainingLabel,
                                  game != nullptr ? game->bonusRoundsRemaining : 0);
}

void YendrickIsamireKenoPlayBar::OnFinalAnimationEnded() { Isamire::Labels::CloseBonusPanel(defaultGroup, bonusGroup); }

void YendrickIsamireKenoPlayBar::UpdateRoundCount(int completed, int remaining) {
  Isamire::Labels::SetRoundCount(bonusCompletedLabel, bonusRemainingLabel, completed, remaining);
}

void YendrickIsamireKenoPlayBar::Rollup(int current, int winnings, std::function<void()> methodCallback) {
  // The length follows the winnings and not the starting amount, and the sound gets the same
  // length so that it ends with the counter.
  const float duration = CalculateRollupDuration(winnings);
  if (KenoAudio* audio = KenoAudio::Instance()) audio->Rollup(duration);
  // The tween's callbacks hold a checked reference, because the play bar can be destroyed while
  // the count is still running.
  const Engine::Ref<YendrickIsamireKenoPlayBar> self(this);
  winTween_ = Engine::Tweens::Value(static_cast<float>(current), static_cast<float>(current + winnings), duration,
                                    [self](float value) {
                                      if (!self) return;
                                      // Whole amounts are shown. Rollup(120, 30) runs from 120 to
                                      // 150, and a step at 134.6 shows 135. Which meter receives
                                      // it is decided at each step, not once at the start.
                                      const int shown = static_cast<int>(std::nearbyint(value));
                                      if (InFreeDraws()) {
                                        self->SetBonusWin(shown);
                                      } else {
                                        self->SetWin(shown);
                                      }
                                    },
                                    this)
                  .SetEase(Engine::Ease::Linear)
                  .OnComplete([self, callback = std::move(methodCallback)] {
                    if (!self) return;
                    // The caller's callback may be empty. When there is one, it runs before
                    // RollupComplete, so its changes are in place when the roll-up is reported as
                    // done.
                    if (callback) callback();
                    self->RollupComplete();
                  });
}

// ---------------------------------------------------------------- the help

void YendrickIsamireKenoGameInfo::Start() {
  YendrickWubbletKenoGameInfo::Start();
  if (morePaysButton) {
    morePaysButton->onClick.AddListener([self = Engine::Ref<YendrickIsamireKenoGameInfo>(this)] {
      if (self) self->SwitchPays();
    });
  }
}

void YendrickIsamireKenoGameInfo::Open() {
  // The help opens on the normal pays even if it was closed on the doubled ones. The flag must
  // change before UpdateDisplay, since PayMultiplier reads it.
  showBonus = false;
  if (morePaysImage && !morePaysSprites.empty()) morePaysImage->SetSprite(morePaysSprites[0]);
  UpdateDisplay(CurrentBet());
  YendrickWubbletKenoGameInfo::Open();
}

void YendrickIsamireKenoGameInfo::SwitchPays() {
  showBonus = !showBonus;
  const size_t picture = showBonus ? 1 : 0;
  // If the second picture is missing the image stays as it was, but the pays still switch.
  if (morePaysImage && picture < morePaysSprites.size()) morePaysImage->SetSprite(morePaysSprites[picture]);
  UpdateDisplay(CurrentBet());
  KenoAudio::ButtonPress();
}

void YendrickIsamireKenoGameInfo::UpdateDisplay(int bet) { YendrickWubbletKenoGameInfo::UpdateDisplay(bet); }

}  // namespace Keno::YendrickIsamire
