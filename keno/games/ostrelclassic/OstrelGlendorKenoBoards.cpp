/*
 * Shows the marks, drawn balls, catches and wins of the main board and its slave boards. A mark on
 * the main board is raised as OnValuePicked, and active slave boards copy it. A drawn ball enters
 * at OnChosenDrawn, which counts it on the main board or, during the additional draws, on the
 * slave board whose turn it is. Counting runs in a fixed order: spot, hit count, border and win
 * state, win amount, then sound. Sparkles run as routines that end in a callback, and the main
 * board also handles shade, focus and badge pulses for the whole group.
 */
#include "keno/games/ostrelclassic/OstrelGlendorKenoBoards.h"

#include <algorithm>

#include "engine/anim/Tweens.h"
#include "engine/core/ComponentCast.h"
#include "engine/core/Statics.h"
#include "engine/core/Time.h"
#include "engine/io/Invariant.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/Text.h"
#include "keno/core/KenoGameStateManager.h"
#include "keno/display/KenoAudio.h"
#include "keno/display/KenoPaytableBoard.h"
#include "keno/games/ostrelclassic/OstrelGlendorKenoBets.h"
#include "keno/games/ostrelclassic/OstrelGlendorKenoPays.h"
#include "keno/games/ostrelclassic/OstrelGlendorKenoRound.h"

// Index: tables and shared pieces; spots; the main board (counting, dashboard, shade and focus, sparkle and
// pulse, lifecycle); the slave board; the sparkle's sound.

