/*
 * Paints the spots of the Isamire main and slave boards, counts the main board's balls and
 * switches the main board in and out of its bonus look. Two conditions steer nearly everything:
 * free draws (IsBonusRound), which use the bonus sprites and sounds and leave the main draw's
 * displays alone, and additional draws, whose balls go to the base board. While the main draw
 * runs, preBonusBoard records the place of each ball, so ShowPreBonusBoard can repaint that draw
 * after free draws have used the same spots. The record must therefore survive until then, which
 * is why EraseAllHits spares it during free draws.
 */
#include "keno/games/ostrelisamire/OstrelGlendorIsamireKenoBoards.h"

#include <algorithm>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "keno/core/KenoGame.h"
#include "keno/display/KenoAudio.h"
#include "keno/display/KenoDrawAnimation.h"
#include "keno/games/ostrelclassic/OstrelGlendorKenoRound.h"
#include "keno/games/ostrelisamire/OstrelGlendorIsamireKenoRound.h"
#include "keno/games/ostrelisamire/OstrelGlendorIsamireKenoScreens.h"

// Index: tables; spots; the main board (counting, the record of the main draw, banners, the bonus look,
// lifecycle); the slave board.

namespace Keno::Ostrel_Isamire {

using Ostrel_Classic::BoardTable;

namespace {

// The theme's pays light a catch from the lowest paying one (two spots never pay).
constexpr BoardTable kBorderOverlayTable = {{
    {0},
    {0, 0},
    {0, 1, 2},
    {0, 1, 2, 3},
    {0, 0, 1, 2, 3},
    {0, 0, 1, 2, 3, 4},
    {0, 0, 1, 2, 3, 4, 5},
    {0, 0, 0, 1, 2, 3, 4, 5},
    {0, 0, 0, 1, 2, 3, 4, 5, 6},
    {0, 0, 0, 1, 2, 3, 4, 5, 6, 7},
}};

// Narrower than the overlay table: each 1 here falls on an entry that is above 0 there, but not
// the reverse. In the last row the overlay starts at the fourth entry and the sparkle only at the
// seventh.
constexpr BoardTable kSparkleStateTable = {{
    {0},
    {0, 0},
    {0, 0, 1},
    {0, 0, 0, 1},
    {0, 0, 0, 1, 1},
    {0, 0, 0, 0, 1, 1},
    {0, 0, 0, 0, 0, 1, 1},
    {0, 0, 0, 0, 0, 1, 1, 1},
    {0, 0, 0, 0, 0, 1, 1, 1, 1},
    {0, 0, 0, 0, 0, 0, 1, 1, 1, 1},
}};

// False when no game of this theme is running, so the boards then keep their ordinary look.
bool InFreeDraws() {
  const OstrelGlendorIsamireKenoGame* game = OstrelGlendorIsamireKenoGame::GetInstance();
  return game != nullptr && game->IsBonusRound;
}

bool InAdditionalDraws() {
  const OstrelGlendorIsamireKenoGame* game = OstrelGlendorIsamireKenoGame::GetInstance();
  return game != nullptr && game->IsPerformingAdditionalDraws();
}

bool Skipping() {
  const auto* animation = Ostrel_Classic::OstrelGlendorKenoDrawAnimation::GetInstance();
  return animation != nullptr && animation->IsSkippingAnimations();
}

// Falls back to 20, the length of a normal draw, when there is no game to ask.
int DrawnNumbers() {
  const KenoGame* game = KenoGame::Instance();
  return game != nullptr ? game->numDrawnNumbers : 20;
}

// A missing object, child or component all give null, which the colour helpers below accept, so
// callers need no test of their own.
Engine::Text* TextUnder(const Engine::Ref<Engine::GameObject>& object) {
  if (!object) return nullptr;
  const Engine::GameObject* text = object->Find("Text");
  return text != nullptr ? text->GetComponent<Engine::Text>() : nullptr;
}

// An empty sprite name keeps the picture already there, so a sprite left unset in the scene never
// blanks a spot.
void SetSprite(Engine::Image* image, const std::string& sprite) {
  if (image != nullptr && !sprite.empty()) image->SetSprite(sprite);
}

void SetColor(Engine::Text* text, Engine::Color color) {
  if (text != nullptr) text->color = color;
}

// Only the alpha goes to 0. The next SetColor writes a whole colour and so brings the digits back.
void Transparent(Engine::Text* text) {
  if (text != nullptr) text->color.a = 0;
}

Engine::Image* ImageOf(const Engine::Ref<Engine::GameObject>& object) {
  return object ? object->GetComponent<Engine::Image>() : nullptr;
}

// Shared by the main board and the slave boards: the eligible banner.
void ShowEligible(const Engine::Ref<Engine::GameObject>& banner, bool show) {
  if (!banner) return;
  if (show) OstrelGlendorIsamireKenoSequences::PopBanner(banner.Get());
  banner->SetActive(show);
}

}  // namespace

// ---------------------------------------------------------------- spots

Engine::Text* OstrelGlendorIsamireKenoBoardValue::BadgeText() const { return TextUnder(pickBadge); }

// The badge is painted before it is switched on, and isPicked is stored before the announcement,
// so listeners read the new mark. Repeating the current mark announces nothing, but picking a
// picked spot again does put the plain picked sprite back over a hit or scarab.
void OstrelGlendorIsamireKenoBoardValue::Pick(bool doPick, bool silent) {
  const bool changed = isPicked != doPick;
  isPicked = doPick;
  if (doPick) {
    SetColor(BadgeText(), pickStateBackgroundColor);
    SetSprite(ImageOf(pickBadge), spritePicked);
  }
  if (pickBadge) pickBadge->SetActive(doPick);
  if (changed) AnnouncePick(silent);
}

// Paints only the layer that isPicked selects, the badge for a marked spot and the button for an
// unmarked one, so the mark must be set first. For example, a marked spot that is hit in free
// draws gets spriteBonusHit on its badge, and an unmarked one without a hit in the main draw gets
// spriteDefault on its button. The text colour is written each time because SetScarab may have
// made the digits transparent.
void OstrelGlendorIsamireKenoBoardValue::SetHit(bool hit) {
  const bool free = InFreeDraws();
  if (!isPicked) {
    SetColor(NumberText(), defaultTextColor);
    SetSprite(buttonImage_.Get(), hit ? (free ? spriteBonusDrawn : spriteDrawn) : (free ? spriteBonusDefault : spriteDefault));
  } else {
    SetColor(BadgeText(), pickStateBackgroundColor);
    SetSprite(ImageOf(pickBadge), hit ? (free ? spriteBonusHit : spriteHit) : (free ? spriteBonusPicked : spritePicked));
  }
  isHit = hit;
}

// Covers the number with the scarab picture, leaving isHit as it was. A later SetHit replaces the
// picture and makes the digits visible again.
void OstrelGlendorIsamireKenoBoardValue::SetScarab() {
  if (isPicked) {
    Transparent(BadgeText());
    SetSprite(ImageOf(pickBadge), spriteScarabPicked);
  } else {
    Transparent(NumberText());
    SetSprite(buttonImage_.Get(), spriteScarabNormal);
  }
}

// Both texts change whether or not the spot is marked, so a later pick or unpick still shows the
// right font. The size is rewritten in both directions, so neither look inherits another size.
void OstrelGlendorIsamireKenoBoardValue::SetBonus(bool isBonus) {
  for (Engine::Text* text : {NumberText(), BadgeText()}) {
    if (text == nullptr) continue;
    text->font = isBonus ? fontBonus : fontDefault;
    text->fontStyle = isBonus ? Engine::FontStyle::BoldAndItalic : Engine::FontStyle::Italic;
    text->fontSize = fontDefaultSize;
  }
}

Engine::Text* OstrelGlendorIsamireKenoSlaveBoardValue::BadgeText() const { return TextUnder(pickBadge); }

// Unlike the main board's spot this one announces nothing: it mirrors marks made elsewhere.
void OstrelGlendorIsamireKenoSlaveBoardValue::Pick(bool isPick) {
  isPicked = isPick;
  if (isPick) {
    SetColor(BadgeText(), pickStateTextColor);
    SetSprite(ImageOf(pickBadge), spritePicked);
  }
  if (pickBadge) pickBadge->SetActive(isPick);
}

// The same two layers as on the main board, but with no bonus variants, since the look here does
// not depend on free draws.
void OstrelGlendorIsamireKenoSlaveBoardValue::SetHit(bool hit) {
  if (isPicked) {
    SetColor(BadgeText(), pickStateTextColor);
    SetSprite(ImageOf(pickBadge), hit ? spriteHit : spritePicked);
  } else {
    SetColor(valueText.Get(), defaultTextColor);
    SetSprite(SpotImage(), hit ? spriteDrawn : spriteDefault);
  }
  isHit = hit;
}

void OstrelGlendorIsamireKenoSlaveBoardValue::SetScarab() {
  if (isPicked) {
    Transparent(BadgeText());
    SetSprite(ImageOf(pickBadge), spriteScarabPicked);
  } else {
    Transparent(valueText.Get());
    SetSprite(SpotImage(), spriteScarabNormal);
  }
}

// ---------------------------------------------------------------- the main board: counting

OstrelGlendorIsamireKenoBoard* OstrelGlendorIsamireKenoBoard::GetInstance() {
  return dynamic_cast<OstrelGlendorIsamireKenoBoard*>(KenoBoard::instance());
}

const BoardTable& OstrelGlendorIsamireKenoBoard::BorderOverlayTable() const { return kBorderOverlayTable; }

const BoardTable& OstrelGlendorIsamireKenoBoard::SparkleStateTable() const { return kSparkleStateTable; }

// Places count from 1, so 0 in preBonusBoard can mean "not drawn": if the third ball is 17, entry
// 16 becomes 3. Slave draws leave before the counter moves and so cannot disturb the main draw's
// record. Free draws do use the counter, but send their hits to the play bar and leave the record
// and LastDrawnValueWasPicked alone.
void OstrelGlendorIsamireKenoBoard::OnChosenDrawn(int number) {
  if (InAdditionalDraws()) {
    OstrelGlendorKenoBoard::OnChosenDrawn(number);
    return;
  }
  ++preBonusDrawCount;
  const bool picked = CountBall(number, Skipping());
  const bool lastOfDraw = preBonusDrawCount >= DrawnNumbers();
  if (InFreeDraws()) {
    if (auto* playBar = OstrelGlendorIsamireKenoPlayBar::GetInstance()) playBar->SetHit(Hits());
  } else {
    LastDrawnValueWasPicked = picked;
    // The size test also covers an empty record, as when no OnDrawBegan has filled it.
    if (number >= 1 && number <= static_cast<int>(preBonusBoard.size())) preBonusBoard[static_cast<size_t>(number - 1)] = preBonusDrawCount;
  }
  // Back to 0 on the last ball, so the next main or free draw starts at place 1. The test was
  // taken earlier, from the count that includes this ball.
  if (lastOfDraw) preBonusDrawCount = 0;
}

void OstrelGlendorIsamireKenoBoard::PlayBallSound(bool caught) {
  if (!InFreeDraws()) {
    OstrelGlendorKenoBoard::PlayBallSound(caught);
  } else if (caught) {
    OstrelGlendorIsamireKenoAudio::PlayHitBonus();
  } else {
    OstrelGlendorIsamireKenoAudio::PlayMissBonus();
  }
}

// Free draws must not overwrite the main draw's hit display. Code that has to change the count
// itself in any phase calls KenoBoard::SetHits by name and so bypasses this override.
void OstrelGlendorIsamireKenoBoard::SetHits(int numHits) {
  if (!InFreeDraws()) OstrelGlendorKenoBoard::SetHits(numHits);
}

void OstrelGlendorIsamireKenoBoard::SetWins() {
  if (!InFreeDraws()) OstrelGlendorKenoBoard::SetWins();
}

// The main board's spots are wiped in every phase, because each draw reuses them. The slave boards
// and preBonusBoard are wiped only outside free draws, as they still hold results of the round
// that free draws must not lose.
void OstrelGlendorIsamireKenoBoard::EraseAllHits() {
  for (const auto& value : values) {
    if (value) value->SetHit(false);
  }
  KenoBoard::SetHits(0);
  if (!InFreeDraws()) {
    for (const auto& slave : slaveBoards) {
      if (slave) slave->EraseAllHits();
    }
    preBonusBoard.clear();
  }
  ResetHits();
  ResetWins();
  CeasePulseHits();
}

// ---------------------------------------------------------------- the main board: the record of the main draw

void OstrelGlendorIsamireKenoBoard::OnDrawBegan() {
  // The zeros are appended, so a record already held keeps its first 80 places. A new record
  // starts blank only if the old one was cleared first, by EraseAllHits or ShowPreBonusBoard.
  if (!InFreeDraws()) preBonusBoard.insert(preBonusBoard.end(), 80, 0);
}

// Rebuilds the main draw from its record: the hit count restarts at 0 and rises by one for each
// marked spot that was drawn. IsBonusRound should already be off, otherwise SetHit picks the bonus
// sprites and the SetHits and SetWins overrides do nothing. The spots must come in number order,
// since entry i belongs to number i + 1.
void OstrelGlendorIsamireKenoBoard::ShowPreBonusBoard() {
  KenoBoard::SetHits(0);
  const std::vector<Ostrel_Classic::OstrelGlendorKenoBoardValue*> spots = GetValues();
  for (size_t i = 0; i < spots.size(); ++i) {
    auto* spot = dynamic_cast<OstrelGlendorIsamireKenoBoardValue*>(spots[i]);
    if (spot == nullptr) continue;
    const int place = i < preBonusBoard.size() ? preBonusBoard[i] : 0;
    spot->SetHit(place > 0);
    if (place > 0 && spot->isPicked) {
      KenoBoard::SetHits(Hits() + 1);
      SetHits(Hits());
      SetWins();
    }
    // The last ball carries the scarab: with 20 balls, only place 20 passes. This has to follow
    // SetHit, which would paint over the scarab.
    if (place >= DrawnNumbers()) spot->SetScarab();
  }
  // The record serves once. A second call would find it empty and show every spot as not drawn.
  preBonusBoard.clear();
}

// A negative index means the main board, any other is a slave board's index. A board or spot that
// is not found is passed over.
void OstrelGlendorIsamireKenoBoard::DisplayScarab(int boardIndex, int boardValue) {
  if (boardIndex < 0) {
    if (auto* spot = dynamic_cast<OstrelGlendorIsamireKenoBoardValue*>(ValueFor(boardValue))) spot->SetScarab();
    return;
  }
  if (Ostrel_Classic::OstrelGlendorKenoSlaveBoard* slave = SlaveAt(boardIndex)) {
    if (auto* spot = dynamic_cast<OstrelGlendorIsamireKenoSlaveBoardValue*>(slave->ValueFor(boardValue))) spot->SetScarab();
  }
}

// ---------------------------------------------------------------- the main board: states and banners

void OstrelGlendorIsamireKenoBoard::OnGameStateBegins(GameState state) {
  if (state == GameState::Bonus) {
    // Eligibility is captured as the bonus begins, so later code can still ask for it once the
    // live answer has changed.
    WasEligibleBonus = EligibleForBonus();
  } else if (state == GameState::Draw) {
    canFocusSlaveBoards = false;
  } else if (state == GameState::Pick && !InAdditionalDraws() && !InFreeDraws()) {
    // The round also enters Pick before each slave draw, and that Pick must not let the player
    // change marks or focus. Only a Pick outside additional and free draws unlocks them, so the
    // lock set by Draw lasts through the round.
    canFocusSlaveBoards = true;
    EnablePicking();
  }
}

void OstrelGlendorIsamireKenoBoard::OnClearLastGame() {
  OstrelGlendorKenoBoard::OnClearLastGame();
  ShowBonusEligible(false);
  ShowBonusComplete(false, false);
}

void OstrelGlendorIsamireKenoBoard::ShowBonusEligible(bool show) { ShowEligible(bonusEligibleOverlay, show); }

void OstrelGlendorIsamireKenoBoard::ShowBonusComplete(bool show, bool animate) {
  // The routine is handed over as a function that creates it, and its handle is kept in
  // bonusCompleteRoutine on this board.
  OstrelGlendorIsamireKenoSequences::ShowBanner(*this, bonusCompleteOverlay, bonusCompleteRoutine, show, animate,
                                                [this] { return BonusCompleteRoutine(); });
}

Engine::Routine OstrelGlendorIsamireKenoBoard::BonusCompleteRoutine() {
  return OstrelGlendorIsamireKenoSequences::RepeatBanner(bonusCompleteOverlay, &bonusCompleteRunCount);
}

// The boards switch at once, without a fade, so the callback runs before this returns. Slave
// boards of another type are skipped.
void OstrelGlendorIsamireKenoBoard::ShowSlaves(bool show, std::function<void()> callback) {
  for (const auto& slave : slaveBoards) {
    if (auto* themed = dynamic_cast<OstrelGlendorIsamireKenoSlaveBoard*>(slave.Get())) themed->ShowBoard(show);
  }
  if (callback) callback();
}

// ---------------------------------------------------------------- the main board: the bonus look

void OstrelGlendorIsamireKenoBoard::SetBonusLook(bool bonus) {
  // Both looks are written from stored values rather than toggled, so repeating a call with the
  // same argument changes nothing further. Each part left unset in the scene is skipped.
  if (boardTransform) {
    boardTransform->SetAnchoredPosition(bonus ? bonusBoardPosition : defaultBoardPosition);
    const float scale = bonus ? bonusBoardScale : defaultBoardScale;
    boardTransform->gameObject()->transform.localScale = {scale, scale, 1};
  }
  if (boardDashboard) boardDashboard->SetActive(!bonus);
  if (boardFrame) boardFrame->SetActive(!bonus);
  for (const auto& value : values) {
    if (auto* spot = dynamic_cast<OstrelGlendorIsamireKenoBoardValue*>(value.Get())) spot->SetBonus(bonus);
  }
  // Found by its path in the scene, so renaming or moving any object on that path silently leaves
  // the background unchanged.
  if (Engine::GameObject* background = gameObject()->Find("GRP_Boards/GRP_Main/GRP_Board/IMG_Background")) {
    SetSprite(background->GetComponent<Engine::Image>(), bonus ? defaultBackgroundBonus : defaultBackground);
  }
  if (betNagGroup) betNagGroup->alpha = bonus ? 0.0f : 1.0f;
}

void OstrelGlendorIsamireKenoBoard::OnFirstAnimationEnded() { SetBonusLook(true); }

void OstrelGlendorIsamireKenoBoard::OnFinalAnimationEnded() { SetBonusLook(false); }

void OstrelGlendorIsamireKenoBoard::OnEnable() {
  OstrelGlendorKenoBoard::OnEnable();
  // The handles are kept so that OnDisable can remove exactly these handlers. The events are
  // static and the handlers hold a bare pointer to this board, so one left behind could run after
  // the board is gone.
  drawBegan_ = KenoDrawAnimation::OnBeginDrawAnimation.Add([this] { OnDrawBegan(); });
  firstEnded_ = OstrelGlendorIsamireKenoDrawAnimation::OnFirstAnimationEnded.Add([this] { OnFirstAnimationEnded(); });
  finalEnded_ = OstrelGlendorIsamireKenoDrawAnimation::OnFinalAnimationEnded.Add([this] { OnFinalAnimationEnded(); });
}

void OstrelGlendorIsamireKenoBoard::OnDisable() {
  OstrelGlendorKenoBoard::OnDisable();
  KenoDrawAnimation::OnBeginDrawAnimation.Remove(drawBegan_);
  OstrelGlendorIsamireKenoDrawAnimation::OnFirstAnimationEnded.Remove(firstEnded_);
  OstrelGlendorIsamireKenoDrawAnimation::OnFinalAnimationEnded.Remove(finalEnded_);
}

// ---------------------------------------------------------------- the slave board

void OstrelGlendorIsamireKenoSlaveBoard::Awake() {
  // A group set in the scene takes precedence over the object's own. With neither, ShowBoard does
  // nothing.
  if (!canvasGroup) canvasGroup = Engine::Ref<Engine::CanvasGroup>(GetComponent<Engine::CanvasGroup>());
}

void OstrelGlendorIsamireKenoSlaveBoard::DrawValue(int number, bool drawSilent) {
  OstrelGlendorKenoSlaveBoard::DrawValue(number, drawSilent);
  // Free draws leave LastDrawnValueWasPicked at the value from this board's own draw. Outside
  // them, a number with no spot here counts as not picked.
  if (InFreeDraws()) return;
  const Ostrel_Classic::OstrelGlendorKenoSlaveBoardValue* spot = ValueFor(number);
  LastDrawnValueWasPicked = spot != nullptr && spot->isPicked;
}

void OstrelGlendorIsamireKenoSlaveBoard::OnClearLastGame() {
  ShowBonusEligible(false);
  ShowBonusComplete(false, false);
  // Both banners go in every phase, but the base clearing waits while free draws run, so the slave
  // board's own results stay up until the round is over.
  if (!InFreeDraws()) OstrelGlendorKenoSlaveBoard::OnClearLastGame();
}

void OstrelGlendorIsamireKenoSlaveBoard::ShowBonusEligible(bool show) { ShowEligible(bonusEligibleOverlay, show); }

void OstrelGlendorIsamireKenoSlaveBoard::ShowBonusComplete(bool show, bool animate) {
  OstrelGlendorIsamireKenoSequences::ShowBanner(*this, bonusCompleteOverlay, bonusCompleteRoutine, show, animate,
                                                [this] { return BonusCompleteRoutine(); });
}

Engine::Routine OstrelGlendorIsamireKenoSlaveBoard::BonusCompleteRoutine() {
  return OstrelGlendorIsamireKenoSequences::RepeatBanner(bonusCompleteOverlay, &bonusCompleteRunCount);
}

void OstrelGlendorIsamireKenoSlaveBoard::ShowBoard(bool show) {
  if (!canvasGroup) return;
  // Opacity alone would leave an invisible board still taking touches, so all three settings
  // change together. The object itself stays active.
  canvasGroup->alpha = show ? 1.0f : 0.0f;
  canvasGroup->blocksRaycasts = show;
  canvasGroup->interactable = show;
}

}  // namespace Keno::Ostrel_Isamire
