/*
 * Gives keno spots an egg that hatches when its spot is hit, and turns the number of hatched eggs
 * on a board into a pay multiplier of 1, 4 or 8. The state sits in the egg object's active flag
 * and in eggHatched; the multiplier is recounted from the spots at every request, so pay, banner
 * and win-table row agree without a stored copy. An egg must be shown before the hit reaches its
 * spot, because a hidden one ignores Hatch. Clearing the last game takes the shown eggs away,
 * which brings the multiplier back to 1.
 */
#include "keno/games/ostrelwubblet/OstrelGlendorWubbletKenoBoards.h"

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "keno/core/KenoGameStateManager.h"
#include "keno/display/KenoAudio.h"
#include "keno/games/ostrelclassic/OstrelGlendorKenoRound.h"
#include "keno/games/ostrelisamire/OstrelGlendorIsamireKenoRound.h"
#include "keno/games/ostrelwubblet/OstrelGlendorWubbletKenoRound.h"

// Index: tables; eggs and spots; the main board; the slave board; the pays; the ten-board win table.

namespace Keno::Ostrel_Wubblet {

using Ostrel_Classic::BoardTable;
using Ostrel_Isamire::OstrelGlendorIsamireKenoSequences;

namespace {

// Row r, counted from zero, lists r + 1 values: some leading zeros, then steps of one. The first
// five rows start with one zero, the next three with two and the last two with three, so the tenth
// row ends at 7.
constexpr BoardTable kBorderOverlayTable = {{
    {0},
    {0, 1},
    {0, 1, 2},
    {0, 1, 2, 3},
    {0, 1, 2, 3, 4},
    {0, 0, 1, 2, 3, 4},
    {0, 0, 1, 2, 3, 4, 5},
    {0, 0, 1, 2, 3, 4, 5, 6},
    {0, 0, 0, 1, 2, 3, 4, 5, 6},
    {0, 0, 0, 1, 2, 3, 4, 5, 6, 7},
}};

// Same row lengths as the border table, but the values are flags: once a row turns to 1 it stays
// 1. The fourth row, 0 0 0 1, has it in the last place alone.
constexpr BoardTable kSparkleStateTable = {{
    {0},
    {0, 1},
    {0, 0, 1},
    {0, 0, 0, 1},
    {0, 0, 0, 1, 1},
    {0, 0, 0, 0, 1, 1},
    {0, 0, 0, 0, 1, 1, 1},
    {0, 0, 0, 0, 0, 1, 1, 1},
    {0, 0, 0, 0, 0, 1, 1, 1, 1},
    {0, 0, 0, 0, 0, 1, 1, 1, 1, 1},
}};

// Without a draw animation instance this is false, so the egg sounds play.
bool Skipping() {
  const auto* animation = Ostrel_Classic::OstrelGlendorKenoDrawAnimation::GetInstance();
  return animation != nullptr && animation->IsSkippingAnimations();
}

// The count must match exactly: 0, 1, or 4 and more hatched eggs all give 1.
int MultiplierOf(int hatched) { return hatched == 2 ? 4 : hatched == 3 ? 8 : 1; }

// Spot is the themed spot class to look for, so the main and slave boards share one count. An egg
// must be both shown and hatched to count; null entries and spots of another class fail the cast
// and are passed over.
template <class Spot, class Spots>
int HatchedMultiplier(const Spots& spots) {
  int hatched = 0;
  for (const auto& spot : spots) {
    const auto* themed = dynamic_cast<const Spot*>(spot.Get());
    if (themed != nullptr && themed->eggActive() && themed->eggHatched()) ++hatched;
  }
  return MultiplierOf(hatched);
}

// Pays 0 while no game state manager exists.
int Winnings(int picks, int hits, int bet, int multiplier) {
  KenoGameStateManager* manager = KenoGameStateManager::Instance();
  return manager != nullptr ? manager->CalculateWinnings(picks, hits, bet, multiplier) : 0;
}

int BetAt(int index) {
  const auto* betting = Ostrel_Classic::OstrelGlendorKenoBettingSystem::GetInstance();
  return betting != nullptr ? betting->GetBetAtIndex(index) : 0;
}

// The marks live on the main board; slave boards read them here for their own pay.
int MainMarks() {
  const KenoBoard* board = KenoBoard::instance();
  return board != nullptr ? board->numPicked : 0;
}

// Switches the animator alone; whether the badge is visible stays with Pick.
void SetBadgeAnimation(const Engine::Ref<Engine::GameObject>& badge, bool on) {
  if (!badge) return;
  if (auto* animator = badge->GetComponent<Engine::Animator>()) animator->SetEnabled(on);
}

// An empty name keeps the current picture, so a picture left unset in the scene does not blank the
// image.
void SetSprite(Engine::Image* image, const std::string& sprite) {
  if (image != nullptr && !sprite.empty()) image->SetSprite(sprite);
}

// The round-complete banner of a board, alike on the main board and the slave boards.
template <class Board>
void ShowBanner(Board& board, bool hasWin, int multiplier, bool animate, const std::string& four, const std::string& eight) {
  const Engine::Ref<Engine::GameObject>& overlay = board.roundCompleteOverlay;
  if (!overlay) return;
  if (auto* image = overlay->GetComponent<Engine::Image>()) {
    // A multiplier of 1 leaves the picture as it was, which does no harm because the banner is
    // asked for only above 1.
    if (multiplier == 8) SetSprite(image, eight);
    if (multiplier == 4) SetSprite(image, four);
  }
  // Two hatched eggs on a board without a win give a multiplier of 4 but a false show condition.
  // The lambda goes through the virtual RoundCompleteRoutine, so a derived board can supply its
  // own sequence.
  OstrelGlendorIsamireKenoSequences::ShowBanner(board, overlay, board.roundCompleteRoutine, hasWin && multiplier > 1, animate,
                                                [&board] { return board.RoundCompleteRoutine(); });
}

template <class Board>
void HideBanner(Board& board) {
  // Stopped before the overlay is hidden, so the repeating routine cannot go on working on it
  // afterwards.
  board.StopRoutine(board.roundCompleteRoutine);
  if (board.roundCompleteOverlay) board.roundCompleteOverlay->SetActive(false);
}

}  // namespace

// ---------------------------------------------------------------- eggs and spots

void Egg::Find(Engine::GameObject& spot) {
  // A reference already set is kept, and the search by name is the fallback.
  if (!pickBonus) pickBonus = Engine::Ref<Engine::GameObject>(spot.Find("PickBonus"));
  if (Engine::Animator* animation = Animation()) animation->SetEnabled(true);
}

// Without an egg object this returns before touching the number, which therefore stays readable.
// Showing an egg does not reset eggHatched; that happens on taking it away, so a used egg has to
// be taken away before it is shown for a new game.
void Egg::Activate(bool activate, Engine::Text* number) {
  if (!pickBonus) return;
  if (number != nullptr) number->gameObject()->SetActive(!activate);
  pickBonus->SetActive(activate);
  if (activate) {
    if (!Skipping()) OstrelGlendorWubbletKenoAudio::PlayEggSpawn();
    return;
  }
  // Both the animation flag and eggHatched are cleared, or the next egg on this spot would appear
  // hatched and count at once.
  if (Engine::Animator* animation = Animation(); animation != nullptr && animation->GetBool("doPlay")) animation->SetBool("doPlay", false);
  eggHatched = false;
}

// The sound is skipped along with the animations, but eggHatched is set either way, so skipping
// does not change the pay.
void Egg::Hatch() {
  if (!Active()) return;
  if (Engine::Animator* animation = Animation()) animation->SetBool("doPlay", true);
  if (!Skipping()) OstrelGlendorWubbletKenoAudio::PlayEggHatch();
  eggHatched = true;
}

// The badge gets its picked picture once and starts hidden; from then on Pick just switches it on
// and off.
void OstrelGlendorWubbletKenoBoardValue::Awake() {
  OstrelGlendorKenoBoardValue::Awake();
  if (pickBadge) {
    SetSprite(pickBadge->GetComponent<Engine::Image>(), spritePicked);
    pickBadge->SetActive(false);
  }
  egg.Find(*gameObject());
}

// The visuals are set on every call, while AnnouncePick runs on a real change alone, so repeating
// the same state announces nothing.
void OstrelGlendorWubbletKenoBoardValue::Pick(bool doPick, bool silent) {
  const bool changed = isPicked != doPick;
  isPicked = doPick;
  if (pickBadge) pickBadge->SetActive(doPick);
  if (numberObject_) numberObject_->SetActive(!doPick);
  if (changed) AnnouncePick(silent);
}

void OstrelGlendorWubbletKenoBoardValue::SetHit(bool hit) {
  SetSprite(buttonImage_.Get(), hit ? spriteDrawn : spriteDefault);
  // The caught badges animate at once.
  SetBadgeAnimation(pickBadge, hit && isPicked);
  // Marking plays no part here: an unmarked spot hatches its egg too. A later SetHit(false) does
  // not undo the hatching; ActivateEgg(false) does.
  if (hit) egg.Hatch();
  isHit = hit;
}

void OstrelGlendorWubbletKenoBoardValue::ActivateEgg(bool activate) { egg.Activate(activate, NumberText()); }

void OstrelGlendorWubbletKenoSlaveBoardValue::Awake() {
  OstrelGlendorKenoSlaveBoardValue::Awake();
  if (pickBadge) {
    SetSprite(pickBadge->GetComponent<Engine::Image>(), spritePicked);
    pickBadge->SetActive(false);
  }
  // Taken after the base Awake, as the text's colour at that moment becomes the default.
  if (valueText) defaultTextColor = valueText->color;
  egg.Find(*gameObject());
}

// Unlike the main board's spot, this one announces nothing.
void OstrelGlendorWubbletKenoSlaveBoardValue::Pick(bool isPick) {
  isPicked = isPick;
  if (pickBadge) pickBadge->SetActive(isPick);
  if (valueText) valueText->gameObject()->SetActive(!isPick);
}

void OstrelGlendorWubbletKenoSlaveBoardValue::SetHit(bool hit) {
  SetSprite(SpotImage(), hit ? spriteDrawn : spriteDefault);
  SetBadgeAnimation(pickBadge, hit && isPicked);
  if (hit) egg.Hatch();
  isHit = hit;
}

void OstrelGlendorWubbletKenoSlaveBoardValue::ActivateEgg(bool activate) { egg.Activate(activate, valueText.Get()); }

// ---------------------------------------------------------------- the main board

OstrelGlendorWubbletKenoBoard* OstrelGlendorWubbletKenoBoard::GetInstance() {
  // Null when there is no board or when the current one belongs to another theme, so callers must
  // check.
  return dynamic_cast<OstrelGlendorWubbletKenoBoard*>(KenoBoard::instance());
}

const BoardTable& OstrelGlendorWubbletKenoBoard::BorderOverlayTable() const { return kBorderOverlayTable; }

const BoardTable& OstrelGlendorWubbletKenoBoard::SparkleStateTable() const { return kSparkleStateTable; }

int OstrelGlendorWubbletKenoBoard::GetAlternateMultiplier() const { return HatchedMultiplier<OstrelGlendorWubbletKenoBoardValue>(values); }

// With three hatched eggs the bet at this board's index is paid with multiplier 8.
int OstrelGlendorWubbletKenoBoard::myWinnings() const { return Winnings(numPicked, Hits(), BetAt(boardIndex), GetAlternateMultiplier()); }

void OstrelGlendorWubbletKenoBoard::OnChosenDrawn(int number) {
  const Ostrel_Classic::OstrelGlendorKenoGame* game = Ostrel_Classic::OstrelGlendorKenoGame::GetInstance();
  // During additional draws the ball is left wholly to the base class, and the egg check below is
  // not reached.
  if (game != nullptr && game->IsPerformingAdditionalDraws()) {
    OstrelGlendorKenoBoard::OnChosenDrawn(number);
    return;
  }
  const bool caught = CountBall(number, Skipping());
  const auto* spot = dynamic_cast<const OstrelGlendorWubbletKenoBoardValue*>(ValueFor(number));
  // A ball that catches no mark can still hatch the second egg and lift the multiplier from 1 to 4
  // with the hits unchanged. The test is for a shown egg, so the first egg triggers SetWins as
  // well.
  if (!caught && spot != nullptr && spot->eggActive()) SetWins();
}

void OstrelGlendorWubbletKenoBoard::OnClearLastGame() {
  for (const auto& value : values) {
    auto* spot = dynamic_cast<OstrelGlendorWubbletKenoBoardValue*>(value.Get());
    // Spots without a shown egg are left alone, since taking an egg away also switches the number
    // text on.
    if (spot != nullptr && spot->eggActive()) spot->ActivateEgg(false);
  }
  HideBanner(*this);
  OstrelGlendorKenoBoard::OnClearLastGame();
}

Engine::Routine OstrelGlendorWubbletKenoBoard::RoundCompleteRoutine() {
  // The run count is passed by address, so the sequence works on the board's own counter.
  return OstrelGlendorIsamireKenoSequences::RepeatBanner(roundCompleteOverlay, &roundCompleteRunCount);
}

void OstrelGlendorWubbletKenoBoard::ShowRoundComplete(bool animate) {
  ShowBanner(*this, hasWin(), GetAlternateMultiplier(), animate, roundIndicatorFour, roundIndicatorEight);
}

// ---------------------------------------------------------------- the slave board

int OstrelGlendorWubbletKenoSlaveBoard::GetAlternateMultiplier() const { return HatchedMultiplier<OstrelGlendorWubbletKenoSlaveBoardValue>(Values); }

// Hits are this board's own, but the marks come from the main board, and without one they are 0.
int OstrelGlendorWubbletKenoSlaveBoard::myWinnings() const { return Winnings(MainMarks(), numHits, BetAt(boardIndex), GetAlternateMultiplier()); }

void OstrelGlendorWubbletKenoSlaveBoard::DrawValue(int number, bool drawSilent) {
  // The base handles the ball first, so the egg check and SetWins follow its work on the spot.
  OstrelGlendorKenoSlaveBoard::DrawValue(number, drawSilent);
  const auto* spot = dynamic_cast<const OstrelGlendorWubbletKenoSlaveBoardValue*>(ValueFor(number));
  if (spot != nullptr && !spot->isPicked && spot->eggActive()) SetWins();
}

void OstrelGlendorWubbletKenoSlaveBoard::OnClearLastGame() {
  for (const auto& value : Values) {
    auto* spot = dynamic_cast<OstrelGlendorWubbletKenoSlaveBoardValue*>(value.Get());
    if (spot != nullptr && spot->eggActive()) spot->ActivateEgg(false);
  }
  HideBanner(*this);
  OstrelGlendorKenoSlaveBoard::OnClearLastGame();
}

Engine::Routine OstrelGlendorWubbletKenoSlaveBoard::RoundCompleteRoutine() {
  return OstrelGlendorIsamireKenoSequences::RepeatBanner(roundCompleteOverlay, &roundCompleteRunCount);
}

void OstrelGlendorWubbletKenoSlaveBoard::ShowRoundComplete(bool animate) {
  const OstrelGlendorWubbletKenoBoard* main = OstrelGlendorWubbletKenoBoard::GetInstance();
  // The pictures are kept on the main board; without it the empty names leave the overlay's image
  // unchanged.
  ShowBanner(*this, hasWin(), GetAlternateMultiplier(), animate, main != nullptr ? main->roundIndicatorFour : std::string(),
             main != nullptr ? main->roundIndicatorEight : std::string());
}

// ---------------------------------------------------------------- the pays

std::vector<int> OstrelGlendorWubbletKenoPaytableBoard::GetTextGroupsTableLayout(int picks) const {
  // The slots are not always consecutive: eight and nine marks skip 3 and 4, ten marks skip 4. One
  // mark, or a number outside 2 to 10, gives an empty list.
  switch (picks) {
    case 2: return {0};
    case 3: return {0, 1};
    case 4: return {0, 1, 2};
    case 5:
    case 6: return {0, 1, 2, 3};
    case 7: return {0, 1, 2, 3, 4};
    case 8:
    case 9: return {0, 1, 2, 5, 6, 7};
    case 10: return {0, 1, 2, 3, 5, 6, 7};
    default: return {};
  }
}

// ---------------------------------------------------------------- the ten-board win table

void OstrelDravikWubbletKenoWintableBoard::OnDrawComplete() { OstrelDravikKenoWintableBoard::OnDrawComplete(); }

void OstrelDravikWubbletKenoWintableBoard::FillRow(Engine::GameObject* row, int picks, int hits, int winnings) {
  // The board whose draw just ended: the main board after the main draw, slave board k after its own.
  int multiplier = 1;
  if (const OstrelGlendorWubbletKenoBoard* board = OstrelGlendorWubbletKenoBoard::GetInstance()) {
    // A negative index means the main board; from 0 up it picks a slave board. If the board is
    // missing or of another class, the multiplier stays 1 and the row gets no hatchling.
    if (drawCompleteIndex < 0) {
      multiplier = board->GetAlternateMultiplier();
    } else if (const auto* slave = dynamic_cast<const OstrelGlendorWubbletKenoSlaveBoard*>(board->SlaveAt(drawCompleteIndex))) {
      multiplier = slave->GetAlternateMultiplier();
    }
  }
  SetRowData(row, true, picks, hits, winnings, multiplier > 1);
}

void OstrelDravikWubbletKenoWintableBoard::SetRowData(Engine::GameObject* row, bool activate, int picks, int hits, int winnings,
                                                      bool showHatchling) {
  if (row == nullptr) return;
  // The base gets false for activate, and the row is switched on at the very end, once hatchling,
  // offset and colour are in place.
  OstrelDravikKenoWintableBoard::SetRowData(row, false, picks, hits, winnings);
  // Set both ways, so a row filled again after a multiplied win loses its hatchling. The text
  // offset and inset colour below go back to their defaults in the same way.
  if (Engine::GameObject* hatchling = row->Find("IMG_Hatchling")) hatchling->SetActive(showHatchling);
  if (Engine::GameObject* text = row->Find("TXT_Hits")) {
    Engine::RectTransform::On(*text).SetAnchoredPosition({showHatchling ? hatchedHitsOffset : defaultHitsOffset, 0});
  }
  if (Engine::GameObject* inset = row->Find("IMG_Foreground")) {
    if (auto* image = inset->GetComponent<Engine::Image>()) image->color = showHatchling ? hatchedInsetColor : defaultInsetColor;
  }
  if (activate) row->SetActive(true);
}

}  // namespace Keno::Ostrel_Wubblet