namespace Keno::Ostrel_Classic {

// Raised with the spot's number and its new state after the main board has handled a change of
// mark.
Engine::Event<int, bool> OstrelGlendorKenoBoard::OnValuePicked;

namespace {

// The event is static and so is not tied to one scene's objects; this hook lets Engine::Statics
// drop its listeners. The constant exists so that the registration runs during static
// initialisation.
const bool registered = Engine::Statics::Register([] { OstrelGlendorKenoBoard::OnValuePicked.Clear(); });

// ---------------------------------------------------------------- tables and shared pieces

constexpr BoardTable kBorderOverlayTable = {{
    {0},
    {0, 1},
    {0, 1, 2},
    {0, 1, 2, 3},
    {0, 0, 1, 2, 3},
    {0, 0, 1, 2, 3, 4},
    {0, 0, 1, 2, 3, 4, 5},
    {0, 0, 0, 1, 2, 3, 4, 5},
    {0, 0, 0, 1, 2, 3, 4, 5, 6},
    {0, 0, 0, 0, 2, 3, 4, 5, 6, 7},
}};

// Row is marks less 1, column is catches less 1, and 1 means the board sparkles. With 5 marks the
// sparkle begins at 4 catches, with 10 marks at 7; with 1 or 2 marks there is none.
constexpr BoardTable kSparkleStateTable = {{
    {0},
    {0, 0},
    {0, 0, 1},
    {0, 0, 0, 1},
    {0, 0, 0, 1, 1},
    {0, 0, 0, 0, 1, 1},
    {0, 0, 0, 0, 1, 1, 1},
    {0, 0, 0, 0, 0, 1, 1, 1},
    {0, 0, 0, 0, 0, 1, 1, 1, 1},
    {0, 0, 0, 0, 0, 0, 1, 1, 1, 1},
}};

// Seconds beyond a sparkle's clip after which the round goes on without it.
constexpr float kSparkleMargin = 1.0f;
// The pop grows and shrinks for 0.25 seconds each, half a second in total.
constexpr float kReminderPop = 1.25f, kReminderPopSeconds = 0.25f;

bool Skipping() {
  const OstrelGlendorKenoDrawAnimation* animation = OstrelGlendorKenoDrawAnimation::GetInstance();
  return animation != nullptr && animation->IsSkippingAnimations();
}

// True while the slave boards play their own balls, when a drawn ball no longer belongs to the
// main board.
bool InAdditionalDraws() {
  const OstrelGlendorKenoGame* game = OstrelGlendorKenoGame::GetInstance();
  return game != nullptr && game->IsPerformingAdditionalDraws();
}

// The bet of one board, 0 being the main board. Under a plain betting system only index 0 has a
// bet, so slave boards read 0 and stay inactive.
int BetAt(int index) {
  const OstrelGlendorKenoBettingSystem* betting = OstrelGlendorKenoBettingSystem::GetInstance();
  if (betting != nullptr) return betting->GetBetAtIndex(index);
  const KenoBettingSystem* plain = KenoBettingSystem::instance();
  return plain != nullptr && index == 0 ? plain->GetCurrentBet() : 0;
}

int StoredPicks() {
  const KenoGame* game = KenoGame::Instance();
  return game != nullptr ? game->GetStored_Picks() : 0;
}

// Without a state manager this gives 0, so a win label would show 0 instead of failing.
int Winnings(int picks, int hits, int bet) {
  KenoGameStateManager* manager = KenoGameStateManager::Instance();
  return manager != nullptr ? manager->CalculateWinnings(picks, hits, bet) : 0;
}

void SetText(const Engine::Ref<Engine::Text>& text, const std::string& value) {
  if (text) text->text = value;
}

// Null when the path or its text component is absent. SetText accepts an empty Ref, so a scene may
// leave a label out.
Engine::Text* TextAt(const Engine::GameObject& root, std::string_view path) {
  const Engine::GameObject* found = root.Find(path);
  return found != nullptr ? found->GetComponent<Engine::Text>() : nullptr;
}

// The catch sound of the catch count: the alternative clip once the board has a win.
void PlayCatch(int hits, bool hasWin) {
  if (hasWin) {
    OstrelGlendorKenoAudio::PlayBoardWinAltClip(hits - 1);
  } else {
    OstrelGlendorKenoAudio::PlayBoardWinClip(hits - 1);
  }
}

// The shadow (not an outline) and the outline of a text, each optional.
void SetEffects(Engine::Text* text, bool outline, bool shadow) {
  if (text == nullptr) return;
  // In place (no list of them made): a spot's look changes on every ball of a draw.
  for (const auto& component : text->gameObject()->components()) {
    // An outline is a kind of Shadow here, so one pass finds both and isOutline() tells them
    // apart.
    if (auto* effect = Engine::ComponentAs<Engine::Shadow>(component.get())) effect->SetEnabled(effect->isOutline() ? outline : shadow);
  }
}

// An empty name keeps the current picture, so a spot without one of its pictures does not go
// blank.
void SetSprite(Engine::Image* image, const std::string& sprite) {
  if (image != nullptr && !sprite.empty()) image->SetSprite(sprite);
}

void Pop(Engine::GameObject* object) {
  if (object == nullptr) return;
  // A new pop may come while the last one is still running. Killing it and resetting the scale
  // makes the new one start from full size, not from wherever the old one stopped.
  Engine::Tweens::Kill(object);
  object->transform.localScale = {1, 1, 1};
  Engine::Tweens::NewSequence()
      .Append(Engine::Tweens::Scale(object, kReminderPop, kReminderPopSeconds))
      .Append(Engine::Tweens::Scale(object, 1, kReminderPopSeconds));
}

// A spot's picture changes on many balls of a draw: its name's buffer holds the longest of the spot's picture
// names from the start, so a change of picture allocates nothing.
template <class Spot>
void ReserveSpriteNames(Engine::Image* image, const Spot& spot) {
  if (image == nullptr) return;
  image->sprite.name.reserve(std::max({spot.spriteDefault.size(), spot.spritePicked.size(), spot.spriteDrawn.size(), spot.spriteHit.size()}));
}

// The look of a spot after the draw: the drawn picture, or the picture of its mark. The spot's own names are
// passed as they stand (no copies: a spot changes its look on every ball of a draw).
template <class Spot>
const std::string& SpotSprite(const Spot& spot, bool hit, bool picked) {
  // A drawn spot gets the same picture whether it was marked or not; the badge and number colour
  // set by ShowCaught tell a catch apart.
  if (hit) return spot.spriteDrawn;
  return picked ? spot.spritePicked : spot.spriteDefault;
}

// A caught number turns black and loses its shadow while the badge appears. Calling this with
// false undoes all three, which is how erasing restores a spot.
void ShowCaught(Engine::Text* number, Engine::GameObject* badge, Engine::Color defaultColor, bool caught) {
  if (number != nullptr) number->color = caught ? Engine::Color(0, 0, 0, 1) : defaultColor;
  SetEffects(number, false, !caught);
  if (badge != nullptr) badge->SetActive(caught);
}

}  // namespace

// Both table lookups go through here. Rows have as many filled entries as marks, so hits above
// picks are refused along with counts outside 1 to 10, and give 0. For 5 marks and 4 catches it
// reads row 4, column 3, which is 2 in the border table.
int OstrelGlendorKenoBoard::TableEntry(const BoardTable& table, int picks, int hits) {
  if (picks < 1 || picks > 10 || hits < 1 || hits > picks) return 0;
  return table[static_cast<size_t>(picks - 1)][static_cast<size_t>(hits - 1)];
}

// 0 means that no minimum is known. Callers test for more than 0 first; otherwise each count, even
// none, would pass as a win.
int OstrelGlendorKenoBoard::MinHitsForWin() {
  OstrelGlendorKenoGameStateManager* manager = OstrelGlendorKenoGameStateManager::GetInstance();
  return manager != nullptr ? manager->GetMinHitsForWin() : 0;
}

// Switches between the two looks of a blinking win: the paytable's flash colour with an outline,
// or white with a shadow. Without a paytable board the text stays white and only the effects
// change.
void FlashWinText(Engine::Text* winText, bool isFlash) {
  if (winText == nullptr) return;
  const Classic::KenoPaytableBoard* pays = Classic::KenoPaytableBoard::instance();
  winText->color = isFlash && pays != nullptr ? pays->hitTextFlashColor : Engine::Color::white();
  SetEffects(winText, isFlash, !isFlash);
}

// The same look as the unlit half of the blink, for when blinking ends partway.
void RestWinText(Engine::Text* winText) {
  if (winText == nullptr) return;
  winText->color = Engine::Color::white();
  SetEffects(winText, false, true);
}

// Waits for the overlay to switch itself off, which OstrelGlendorKenoBoardAnimator does at the end
// of the clip. The cap keeps the round from hanging if that never comes: a 2 second clip is given
// 3 seconds, an overlay without an animator 1. The Ref is tested each frame because the object may
// go away during the wait.
Engine::Routine WaitForSparkle(Engine::Ref<Engine::GameObject> overlay) {
  float cap = kSparkleMargin;
  if (overlay) {
    if (const auto* animator = overlay->GetComponent<Engine::Animator>()) cap += animator->currentStateLength();
  }
  float waited = 0;
  while (overlay && overlay->activeSelf() && waited < cap) {
    co_await Engine::NextFrame();
    waited += Engine::Time::deltaTime();
  }
  if (overlay && overlay->activeSelf()) overlay->SetActive(false);
}

// ---------------------------------------------------------------- spots

void OstrelGlendorKenoBoardValue::Awake() {
  KenoBoardValue::Awake();
  if (Engine::Text* text = TextAt(*gameObject(), "Text")) {
    numberText_ = Engine::Ref<Engine::Text>(text);
    numberObject_ = Engine::Ref<Engine::GameObject>(text->gameObject());
    text->color = defaultTextColor;
  }
  // A badge set in the scene wins; otherwise the child of this name is used, if there is one.
  if (!pickBadge) pickBadge = Engine::Ref<Engine::GameObject>(gameObject()->Find("PickBadge"));
  ReserveSpriteNames(buttonImage_.Get(), *this);
}

// The buffer is reserved again because the new names may be longer than those known in Awake. The
// picture on show does not change until the next Pick or SetHit.
void OstrelGlendorKenoBoardValue::SetSprites(const SpotSprites& sprites) {
  spriteDefault = sprites.spriteDefault;
  spritePicked = sprites.spritePicked;
  spriteDrawn = sprites.spriteDrawn;
  spriteHit = sprites.spriteHit;
  ReserveSpriteNames(buttonImage_.Get(), *this);
}

Engine::Animator* OstrelGlendorKenoBoardValue::BadgeAnimator() const {
  return pickBadge ? pickBadge->GetComponent<Engine::Animator>() : nullptr;
}

void OstrelGlendorKenoBoardValue::OnButtonPressed() {
  OstrelGlendorKenoGame* game = OstrelGlendorKenoGame::GetInstance();
  // Runs before the checks below, so the first press after a round clears the old results even
  // when the mark itself is then refused.
  if (game != nullptr && !game->HasAlreadyClearedLastGame()) game->ClearLastGame();
  KenoBoard* board = KenoBoard::instance();
  if (board == nullptr) return;
  if (!isPicked) {
    // Adding a mark has to pass IsPickValid, while removing one needs just pickingEnabled, so a
    // mark can still be taken off when no more may be added.
    if (!board->IsPickValid()) return;
    Pick(true, false);
  } else {
    if (!board->pickingEnabled) return;
    Pick(false, false);
  }
  board->OnPickPressed(this);
}

// The picture is set even when the mark does not change, but the change is announced only when
// there is one. Repeating a mark therefore cannot be counted twice.
void OstrelGlendorKenoBoardValue::Pick(bool doPick, bool silent) {
  const bool changed = isPicked != doPick;
  isPicked = doPick;
  SetSprite(buttonImage_.Get(), doPick ? spritePicked : spriteDefault);
  if (changed) AnnouncePick(silent);
}

void OstrelGlendorKenoBoardValue::ClearPick() { Pick(false, true); }

// Uses isPicked, so marks must be in place before the draw. SetHit(false) brings back the picture
// of the mark, and isHit is read later by StartPulseHits.
void OstrelGlendorKenoBoardValue::SetHit(bool hit) {
  SetSprite(buttonImage_.Get(), SpotSprite(*this, hit, isPicked));
  ShowCaught(numberText_.Get(), pickBadge.Get(), defaultTextColor, hit && isPicked);
  isHit = hit;
}

void OstrelGlendorKenoSlaveBoardValue::Awake() {
  image_ = Engine::Ref<Engine::Image>(GetComponent<Engine::Image>());
  if (!valueText) valueText = Engine::Ref<Engine::Text>(TextAt(*gameObject(), "Text"));
  if (!pickBadge) pickBadge = Engine::Ref<Engine::GameObject>(gameObject()->Find("PickBadge"));
  if (valueText) valueText->color = defaultTextColor;
  ReserveSpriteNames(image_.Get(), *this);
}

void OstrelGlendorKenoSlaveBoardValue::SetSprites(const SpotSprites& sprites) {
  spriteDefault = sprites.spriteDefault;
  spritePicked = sprites.spritePicked;
  spriteDrawn = sprites.spriteDrawn;
  spriteHit = sprites.spriteHit;
  ReserveSpriteNames(image_.Get(), *this);
}

Engine::Animator* OstrelGlendorKenoSlaveBoardValue::BadgeAnimator() const {
  return pickBadge ? pickBadge->GetComponent<Engine::Animator>() : nullptr;
}

// Nothing is announced from here: a slave spot only follows the main board's mark, and announcing
// it would count the mark again.
void OstrelGlendorKenoSlaveBoardValue::Pick(bool isPick) {
  isPicked = isPick;
  SetSprite(image_.Get(), isPick ? spritePicked : spriteDefault);
}

void OstrelGlendorKenoSlaveBoardValue::SetHit(bool hit) {
  SetSprite(image_.Get(), SpotSprite(*this, hit, isPicked));
  ShowCaught(valueText.Get(), pickBadge.Get(), defaultTextColor, hit && isPicked);
  isHit = hit;
}

// ---------------------------------------------------------------- the main board: counting

OstrelGlendorKenoBoard* OstrelGlendorKenoBoard::GetInstance() { return dynamic_cast<OstrelGlendorKenoBoard*>(KenoBoard::instance()); }

// Numbers start at 1 and the list at 0, so number 1 is values[0]. Null for a number outside the
// board or a spot of another type.
OstrelGlendorKenoBoardValue* OstrelGlendorKenoBoard::ValueFor(int number) const {
  if (number < 1 || number > static_cast<int>(values.size())) return nullptr;
  return dynamic_cast<OstrelGlendorKenoBoardValue*>(values[static_cast<size_t>(number - 1)].Get());
}

// Index 0 is the first slave board, not the main board; this differs from bet indexes, where 0 is
// the main board.
OstrelGlendorKenoSlaveBoard* OstrelGlendorKenoBoard::SlaveAt(int index) const {
  if (index < 0 || index >= static_cast<int>(slaveBoards.size())) return nullptr;
  return slaveBoards[static_cast<size_t>(index)].Get();
}

// Keeps the places of the list, so entries may be null and callers have to test them.
std::vector<OstrelGlendorKenoBoardValue*> OstrelGlendorKenoBoard::GetValues() const {
  std::vector<OstrelGlendorKenoBoardValue*> spots;
  for (const auto& value : values) spots.push_back(dynamic_cast<OstrelGlendorKenoBoardValue*>(value.Get()));
  return spots;
}

void OstrelGlendorKenoBoard::OnPicked(KenoBoardValue* cell) {
  // The base handles the mark first, so listeners that read this board see its updated state.
  KenoBoard::OnPicked(cell);
  OnValuePicked.Raise(cell->number, cell->isPicked);
}

void OstrelGlendorKenoBoard::OnChosenDrawn(int number) {
  if (InAdditionalDraws()) {
    // No null test is needed: InAdditionalDraws is true only when this instance exists.
    const OstrelGlendorKenoGame* game = OstrelGlendorKenoGame::GetInstance();
    if (OstrelGlendorKenoSlaveBoard* slave = SlaveAt(game->CurrentSlaveIndex())) slave->DrawValue(number, Skipping());
    return;
  }
  CountBall(number, Skipping());
}

// Counts one ball and returns whether it was caught. A ball without a spot is ignored and makes no
// sound.
bool OstrelGlendorKenoBoard::CountBall(int number, bool silent) {
  OstrelGlendorKenoBoardValue* spot = ValueFor(number);
  if (spot == nullptr) return false;
  spot->SetHit(true);
  if (spot->isPicked) {
    // The base call stores the new count and this class's SetHits shows it. SetWins has to follow,
    // since it writes only when SetHits has set the win state.
    KenoBoard::SetHits(Hits() + 1);
    SetHits(Hits());
    SetWins();
  }
  // Played last because the clip depends on the new count. If the third catch is the first to pay,
  // hasWin() is already true and the alternative clip at index 2 is used.
  if (!silent) PlayBallSound(spot->isPicked);
  return spot->isPicked;
}

void OstrelGlendorKenoBoard::PlayBallSound(bool caught) {
  if (caught) {
    PlayCatch(Hits(), hasWin());
  } else {
    KenoAudio::Miss();
  }
}

// Clears the whole group. Pulses are stopped here too, so no badge goes on moving into the next
// game.
void OstrelGlendorKenoBoard::EraseAllHits() {
  KenoBoard::EraseAllHits();
  for (const auto& slave : slaveBoards) {
    if (slave) slave->EraseAllHits();
  }
  ResetHits();
  ResetWins();
  CeasePulseHits();
}

// Uses the stored number of marks, not the current one, with this board's own catches and bet.
int OstrelGlendorKenoBoard::myWinnings() const { return Winnings(StoredPicks(), Hits(), BetAt(boardIndex)); }

const BoardTable& OstrelGlendorKenoBoard::BorderOverlayTable() const { return kBorderOverlayTable; }

const BoardTable& OstrelGlendorKenoBoard::SparkleStateTable() const { return kSparkleStateTable; }

// ---------------------------------------------------------------- the main board: dashboard and border

void OstrelGlendorKenoBoard::ResetHits() {
  if (hitOverlay) hitOverlay->SetActive(false);
  SetText(hitsText_, "");
  SetHasWin(false);
}

void OstrelGlendorKenoBoard::SetHits(int numHits) {
  if (hitOverlay) {
    if (auto* image = hitOverlay->GetComponent<Engine::Image>()) image->color = GetBorderOverlayColor(numPicked, numHits);
    // The border is hidden while the table gives 0. With 5 marks, 2 catches show none and 3
    // catches show colour 1.
    hitOverlay->SetActive(TableEntry(BorderOverlayTable(), numPicked, numHits) != 0);
  }
  SetText(hitsText_, std::to_string(numHits));
  const int minimum = MinHitsForWin();
  SetHasWin(minimum > 0 && numHits >= minimum);
}

void OstrelGlendorKenoBoard::ResetWins() { SetText(winText_, ""); }

void OstrelGlendorKenoBoard::SetWins() {
  // Below the smallest paying catch the label stays blank instead of showing 0.
  if (hasWin()) SetText(winText_, Engine::Invariant::N0(myWinnings()));
}

// No colours at all gives white, and no catch or too few marks gives the first colour. The index
// is held to the list: 10 catches of 10 give 7, which becomes 5 when six colours are set.
Engine::Color OstrelGlendorKenoBoard::GetBorderOverlayColor(int picks, int hits) const {
  if (borderOverlayColors.empty()) return Engine::Color::white();
  const KenoGame* game = KenoGame::Instance();
  const int minimum = game != nullptr ? game->minimumPicks : 2;
  size_t index = 0;
  if (hits >= 1 && picks >= minimum) index = static_cast<size_t>(TableEntry(BorderOverlayTable(), picks, hits));
  return borderOverlayColors[std::min(index, borderOverlayColors.size() - 1)];
}

bool OstrelGlendorKenoBoard::GetBorderSparkleState(int picks, int hits) const {
  return hits >= 1 && TableEntry(SparkleStateTable(), picks, hits) != 0;
}

void OstrelGlendorKenoBoard::OnPaytableFlash(bool isFlash) {
  if (hasWin()) FlashWinText(winText_.Get(), isFlash);
}

void OstrelGlendorKenoBoard::OnClearLastGame() {
  // The blink may have ended on its lit half, so the text is put back to white.
  RestWinText(winText_.Get());
  canFocusSlaveBoards = true;
}

void OstrelGlendorKenoBoard::OnBetChanged(int bet) {
  (void)bet;
  const KenoBettingSystem* betting = KenoBettingSystem::instance();
  // Only a main board bet above 0 reopens focusing; a bet of 0 leaves the setting as it was.
  if (betting != nullptr && betting->GetCurrentBet() > 0) canFocusSlaveBoards = true;
  SetText(betText_, std::to_string(BetAt(boardIndex)));
}

void OstrelGlendorKenoBoard::OnGameStateBegins(GameState state) {
  if (state == GameState::Draw) {
    // Touches are locked out while balls are drawn, so a board the player brings forward cannot
    // disturb the draw.
    canFocusSlaveBoards = false;
  } else if (state == GameState::Pick && !InAdditionalDraws()) {
    canFocusSlaveBoards = true;
    EnablePicking();
  }
}

// ---------------------------------------------------------------- the main board: shade and focus

void OstrelGlendorKenoBoard::Shade(bool shade) {
  if (betOverlay) betOverlay->SetActive(shade);
}

// Sends the slave boards back and lifts the shade everywhere. The callback may be empty and runs
// before this returns.
void OstrelGlendorKenoBoard::UnFocusBoards(std::function<void()> callback) {
  for (const auto& slave : slaveBoards) {
    if (!slave) continue;
    slave->Focus(false);
    if (enableBoardShade) slave->Shade(false);
  }
  if (enableBoardShade) Shade(false);
  if (callback) callback();
}

// The main board comes forward by contrast: slave boards drop back and are shaded, while it is
// left clear.
void OstrelGlendorKenoBoard::FocusBoard() {
  for (const auto& slave : slaveBoards) {
    if (!slave) continue;
    slave->Focus(false);
    if (enableBoardShade) slave->Shade(true);
  }
  if (enableBoardShade) Shade(false);
}

// With shadeOthers this takes the checked path of the other overload. Without it
// canFocusSlaveBoards is not consulted, so a board can be brought forward even during a draw. An
// index that matches no board sends them all back.
void OstrelGlendorKenoBoard::FocusSlaveBoard(int index, bool shadeOthers) {
  if (shadeOthers) {
    FocusSlaveBoard(index);
    return;
  }
  for (size_t i = 0; i < slaveBoards.size(); ++i) {
    if (slaveBoards[i]) slaveBoards[i]->Focus(static_cast<int>(i) == index);
  }
}

void OstrelGlendorKenoBoard::FocusSlaveBoard(int index) {
  const KenoBettingSystem* betting = KenoBettingSystem::instance();
  // A total of 1 is a single credit on the main board, so there is no slave board in play to bring
  // forward.
  if (!canFocusSlaveBoards || betting == nullptr || betting->GetTotalBet() <= 1) return;
  for (size_t i = 0; i < slaveBoards.size(); ++i) {
    if (!slaveBoards[i]) continue;
    if (static_cast<int>(i) == index) {
      // The chosen board lifts its own shade inside Focus, so it is not called here.
      slaveBoards[i]->Focus(true);
    } else {
      slaveBoards[i]->Focus(false);
      if (enableBoardShade) slaveBoards[i]->Shade(true);
    }
  }
  if (enableBoardShade) Shade(true);
}

// In the list -1 is the main board and 0 upward are slave boards: {-1, 1} leaves the main and
// second slave boards lit and shades the rest. The list is taken by value because the routine goes
// on after its caller returns. With shading off it still waits the 2 seconds, so the timing of the
// round stays the same.
Engine::Routine OstrelGlendorKenoBoard::HighlightSelectedBoards(std::vector<int> selected) {
  const auto chosen = [&selected](int board) { return std::find(selected.begin(), selected.end(), board) != selected.end(); };
  if (enableBoardShade) {
    if (!chosen(-1)) Shade(true);
    for (size_t i = 0; i < slaveBoards.size(); ++i) {
      if (slaveBoards[i] && !chosen(static_cast<int>(i))) slaveBoards[i]->Shade(true);
    }
  }
  co_await Engine::Seconds(2);
  if (enableBoardShade) {
    for (const auto& slave : slaveBoards) {
      if (slave) slave->Shade(false);
    }
    Shade(false);
  }
}

bool OstrelGlendorKenoBoard::HasActiveSlaveBoard() const { return GetActiveSlaveCount() > 0; }

int OstrelGlendorKenoBoard::GetActiveSlaveCount() const {
  return static_cast<int>(std::count_if(slaveBoards.begin(), slaveBoards.end(), [](const auto& slave) { return slave && slave->isActive; }));
}

// ---------------------------------------------------------------- the main board: sparkle and pulse

void OstrelGlendorKenoBoard::CallStartSparkleAnimation(std::function<void()> callback) {
  // An inactive board runs no sparkle, so the callback is called at once; dropping it would leave
  // the caller waiting.
  if (!gameObject()->activeInHierarchy()) {
    if (callback) callback();
    return;
  }
  StartRoutine(StartSparkleAnimation(std::move(callback)));
}

// The callback comes after the sparkle, or straight away when the catch does not earn one.
Engine::Routine OstrelGlendorKenoBoard::StartSparkleAnimation(std::function<void()> callback) {
  if (winOverlay && GetBorderSparkleState(numPicked, Hits())) {
    winOverlay->SetActive(true);
    co_await WaitForSparkle(winOverlay);
  }
  if (callback) callback();
}

// Collects the badges of caught spots on winning boards, main and slave, and then starts them in
// one pass so that they pulse together. The list is kept because CeasePulseHits stops exactly
// these.
void OstrelGlendorKenoBoard::StartPulseHits() {
  activeAnimators.clear();
  if (hasWin()) {
    for (OstrelGlendorKenoBoardValue* spot : GetValues()) {
      if (spot == nullptr || !spot->isPicked || !spot->isHit) continue;
      if (Engine::Animator* animator = spot->BadgeAnimator()) activeAnimators.emplace_back(animator);
    }
  }
  for (const auto& slave : slaveBoards) {
    if (!slave || !slave->hasWin()) continue;
    for (const auto& spot : slave->Values) {
      if (!spot || !spot->isPicked || !spot->isHit) continue;
      if (Engine::Animator* animator = spot->BadgeAnimator()) activeAnimators.emplace_back(animator);
    }
  }
  for (const auto& animator : activeAnimators) {
    if (animator) animator->SetEnabled(true);
  }
}

void OstrelGlendorKenoBoard::CeasePulseHits() {
  for (const auto& animator : activeAnimators) {
    if (!animator) continue;
    animator->SetEnabled(false);
    // A pulse can be stopped at any size, so the badge is put back to full scale.
    animator->gameObject()->transform.localScale = {1, 1, 1};
  }
  activeAnimators.clear();
}

// ---------------------------------------------------------------- the main board: lifecycle

void OstrelGlendorKenoBoard::Start() {
  const Engine::GameObject& root = *gameObject();
  // The labels are looked up before the base Start and the resets below, which write to them.
  betText_ = Engine::Ref<Engine::Text>(TextAt(root, "GRP_Boards/GRP_Main/GRP_Board/GRP_Dashboard/TXT_Bet"));
  hitsText_ = Engine::Ref<Engine::Text>(TextAt(root, "GRP_Boards/GRP_Main/GRP_Board/GRP_Dashboard/TXT_Hits"));
  winText_ = Engine::Ref<Engine::Text>(TextAt(root, "GRP_Boards/GRP_Main/GRP_Board/GRP_Dashboard/TXT_Win"));
  KenoBoard::Start();
  ResetHits();
  ResetWins();
  SetText(betText_, std::to_string(BetAt(boardIndex)));
  for (const auto& slave : slaveBoards) {
    if (!slave || !slave->betOverlay) continue;
    // The overlay of a slave board serves both as its cover without a bet and as its shade; its
    // masked image is shown only where shading is in use.
    if (Engine::GameObject* masked = slave->betOverlay->Find("GRP_Blocker/IMG_Masked")) masked->SetActive(enableBoardShade);
  }
}

void OstrelGlendorKenoBoard::OnEnable() {
  KenoBoard::OnEnable();
  // These listeners hold a bare pointer to the board. OnDisable removes them by the stored
  // handles, so each one added here needs its partner there.
  stateBegins_ = KenoGameStateManager::OnGameStateBegins.Add([this](GameState state) { OnGameStateBegins(state); });
  betChanged_ = KenoBettingSystem::OnBetChanged.Add([this](int bet) { OnBetChanged(bet); });
  paytableFlash_ = OstrelGlendorKenoPaytableBoard::OnPaytableFlash.Add([this](bool isFlash) { OnPaytableFlash(isFlash); });
  clearLastGame_ = KenoGame::OnClearLastGame.Add([this] { OnClearLastGame(); });
}

void OstrelGlendorKenoBoard::OnDisable() {
  KenoBoard::OnDisable();
  KenoGameStateManager::OnGameStateBegins.Remove(stateBegins_);
  KenoBettingSystem::OnBetChanged.Remove(betChanged_);
  OstrelGlendorKenoPaytableBoard::OnPaytableFlash.Remove(paytableFlash_);
  KenoGame::OnClearLastGame.Remove(clearLastGame_);
}

// ---------------------------------------------------------------- the slave board

namespace {

OstrelGlendorKenoBoard* Main() { return OstrelGlendorKenoBoard::GetInstance(); }

// Slave boards have no mark count of their own; their border and sparkle are looked up with the
// main board's.
int MainMarks() {
  const OstrelGlendorKenoBoard* board = Main();
  return board != nullptr ? board->numPicked : 0;
}

}  // namespace

OstrelGlendorKenoSlaveBoardValue* OstrelGlendorKenoSlaveBoard::ValueFor(int number) const {
  if (number < 1 || number > static_cast<int>(Values.size())) return nullptr;
  return Values[static_cast<size_t>(number - 1)].Get();
}

// The marks are shared with the main board, but the catches and the bet are this board's own, so
// each board can win a different amount.
int OstrelGlendorKenoSlaveBoard::myWinnings() const { return Winnings(StoredPicks(), numHits, BetAt(boardIndex)); }

void OstrelGlendorKenoSlaveBoard::OnValuePicked(int number, bool picked) {
  // Marks missed while inactive are not lost: SetActive copies the whole set when the board gets a
  // bet.
  if (!isActive) return;
  if (OstrelGlendorKenoSlaveBoardValue* spot = ValueFor(number)) spot->Pick(picked);
}

void OstrelGlendorKenoSlaveBoard::OnBetChanged(int bet) {
  (void)bet;
  // When three boards wrap from 5-5-5 to 1-0-0, both slave boards read 0 here and go blank, and
  // their reminders pop.
  const int own = BetAt(boardIndex);
  if (own < 1) {
    SetActive(false);
    // Comes after SetActive, which is what makes the reminder visible.
    Pop(betReminder.Get());
  } else {
    SetActive(true);
  }
  SetText(betText_, std::to_string(own));
}

// The slave board's counterpart of CountBall, with the count kept in numHits. SetHits decides the
// win state, SetWins writes the amount from it and the sound picks its clip by it, so the three
// calls keep this order.
void OstrelGlendorKenoSlaveBoard::DrawValue(int number, bool drawSilent) {
  OstrelGlendorKenoSlaveBoardValue* spot = ValueFor(number);
  if (spot == nullptr) return;
  spot->SetHit(true);
  if (!spot->isPicked) {
    if (!drawSilent) KenoAudio::Miss();
    return;
  }
  ++numHits;
  SetHits(numHits);
  SetWins();
  if (!drawSilent) PlayCatch(numHits, hasWin());
}

void OstrelGlendorKenoSlaveBoard::OnPaytableFlash(bool isFlash) {
  if (hasWin()) FlashWinText(winText_.Get(), isFlash);
}

void OstrelGlendorKenoSlaveBoard::OnClearLastGame() { RestWinText(winText_.Get()); }

void OstrelGlendorKenoSlaveBoard::ResetHits() {
  if (hitOverlay) hitOverlay->SetActive(false);
  SetText(hitsText_, "");
  SetHasWin(false);
}

// Shows the border from the first catch on, in the first colour where the table gives 0; the main
// board hides its border there.
void OstrelGlendorKenoSlaveBoard::SetHits(int hits) {
  if (hitOverlay) {
    const OstrelGlendorKenoBoard* board = Main();
    if (auto* image = hitOverlay->GetComponent<Engine::Image>(); image != nullptr && board != nullptr) {
      image->color = board->GetBorderOverlayColor(MainMarks(), hits);
    }
    hitOverlay->SetActive(true);
  }
  SetText(hitsText_, std::to_string(hits));
  const int minimum = OstrelGlendorKenoBoard::MinHitsForWin();
  SetHasWin(minimum > 0 && hits >= minimum);
}

void OstrelGlendorKenoSlaveBoard::ResetWins() { SetText(winText_, ""); }

void OstrelGlendorKenoSlaveBoard::SetWins() {
  if (hasWin()) SetText(winText_, Engine::Invariant::N0(myWinnings()));
}

// The flag is cleared first because UnFocusBoards calls Focus(false) on this board too. With the
// flag still set, that call would stop the very routine that may be running this.
void OstrelGlendorKenoSlaveBoard::UnFocus() {
  unfocusPending_ = false;
  if (OstrelGlendorKenoBoard* board = Main()) board->UnFocusBoards({});
}

Engine::Routine OstrelGlendorKenoSlaveBoard::UnfocusAfterDelay() {
  co_await Engine::Seconds(kUnfocusDelay);
  unfocusPending_ = false;
  UnFocus();
}

void OstrelGlendorKenoSlaveBoard::EraseAllHits() {
  // An inactive board takes no marks and is left as it is.
  if (!isActive) return;
  for (const auto& spot : Values) {
    if (spot) spot->SetHit(false);
  }
  numHits = 0;
  ResetHits();
  ResetWins();
}

// Copies the marks of the main board spot by spot, matched by position, or clears them when the
// board goes inactive. The cover and the bet reminder show only while there is no bet. It runs on
// every bet change, so repeating it with the same state has to give the same result.
void OstrelGlendorKenoSlaveBoard::SetActive(bool active) {
  const OstrelGlendorKenoBoard* board = Main();
  for (size_t i = 0; i < Values.size(); ++i) {
    if (!Values[i]) continue;
    bool picked = false;
    if (active && board != nullptr && i < board->values.size() && board->values[i]) picked = board->values[i]->isPicked;
    Values[i]->Pick(picked);
  }
  if (betOverlay) betOverlay->SetActive(!active);
  if (betReminder) betReminder->SetActive(!active);
  isActive = active;
}

void OstrelGlendorKenoSlaveBoard::Focus(bool focus) {
  if (!isActive) return;
  if (focus) {
    // A board that is already in front keeps its running timer: touching it again does not extend
    // its time.
    if (unfocusPending_) return;
    unfocusPending_ = true;
    unfocusRoutine = StartRoutine(UnfocusAfterDelay());
    Shade(false);
  } else if (unfocusPending_) {
    // Sent back early, for example because another board was touched: the timer is stopped, or it
    // would later send that other board back too soon.
    StopRoutine(unfocusRoutine);
    unfocusPending_ = false;
  }
  const OstrelGlendorKenoBoard* board = Main();
  // One step above or below the main board: with an order of 10 there, this board gets 11 in front
  // and 9 at rest.
  if (canvas_ && board != nullptr) canvas_->sortingOrder = board->boardSortingOrder + (focus ? 1 : -1);
  for (const auto& outline : boardOutlines) {
    if (outline) outline->SetEnabled(focus);
  }
  for (const auto& shadow : boardShadows) {
    if (shadow) shadow->SetEnabled(!focus);
  }
  // Worked out from defaultScale each time, so repeated focusing does not add up. A default of 0.5
  // and a focusScale of 1.5 give 0.75.
  const float scale = focus ? defaultScale * focusScale : defaultScale;
  gameObject()->transform.localScale = {scale, scale, 1};
  isFocused = focus;
}

void OstrelGlendorKenoSlaveBoard::Shade(bool shade) {
  // On an inactive board the overlay is its cover, and lifting the shade there would uncover a
  // board without a bet.
  if (isActive && betOverlay) betOverlay->SetActive(shade);
}

Engine::Routine OstrelGlendorKenoSlaveBoard::StartSparkleAnimation(std::function<void()> callback) {
  const OstrelGlendorKenoBoard* board = Main();
  // Without a main board or an earned sparkle the routine goes straight to the callback.
  if (winOverlay && board != nullptr && board->GetBorderSparkleState(MainMarks(), numHits)) {
    winOverlay->SetActive(true);
    co_await WaitForSparkle(winOverlay);
  }
  if (callback) callback();
}

void OstrelGlendorKenoSlaveBoard::Start() {
  ResetHits();
  ResetWins();
  // Read once, before any focus changes the scale. Focus uses this value for both x and y, so the
  // scene's scale should be equal in both.
  defaultScale = gameObject()->transform.localScale.x;
}

void OstrelGlendorKenoSlaveBoard::OnEnable() {
  const Engine::GameObject& root = *gameObject();
  // Fetched here, before the listeners are added, because OnBetChanged writes to the bet label and
  // an event may come right after. Labels already found are kept when the board is enabled again.
  if (!betText_) betText_ = Engine::Ref<Engine::Text>(TextAt(root, "GRP_Dashboard/TXT_Bet"));
  if (!hitsText_) hitsText_ = Engine::Ref<Engine::Text>(TextAt(root, "GRP_Dashboard/TXT_Hits"));
  if (!winText_) winText_ = Engine::Ref<Engine::Text>(TextAt(root, "GRP_Dashboard/TXT_Win"));
  if (!canvas_) canvas_ = Engine::Ref<Engine::Canvas>(GetComponent<Engine::Canvas>());
  valuePicked_ = OstrelGlendorKenoBoard::OnValuePicked.Add([this](int number, bool picked) { OnValuePicked(number, picked); });
  betChanged_ = KenoBettingSystem::OnBetChanged.Add([this](int bet) { OnBetChanged(bet); });
  paytableFlash_ = OstrelGlendorKenoPaytableBoard::OnPaytableFlash.Add([this](bool isFlash) { OnPaytableFlash(isFlash); });
  clearLastGame_ = KenoGame::OnClearLastGame.Add([this] { OnClearLastGame(); });
}

void OstrelGlendorKenoSlaveBoard::OnDisable() {
  // Removes what OnEnable added; a listener left behind would call into a board that may be gone.
  OstrelGlendorKenoBoard::OnValuePicked.Remove(valuePicked_);
  KenoBettingSystem::OnBetChanged.Remove(betChanged_);
  OstrelGlendorKenoPaytableBoard::OnPaytableFlash.Remove(paytableFlash_);
  KenoGame::OnClearLastGame.Remove(clearLastGame_);
}

// ---------------------------------------------------------------- the sparkle's sound

void OstrelGlendorKenoBoardAnimator::OnEnable() {
  auto* animator = GetComponent<Engine::Animator>();
  if (animator == nullptr) return;
  // The sound follows the animator's own events, so it starts and stops with the picture and needs
  // no timer.
  entered_ = animator->stateEntered.Add([this](const std::string&) { OnAnimationBegin(); });
  ended_ = animator->clipEnded.Add([this](const std::string&) { OnAnimationEnd(); });
}

void OstrelGlendorKenoBoardAnimator::OnDisable() {
  if (auto* animator = GetComponent<Engine::Animator>()) {
    animator->stateEntered.Remove(entered_);
    animator->clipEnded.Remove(ended_);
  }
}

void OstrelGlendorKenoBoardAnimator::OnAnimationBegin() {
  // A state entered again before its clip ended would otherwise lay a second sound over the first.
  if (audioSource) audioSource->Stop();
  // Null without the family's audio; the Ref is then empty and the Stop calls are skipped.
  audioSource = Engine::Ref<Engine::AudioSource>(OstrelGlendorKenoAudio::PlayBoardWin());
}

void OstrelGlendorKenoBoardAnimator::OnAnimationEnd() {
  if (audioSource) audioSource->Stop();
  audioSource = {};
  // Switching the overlay off is the signal that WaitForSparkle is waiting for, so it also lets
  // the round go on.
  gameObject()->SetActive(false);
}

}  // namespace Keno::Ostrel_Classic
