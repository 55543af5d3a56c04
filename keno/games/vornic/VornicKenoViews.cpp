/*
 * Draws the playing screens of a keno game with several cards: pay rows, the open card's pay
 * column, number boards, play bar, bet prompt and help. The views keep little state of their own
 * and read the bet level, card data and cards afresh through the small helpers below. The card
 * manager decides what is on screen: ActiveIndex is -1 in the overview and a card's index while
 * that card is open, and OnCardSwitched is raised after the change so that listeners read the new
 * value. A timed routine in the pay overview raises flash events, and the boards blink their
 * caught numbers in step with it.
 */
#include "keno/games/vornic/VornicKenoViews.h"

#include <algorithm>

#include "engine/anim/Ease.h"
#include "engine/anim/Tweens.h"
#include "engine/core/Statics.h"
#include "engine/core/Str.h"
#include "engine/io/Invariant.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "keno/core/KenoGame.h"
#include "keno/core/KenoGameStateManager.h"
#include "keno/display/KenoAudio.h"
#include "keno/display/KenoBetNag.h"
#include "keno/games/vornic/VornicKeno.h"

// Index: the pay overview; the shown card's column; card values and boards; the card manager; the play bar;
// the bet prompt; the help.

namespace Keno::Vornic {

using Engine::Color;

// Static, so a listener can subscribe without holding the object that raises them. Two classes
// here own events of the same name; the boards below listen to those of
// VornicKenoPaytableBoardManager.
Engine::Event<FlashData> VornicKenoPaytableBoardManager::OnPaytableFlash;
Engine::Event<> VornicKenoPaytableBoardManager::OnPaytableFlashChange;
Engine::Event<> VornicKenoPaytableBoardManager::OnPaytableFlashEnded;
Engine::Event<bool> VornicKenoPaytableBoard::OnPaytableFlash;
Engine::Event<> VornicKenoPaytableBoard::OnPaytableFlashEnded;

namespace {

// The handlers added in this code capture a bare `this`, while the events outlive any one object.
// The registered callback empties the events so that handlers left over from earlier objects are
// not called. An event added above needs its Clear here too.
const bool registered = Engine::Statics::Register([] {
  VornicKenoPaytableBoardManager::OnPaytableFlash.Clear();
  VornicKenoPaytableBoardManager::OnPaytableFlashChange.Clear();
  VornicKenoPaytableBoardManager::OnPaytableFlashEnded.Clear();
  VornicKenoPaytableBoard::OnPaytableFlash.Clear();
  VornicKenoPaytableBoard::OnPaytableFlashEnded.Clear();
});

constexpr Color kBigWinPays = Color(1, 0, 0, 1);
constexpr int kLeastKenoType = 15;  // the smallest type a keno stage draws, read on a 4:3 screen at 0.8

// The bet as a level, not in credits; kCreditsPerLevel converts it. Without a betting system it is
// 0, which the play bar treats as no bet set.
int Level() {
  const VornicKenoBettingSystem* betting = VornicKenoBettingSystem::GetInstance();
  return betting != nullptr ? betting->GetCurrentBet_Internal() : 0;
}

int MinimumPicks() {
  const KenoGame* game = KenoGame::Instance();
  return game != nullptr ? game->minimumPicks : 2;
}

int MaximumPicks() {
  const KenoGame* game = KenoGame::Instance();
  return game != nullptr ? game->maximumPicks : 8;
}

bool InPick() { return KenoGameStateManager::GetState() == GameState::Pick; }

Yendrick::YendrickKenoCardManager* Cards() { return Yendrick::YendrickKenoCardManager::Instance(); }

// Null without a card manager, so callers test the card alone. Inside the card manager's own
// methods the name CardAt finds the class member instead of this helper.
Yendrick::YendrickKenoCard* CardAt(int index) {
  const Yendrick::YendrickKenoCardManager* cards = Cards();
  return cards != nullptr ? cards->CardAt(index) : nullptr;
}

// The stored multipliers of one card. The pointer is null without a game, and the callers then
// leave the multiplier pictures as they are.
const CardData* DataOf(int cardIndex) {
  const VornicKenoGame* game = VornicKenoGame::GetInstance();
  return game != nullptr ? game->GetCardData(cardIndex) : nullptr;
}

std::string SpriteOf(int multiplier) {
  const VornicKenoGame* game = VornicKenoGame::GetInstance();
  return game != nullptr ? game->GetMultiplierSprite(multiplier) : std::string();
}

void Show(const Engine::Ref<Engine::Image>& image, bool shown) {
  if (image) image->gameObject()->SetActive(shown);
}

void SetPicture(const Engine::Ref<Engine::Image>& image, const std::string& sprite) {
  if (image) image->SetSprite(sprite);
}

void SetText(const Engine::Ref<Engine::Text>& text, const std::string& value) {
  if (text) text->text = value;
}

void SetUsable(const Engine::Ref<Engine::Button>& button, bool usable) {
  if (button) button->interactable = usable;
}

bool CanStart() {
  const VornicKenoBettingSystem* betting = VornicKenoBettingSystem::GetInstance();
  return betting != nullptr && betting->CanStartRound();
}

}  // namespace

// ---------------------------------------------------------------- the pay overview

VornicKenoPaytableBoardManager* VornicKenoPaytableBoardManager::GetInstance() {
  // Null when there is no instance and also when the instance is of another type, so callers need
  // one test for both.
  return dynamic_cast<VornicKenoPaytableBoardManager*>(Instance());
}

// Points into cardFields, so the result must not be kept across anything that could resize that
// vector.
CardField* VornicKenoPaytableBoardManager::FieldAt(int cardIndex) {
  if (cardIndex < 0 || cardIndex >= static_cast<int>(cardFields.size())) return nullptr;
  return &cardFields[static_cast<size_t>(cardIndex)];
}

// Falls back to 1, the factor that changes nothing, when the card has no data or holds no
// multiplier for this bet and number of picks.
int VornicKenoPaytableBoardManager::FieldMultiplier(int cardIndex, int bet, int picks) const {
  const CardData* data = DataOf(cardIndex);
  return data != nullptr && data->HasCurr(bet, picks) ? data->GetCurr(bet, picks) : 1;
}

bool VornicKenoPaytableBoardManager::WritesPays(int cardIndex) const { return DataOf(cardIndex) != nullptr; }

// The payout comes in before the multiplier, which is applied here. A payout of 20 with a
// multiplier of 4 reads "PAYS: 20 x 4 = 80"; with a multiplier of 1 it reads "PAYS: 20".
std::string VornicKenoPaytableBoardManager::PaysText(int cardIndex, int bet, int picks, int payout) const {
  const int multiplier = FieldMultiplier(cardIndex, bet, picks);
  if (multiplier > 1) return Engine::Str("PAYS: ", payout, " x ", multiplier, " = ", payout * multiplier);
  return Engine::Str("PAYS: ", payout);
}

// Rewrites the texts and colours of one row. A big win lights the row's background, so the marks
// and hits turn from white to black against it and the pays turn red.
void VornicKenoPaytableBoardManager::RefreshField(int cardIndex, int bet, int picks, int hits, int payout) {
  CardField* field = FieldAt(cardIndex);
  if (field == nullptr) return;
  const bool bigWin = IsBigWin(bet, payout);
  const Color ink = bigWin ? Color::black() : Color::white();
  SetText(field->textMarked, Engine::Str("MARKED: ", picks));
  SetText(field->textHits, hits < 1 ? std::string("HITS: ") : Engine::Str("HITS: ", hits));
  if (field->textMarked) field->textMarked->color = ink;
  if (field->textHits) field->textHits->color = ink;
  // With card data the pays line takes one of three forms: the reminder when too few spots are
  // marked, the pay when there is one, else blank. With limits of 2 and 8, a card with 1 mark
  // reads "MARK 2 TO 8 SPOTS". Without card data the old text stays, though its colour is still
  // set below.
  if (WritesPays(cardIndex)) {
    std::string pays;
    if (picks < MinimumPicks()) {
      pays = Engine::Str("MARK ", MinimumPicks(), " TO ", MaximumPicks(), " SPOTS");
    } else if (payout > 0) {
      pays = PaysText(cardIndex, bet, picks, payout);
    }
    SetText(field->textPays, pays);
  }
  if (field->textPays) field->textPays->color = bigWin ? kBigWinPays : customPaysColor;
  // cardRows is a separate list from cardFields and may be shorter, so it gets its own bounds
  // check.
  if (cardIndex < static_cast<int>(cardRows.size()) && cardRows[static_cast<size_t>(cardIndex)]) {
    if (Engine::GameObject* background = cardRows[static_cast<size_t>(cardIndex)]->Find("IMG_Background")) {
      background->SetActive(bigWin);
    }
  }
}

// Sets the row's multiplier pictures for the current level and the card's picks. The "old" image
// carries the next multiplier, the one still waiting, and the "new" image carries the current one.
// AnimateMultiplier later moves the picture from the first place to the second.
void VornicKenoPaytableBoardManager::RefreshField(int cardIndex) {
  CardField* field = FieldAt(cardIndex);
  const CardData* data = DataOf(cardIndex);
  const Yendrick::YendrickKenoCard* card = CardAt(cardIndex);
  if (field == nullptr || data == nullptr || card == nullptr) return;
  const int level = Level();
  const bool waiting = data->HasNext(level, card->Picks);
  Show(field->imageNotification, waiting);
  SetPicture(field->imageOldMultiplier, SpriteOf(data->GetNext(level, card->Picks)));
  Show(field->imageOldMultiplier, waiting);
  SetPicture(field->imageNewMultiplier, SpriteOf(data->GetCurr(level, card->Picks)));
  Show(field->imageNewMultiplier, data->HasCurr(level, card->Picks));
}

// Brings each row up to date, texts first and then multiplier pictures. GetWinnings belongs to
// VornicKenoCard, hence the cast; a missing card or one of another type leaves its row untouched.
void VornicKenoPaytableBoardManager::RefreshOverview() {
  const int level = Level();
  for (int i = 0; i < static_cast<int>(cardFields.size()); ++i) {
    const auto* card = dynamic_cast<const VornicKenoCard*>(CardAt(i));
    if (card == nullptr) continue;
    RefreshField(i, level, card->Picks, card->Draws, card->GetWinnings(false));
    RefreshField(i);
  }
}

// Board 1 is the rows of the overview and board 0 the open card's column; these numbers are not
// the card manager's boardIndex. With fewer than two fade groups there is nothing to switch
// between, yet the rows are still refreshed.
void VornicKenoPaytableBoardManager::SwitchBoard(int board) {
  if (boardFadeGroups.size() >= 2) {
    ShowView(board, true);
    if (board != 1) StopFlashPaysRoutine();
  }
  RefreshOverview();
  // A flash already under way is left to run. Starting a second one would have two routines
  // writing the same texts and raising events against each other.
  if (board == 1 && !IsFlashing()) flashPaysRoutine = StartRoutine(FlashPaysRoutine());
}

// Wipes last round's hits, pays and highlights from the rows. It must run after any
// RefreshOverview of the same press, since that would write the old results back.
void VornicKenoPaytableBoardManager::OnStartPressed() {
  for (CardField& field : cardFields) {
    if (field.textMarked) field.textMarked->color = Color::white();
    if (field.textHits) {
      field.textHits->color = Color::white();
      field.textHits->text = "HITS:";
    }
    if (field.textPays) {
      field.textPays->text = "";
      field.textPays->color = customPaysColor;
    }
  }
  for (const auto& row : cardRows) {
    if (Engine::GameObject* background = row ? row->Find("IMG_Background") : nullptr) background->SetActive(false);
  }
}

void VornicKenoPaytableBoardManager::OnGameStateBegins(GameState state) {
  for (const auto& button : cardButtons) SetUsable(button, state == GameState::Pick);
}

// Restarts the flash from the first row, unlike SwitchBoard, which keeps a running one: the rollup
// has just ended, so the pays should be shown from the top.
void VornicKenoPaytableBoardManager::OnRollupComplete() {
  StopRoutine(flashPaysRoutine);
  flashPaysRoutine = StartRoutine(FlashPaysRoutine());
}

// The ended event goes out even when nothing was flashing, so listeners can rely on it to drop any
// flash look that is left on the boards.
void VornicKenoPaytableBoardManager::StopFlashPaysRoutine() {
  if (IsFlashing()) StopRoutine(flashPaysRoutine);
  OnPaytableFlashEnded.Raise();
}

// Flashes the rows one after another, kFlashPasses times over. A row takes seven steps of
// kFlashStep seconds: on at steps 0, 2, 4 and 6, off at 1, 3 and 5. The odd count makes a row end
// in its lit state.
Engine::Routine VornicKenoPaytableBoardManager::FlashPaysRoutine() {
  constexpr int kSteps = 7;
  for (int pass = 0; pass < kFlashPasses; ++pass) {
    for (int i = 0; i < static_cast<int>(cardFields.size()); ++i) {
      // Held as its own reference and tested again at each step, because the text may be gone by
      // the time the routine resumes from a wait.
      const Engine::Ref<Engine::Text> pays = cardFields[static_cast<size_t>(i)].textPays;
      const Yendrick::YendrickKenoCard* card = CardAt(i);
      if (!pays || card == nullptr) continue;
      const Yendrick::YendrickKenoCardManager* cards = Cards();
      // The cast is unchecked and relies on the scene's card manager being a
      // VornicKenoCardManager. Card, manager and payout are fetched anew for each row, since
      // earlier rows have spent time waiting.
      const int payout = cards != nullptr ? static_cast<const VornicKenoCardManager*>(cards)->GetPaysAtIndex(i) : 0;
      if (card->Picks < MinimumPicks()) {
        // The reminder blinks as it reads.
        const std::string reminder = pays->text;
        // The text was copied beforehand because the off steps blank it. The last step is an on
        // step, so the reminder is back in place when the row is done.
        for (int step = 0; step < kSteps; ++step) {
          if (pays) pays->text = step % 2 == 0 ? reminder : std::string();
          co_await Engine::Seconds(kFlashStep);
        }
      } else if (payout > 0) {
        // Decided once, before the waits, so the colours stay the same through the seven steps
        // even if the bet changes meanwhile.
        const bool bigWin = IsBigWin(Level(), payout);
        for (int step = 0; step < kSteps; ++step) {
          const bool on = step % 2 == 0;
          // Tells the boards to light or clear this card's caught numbers in the same step in
          // which the pay changes colour.
          OnPaytableFlash.Raise({.cardIndex = i, .isFlash = on});
          if (pays) pays->color = on ? (bigWin ? kBigWinPays : customPaysColor) : (bigWin ? Color::black() : Color::white());
          co_await Engine::Seconds(kFlashStep);
        }
        // Raised between rows, so a board shared by the cards can finish with this one before the
        // next card's numbers light up.
        OnPaytableFlashChange.Raise();
      }
    }
    // A pass with nothing to flash still waits a step, so the routine does not spin through its passes at once.
    co_await Engine::Seconds(kFlashStep);
  }
}

// Slides the waiting multiplier's picture from its small place to the large one. It works on the
// pictures alone and leaves the card data unchanged. With nothing waiting for this level and
// number of picks, the four images are hidden and no tween starts.
void VornicKenoPaytableBoardManager::AnimateMultiplier(int cardIndex) {
  CardField* field = FieldAt(cardIndex);
  const CardData* data = DataOf(cardIndex);
  const Yendrick::YendrickKenoCard* card = CardAt(cardIndex);
  if (field == nullptr || data == nullptr || card == nullptr) return;
  const int level = Level();
  if (!data->HasNext(level, card->Picks)) {
    Show(field->imageNotification, false);
    Show(field->imageOldMultiplier, false);
    Show(field->imageNewMultiplier, false);
    Show(field->imageAniMultiplier, false);
    return;
  }
  Show(field->imageNotification, false);
  if (!field->imageOldMultiplier || !field->imageNewMultiplier || !field->imageAniMultiplier) return;
  Engine::RectTransform& from = Engine::RectTransform::On(*field->imageOldMultiplier->gameObject());
  Engine::RectTransform& to = Engine::RectTransform::On(*field->imageNewMultiplier->gameObject());
  Engine::RectTransform& moving = Engine::RectTransform::On(*field->imageAniMultiplier->gameObject());
  // The moving image has to be put at the start point and shrunk before the tweens begin, as it
  // still has the place and size where its last move ended.
  moving.SetAnchoredPosition(from.anchoredPosition());
  moving.sizeDelta = {24, 24};
  const Engine::Vector2 zero{0, 0};
  // A position or size of exactly (0, 0) at either end cancels the move. By then the notification
  // is hidden and the moving image placed, but the multiplier pictures are still as they were.
  if (from.anchoredPosition() == zero || to.anchoredPosition() == zero || from.sizeDelta == zero || to.sizeDelta == zero) return;
  const std::string picture = field->imageOldMultiplier->sprite.name;
  Show(field->imageOldMultiplier, false);
  Show(field->imageNewMultiplier, false);
  // The large image gets the picture while it is hidden, so at the end of the move it can take
  // over from the moving image without a visible change.
  field->imageNewMultiplier->SetSprite(picture);
  field->imageAniMultiplier->SetSprite(picture);
  Show(field->imageAniMultiplier, true);
  // The completion runs after this method has returned, so it captures references to the images
  // and not `field`, which points into a vector.
  const Engine::Ref<Engine::Image> large = field->imageNewMultiplier, ani = field->imageAniMultiplier;
  // Growth from 24 by 24 to 48 by 44 and the move share one duration and a linear ease, so they
  // end together and a single completion on the move is enough.
  Engine::Tweens::SizeDelta(&moving, {48, 44}, kMoveSeconds).SetEase(Engine::Ease::Linear);
  Engine::Tweens::AnchorPos(&moving, to.anchoredPosition(), kMoveSeconds)
      .SetEase(Engine::Ease::Linear)
      .OnComplete([large, ani] {
        Show(large, true);
        Show(ani, false);
        if (ani) ani->SetSprite("");
      });
}

// Nothing is shown until a refresh has read the card data, otherwise pictures set in the scene
// would appear as if they were multipliers.
void VornicKenoPaytableBoardManager::Start() {
  for (CardField& field : cardFields) {
    Show(field.imageNotification, false);
    Show(field.imageOldMultiplier, false);
    Show(field.imageNewMultiplier, false);
    Show(field.imageAniMultiplier, false);
  }
}

void VornicKenoPaytableBoardManager::OnEnable() {
  // The returned handle is kept because OnDisable needs it to remove exactly this handler. A
  // subscription missed there would stack up another call with each enable.
  stateBegins_ = KenoGameStateManager::OnGameStateBegins.Add([this](GameState state) { OnGameStateBegins(state); });
  rollupComplete_ = KenoPlayBar::OnRollupComplete.Add([this] { OnRollupComplete(); });
}

void VornicKenoPaytableBoardManager::OnDisable() {
  KenoGameStateManager::OnGameStateBegins.Remove(stateBegins_);
  KenoPlayBar::OnRollupComplete.Remove(rollupComplete_);
}

// ---------------------------------------------------------------- the shown card's column

VornicKenoPaytableBoard* VornicKenoPaytableBoard::GetInstance() {
  return dynamic_cast<VornicKenoPaytableBoard*>(instance());
}

int VornicKenoPaytableBoard::ShownCardBet() const { return Level(); }

// Redraws the column for the open card and does nothing in the overview, where there is none. The
// bet label is written after the base update, so the amount in credits, level times
// kCreditsPerLevel, is what stays on it.
void VornicKenoPaytableBoard::CallUpdateDisplay() {
  const Yendrick::YendrickKenoCardManager* cards = Cards();
  const Yendrick::YendrickKenoCard* card = cards != nullptr ? cards->ActiveCard.Get() : nullptr;
  if (card == nullptr) return;
  YendrickKenoPaytableBoard::CallUpdateDisplay();
  const int level = Level();
  SetText(betLabel, std::to_string(level * kCreditsPerLevel));
  const CardData* data = DataOf(card->cardIndex);
  if (data == nullptr) return;
  // The notification and the next picture appear together when a multiplier is waiting. The
  // current one has its own test, so both can be on screen at once.
  Show(multiNotification, data->HasNext(level, card->Picks));
  SetPicture(multiCurrent, SpriteOf(data->GetCurr(level, card->Picks)));
  Show(multiCurrent, data->HasCurr(level, card->Picks));
  SetPicture(multiNext, SpriteOf(data->GetNext(level, card->Picks)));
  Show(multiNext, data->HasNext(level, card->Picks));
}

// The column is rebuilt first and the card's hits are marked on it afterwards; in the other order
// the rebuild could cover the marks.
void VornicKenoPaytableBoard::OnCardSwitched() {
  const Yendrick::YendrickKenoCardManager* cards = Cards();
  const Yendrick::YendrickKenoCard* card = cards != nullptr ? cards->ActiveCard.Get() : nullptr;
  if (card == nullptr) return;
  CallUpdateDisplay();
  CallDisplayWinnings(card->Draws);
}

// Raises this class's own ended event, not the one of the same name on
// VornicKenoPaytableBoardManager.
void VornicKenoPaytableBoard::StopDisplayingWins() {
  YendrickKenoPaytableBoard::StopDisplayingWins();
  OnPaytableFlashEnded.Raise();
}

void VornicKenoPaytableBoard::Start() {
  // Names KenoPaytableBoard directly, while the other overrides here call
  // YendrickKenoPaytableBoard. A Start in that nearer class is therefore passed over.
  KenoPaytableBoard::Start();
  Show(multiNotification, false);
  Show(multiCurrent, false);
  Show(multiNext, false);
}

// ---------------------------------------------------------------- card values and boards

void VornicKenoCardValue::ShowBadge(bool show) {
  // Number and badge share one spot, so showing one hides the other. They are looked up
  // separately, as a cell may lack either.
  if (Engine::GameObject* l = Label()) l->SetActive(!show);
  if (Engine::Image* badge = BadgeImage()) badge->gameObject()->SetActive(show);
}

// Blinks the caught numbers of the flashing card, those both picked and drawn. An on step hides
// the number and shows the card's badge; an off step does the reverse. A hidden board ignores the
// event.
void VornicKenoBoard::OnPaytableFlash(FlashData data) {
  const Yendrick::YendrickKenoCard* card = CardAt(data.cardIndex);
  const Yendrick::YendrickKenoCardManager* cards = Cards();
  if (!isVisible || card == nullptr || cards == nullptr) return;
  const std::string badge = static_cast<size_t>(data.cardIndex) < cards->cardBadges.size()
                                ? cards->cardBadges[static_cast<size_t>(data.cardIndex)]
                                : std::string();
  for (const auto& value : card->cardValues) {
    if (!value || !value->Picked || !value->Drawn) continue;
    KenoBoardValue* cell = GetBoardValue(value->Value);
    if (cell == nullptr) continue;
    ShowNumber(*cell, !data.isFlash);
    // The same cells serve whichever card is flashing, so the badge picture is set on each event;
    // a card without an entry in cardBadges gets an empty sprite name.
    SetBadgeSprite(*cell, badge);
    if (cell->pickBadge) cell->pickBadge->SetActive(data.isFlash);
  }
}

void VornicKenoBoard::OnEnable() {
  YendrickKenoBoard::OnEnable();
  flash_ = VornicKenoPaytableBoardManager::OnPaytableFlash.Add([this](FlashData data) { OnPaytableFlash(data); });
  flashChange_ = VornicKenoPaytableBoardManager::OnPaytableFlashChange.Add([this] { OnPaytableFlashChange(); });
  flashEnded_ = VornicKenoPaytableBoardManager::OnPaytableFlashEnded.Add([this] { OnPaytableFlashEnded(); });
}

void VornicKenoBoard::OnDisable() {
  YendrickKenoBoard::OnDisable();
  VornicKenoPaytableBoardManager::OnPaytableFlash.Remove(flash_);
  VornicKenoPaytableBoardManager::OnPaytableFlashChange.Remove(flashChange_);
  VornicKenoPaytableBoardManager::OnPaytableFlashEnded.Remove(flashEnded_);
}

// Here the cards have cells of their own, found by card index and value, so toggling the cell's
// badge is enough and no sprite has to be swapped.
void VornicKenoOverviewBoard::OnPaytableFlash(FlashData data) {
  const Yendrick::YendrickKenoCard* card = CardAt(data.cardIndex);
  if (!isVisible || card == nullptr) return;
  for (const auto& value : card->cardValues) {
    if (!value || !value->Picked || !value->Drawn) continue;
    if (Engine::GameObject* cell = Cell(data.cardIndex, value->Value)) {
      if (Engine::GameObject* badge = cell->Find("Badge")) badge->SetActive(data.isFlash);
    }
  }
}

void VornicKenoOverviewBoard::OnEnable() {
  YendrickKenoOverviewBoard::OnEnable();
  flash_ = VornicKenoPaytableBoardManager::OnPaytableFlash.Add([this](FlashData data) { OnPaytableFlash(data); });
  flashEnded_ = VornicKenoPaytableBoardManager::OnPaytableFlashEnded.Add([this] { OnPaytableFlashEnded(); });
}

void VornicKenoOverviewBoard::OnDisable() {
  YendrickKenoOverviewBoard::OnDisable();
  VornicKenoPaytableBoardManager::OnPaytableFlash.Remove(flash_);
  VornicKenoPaytableBoardManager::OnPaytableFlashEnded.Remove(flashEnded_);
}

// ---------------------------------------------------------------- the card manager

VornicKenoCardManager* VornicKenoCardManager::GetInstance() { return dynamic_cast<VornicKenoCardManager*>(Instance()); }

int VornicKenoCardManager::GetDrawsAtIndex(int index) const {
  const Yendrick::YendrickKenoCard* card = CardAt(index);
  return card != nullptr ? card->Draws : 0;
}

// The pay before the card's multiplier, as PaysText and the flash routine expect it. A missing
// card or one of another type counts as 0.
int VornicKenoCardManager::GetPaysAtIndex(int index) const {
  const auto* card = dynamic_cast<const VornicKenoCard*>(CardAt(index));
  return card != nullptr ? card->GetWinnings(false) : 0;
}

// The button that switches overviews follows the card buttons in cardButtons: with four cards, 0
// to 3 open cards and 4 is the switch. The size check covers a list without that extra button.
void VornicKenoCardManager::SetSwitchPicture(bool overviewChosen) {
  const size_t toggle = static_cast<size_t>(CardCount());
  if (toggle < cardButtons.size() && cardButtons[toggle]) {
    if (Engine::Image* image = cardButtons[toggle]->image()) image->SetSprite(overviewChosen ? switchStateASprite : switchStateBSprite);
  }
}

// boardIndex 1 means a small board for each card, anything else the one big board. The outgoing
// kind is hidden before the other is shown.
void VornicKenoCardManager::ShowChosenBoard() {
  if (boardIndex == 1) {
    ShowBigBoard(false);
    ShowSmallBoards(true);
  } else {
    ShowSmallBoards(false);
    ShowBigBoard(true);
  }
}

// Returns to the overview, or flips its kind if it is already showing. With card 2 open and
// boardIndex 0, the first press closes the card and keeps 0; the next press turns it to 1. The
// argument has no effect.
void VornicKenoCardManager::SwitchBoard(int board) {
  (void)board;
  for (const auto& card : availableCards) {
    if (card) card->Display(false);
  }
  // Must be tested before ActiveIndex is reset below, or each press would flip the kind, even one
  // meant to close a card.
  if (ActiveIndex == -1) boardIndex = boardIndex == 0 ? 1 : 0;
  ActiveCard = {};
  ActiveIndex = -1;
  ShowChosenBoard();
  SetSwitchPicture(boardIndex == 1);
  if (auto* rows = VornicKenoPaytableBoardManager::GetInstance()) rows->SwitchBoard(1);
  KenoAudio::ButtonPress();
  OnCardSwitched.Raise();
}

// Opens one card in place of the overview. boardIndex is left alone, so that closing the card
// leads back to the same kind of overview.
void VornicKenoCardManager::SwitchCard(int cardIndex) {
  HideOverview();
  SetSwitchPicture(boardIndex == 1);
  if (auto* rows = VornicKenoPaytableBoardManager::GetInstance()) rows->SwitchBoard(0);
  ActiveCard = Engine::Ref<Yendrick::YendrickKenoCard>(CardAt(cardIndex));
  ActiveIndex = cardIndex;
  for (int i = 0; i < CardCount(); ++i) {
    if (Yendrick::YendrickKenoCard* card = CardAt(i)) card->Display(i == cardIndex);
  }
  KenoAudio::ButtonPress();
  OnCardSwitched.Raise();
}

// Closes any open card for the draw. It does not go through SwitchBoard, which would flip the kind
// of overview when no card is open and would play the button sound.
void VornicKenoCardManager::OnStartPressed() {
  for (const auto& card : availableCards) {
    if (card) card->Display(false);
  }
  ActiveCard = {};
  ActiveIndex = -1;
  ShowChosenBoard();
  if (auto* rows = VornicKenoPaytableBoardManager::GetInstance()) rows->SwitchBoard(1);
  OnCardSwitched.Raise();
}

// After a changed pick the last draw no longer matches the card, so it is erased. The quick pick
// and erase buttons do the same.
void VornicKenoCardManager::OnValuePicked(int numPicks) {
  YendrickKenoCardManager::OnValuePicked(numPicks);
  EraseAllDrawn();
}

void VornicKenoCardManager::EnableAllButtons(bool enable) {
  YendrickKenoCardManager::EnableAllButtons(enable);
  for (const auto& button : focusButtons) SetUsable(button, enable);
}

Engine::Routine VornicKenoCardManager::QuickpickAll(std::function<void()> onStart, std::function<void()> onComplete) {
  return EveryCard(true, std::move(onStart), std::move(onComplete));
}

Engine::Routine VornicKenoCardManager::EraseAll(std::function<void()> onStart, std::function<void()> onComplete) {
  return EveryCard(false, std::move(onStart), std::move(onComplete));
}

// Applies a quick pick or a clear to the cards in turn, kCardStep seconds apart. The callbacks are
// taken by value so that they live in the coroutine and are still valid after its waits.
Engine::Routine VornicKenoCardManager::EveryCard(bool quickPick, std::function<void()> onStart,
                                                 std::function<void()> onComplete) {
  // Stays set until just before onComplete. The play bar checks IsRunningAll and refuses another
  // quick pick or erase meanwhile, which would change cards this routine is still going through.
  runningAll_ = true;
  if (onStart) onStart();
  auto* rows = VornicKenoPaytableBoardManager::GetInstance();
  const auto act = [quickPick](Yendrick::YendrickKenoCard& card) {
    if (quickPick) {
      // No completion is passed for the single card, since the caller is told once, through
      // onComplete, when the whole run is over.
      card.QuickPick({});
    } else {
      card.ClearPicks();
    }
  };
  if (boardIndex == 1) {
    for (int i = 0; i < CardCount(); ++i) {
      // The first card makes no sound here, so a run over four cards plays three.
      if (i > 0) KenoAudio::ButtonPress();
      if (Yendrick::YendrickKenoCard* card = CardAt(i)) act(*card);
      if (rows != nullptr) rows->RefreshOverview();
      if (overviewBoard) overviewBoard->RefreshBoard();
      co_await Engine::Seconds(kCardStep);
    }
  } else {
    // On the big board there is no separate view for each card, so the cards are opened one by one
    // with the pay column beside them.
    if (rows != nullptr) rows->SwitchBoard(0);
    HideOverview();
    for (int i = 0; i < CardCount(); ++i) {
      if (i > 0) KenoAudio::ButtonPress();
      Yendrick::YendrickKenoCard* card = CardAt(i);
      // Comes before the null test, so a gap in the list still closes the card opened before it.
      if (Yendrick::YendrickKenoCard* previous = CardAt(i - 1)) previous->Display(false);
      if (card == nullptr) continue;
      // Set before the card changes, because the column's CallUpdateDisplay further down reads
      // ActiveCard to know which card to draw.
      ActiveCard = Engine::Ref<Yendrick::YendrickKenoCard>(card);
      ActiveIndex = i;
      card->Display(true);
      if (Engine::GameObject* content = card->gameObject()->Find("Content")) {
        // Lets pointer input pass through the card while it is on screen for the run, so the
        // player cannot mark spots in between.
        if (auto* fade = content->GetComponent<Engine::CanvasGroup>()) fade->blocksRaycasts = false;
      }
      act(*card);
      if (auto* column = VornicKenoPaytableBoard::GetInstance()) column->CallUpdateDisplay();
      co_await Engine::Seconds(kCardStep);
    }
    // The loop closes a card when it reaches the next one, which leaves the last card to be closed
    // here.
    if (Yendrick::YendrickKenoCard* last = CardAt(CardCount() - 1)) last->Display(false);
    ActiveCard = {};
    ActiveIndex = -1;
    if (rows != nullptr) rows->SwitchBoard(1);
    ShowChosenBoard();
    OnCardSwitched.Raise();
  }
  runningAll_ = false;
  if (onComplete) onComplete();
}

void VornicKenoCardManager::Start() {
  boardIndex = 1;
  // The call ignores its argument. If ActiveIndex is -1 at this point, it turns the 1 set above
  // into 0 and the game opens on the big board.
  SwitchBoard(boardIndex);
}

void VornicKenoCardManager::OnEnable() {
  YendrickKenoCardManager::OnEnable();
  startPressed_ = Yendrick::YendrickKenoPlayBar::OnStartPressed.Add([this] { OnStartPressed(); });
}

void VornicKenoCardManager::OnDisable() {
  YendrickKenoCardManager::OnDisable();
  Yendrick::YendrickKenoPlayBar::OnStartPressed.Remove(startPressed_);
}

// ---------------------------------------------------------------- the play bar

VornicKenoPlayBar* VornicKenoPlayBar::GetInstance() { return dynamic_cast<VornicKenoPlayBar*>(Instance()); }

void VornicKenoPlayBar::SetupButtons() {
  YendrickKenoPlayBar::SetupButtons();
  if (jamButton) jamButton->gameObject()->SetActive(false);
}

// Gives the quick pick and erase buttons their pictures for the whole set of cards or for the open
// one. A missing card manager counts as the overview.
void VornicKenoPlayBar::OnCardSwitched() {
  const Yendrick::YendrickKenoCardManager* cards = Cards();
  const bool overview = cards == nullptr || cards->ActiveIndex == -1;
  Engine::Image* quick = quickPickButton ? quickPickButton->image() : nullptr;
  Engine::Image* erase = eraseButton ? eraseButton->image() : nullptr;
  // The pictures for a single card are read from the buttons once, before the first change. Read
  // later, they could already be the ones for the whole set.
  if (!defaultsTaken_) {
    quickDefaultSprite = quick != nullptr ? quick->sprite.name : std::string();
    eraseDefaultSprite = erase != nullptr ? erase->sprite.name : std::string();
    defaultsTaken_ = true;
  }
  if (quick != nullptr) quick->SetSprite(overview ? quickAllSprite : quickDefaultSprite);
  if (erase != nullptr) erase->SetSprite(overview ? eraseAllSprite : eraseDefaultSprite);
  ShowBetLabel(overview);
}

// Runs as the start callback of both runs over the cards and locks the controls; the completion
// callbacks below unlock them again.
void VornicKenoPlayBar::BeginAllCards() {
  Yendrick::YendrickKenoCardManager* cards = Cards();
  if (cards != nullptr) {
    cards->EnableAllButtons(false);
    cards->EraseAllDrawn();
  }
  ShowPickButtons(false, false);
  ShowStartButton(false);
}

// Picks for the whole set in the overview, or for the open card alone. Presses outside the pick
// state or during a run are ignored.
void VornicKenoPlayBar::QuickPickButtonPressed() {
  VornicKenoCardManager* cards = VornicKenoCardManager::GetInstance();
  if (cards == nullptr || !InPick() || cards->IsRunningAll()) return;
  // The callbacks may run after the play bar is gone, so they hold a reference they can test and
  // not a bare `this`.
  const Engine::Ref<VornicKenoPlayBar> self(this);
  if (cards->ActiveIndex == -1) {
    cards->StartRoutine(cards->QuickpickAll(
        [self] {
          if (self) self->BeginAllCards();
        },
        [self] {
          if (!self) return;
          if (Yendrick::YendrickKenoCardManager* all = Cards()) all->EnableAllButtons(true);
          // Start depends on the betting system's answer at the end of the run, when the cards
          // have their new picks.
          self->ShowStartButton(CanStart());
          self->ShowPickButtons(true, true);
        }));
  } else if (Yendrick::YendrickKenoCard* card = cards->ActiveCard.Get()) {
    card->QuickPick([self] {
      if (self) self->OnQuickPickComplete();
    });
    // The hits of the last round no longer belong to the new picks, so the column is drawn with 0
    // hits.
    if (auto* column = VornicKenoPaytableBoard::GetInstance()) column->CallDisplayWinnings(0);
    cards->EraseAllDrawn();
  }
  OnButtonPressed();
  HideWin();
}

void VornicKenoPlayBar::EraseButtonPressed() {
  VornicKenoCardManager* cards = VornicKenoCardManager::GetInstance();
  if (cards == nullptr || !InPick() || cards->IsRunningAll()) return;
  // Taken at the moment of the press and carried into the completion, which runs after the last
  // card. The lambda for a whole run and the single card branch both use it.
  const bool levelSet = Level() > 0;
  const Engine::Ref<VornicKenoPlayBar> self(this);
  if (cards->ActiveIndex == -1) {
    cards->StartRoutine(cards->EraseAll(
        [self] {
          if (self) self->BeginAllCards();
        },
        [self, levelSet] {
          if (!self) return;
          if (Yendrick::YendrickKenoCardManager* all = Cards()) all->EnableAllButtons(true);
          self->ShowStartButton(CanStart());
          self->ShowPickButtons(levelSet, true);
        }));
  } else if (Yendrick::YendrickKenoCard* card = cards->ActiveCard.Get()) {
    if (auto* column = VornicKenoPaytableBoard::GetInstance()) column->CallDisplayWinnings(0);
    card->ClearPicks();
    cards->EraseAllDrawn();
    ShowPickButtons(levelSet, true);
    ShowStartButton(false);
  }
  OnButtonPressed();
  HideWin();
}

void VornicKenoPlayBar::StartButtonPressed() {
  // Comes first, so a press refused for lack of credits leaves the cards and buttons as they were.
  if (RefusedForCredits()) return;
  if (Yendrick::YendrickKenoCardManager* cards = Cards()) {
    cards->DisableAllPicking();
    cards->EnableAllButtons(false);
  }
  if (!InPick()) return;
  // The order matters. The event makes the card manager close the open card and refresh the rows,
  // which writes last round's results once more; the next call wipes them, and after that the draw
  // state begins.
  OnStartPressed.Raise();
  if (auto* rows = VornicKenoPaytableBoardManager::GetInstance()) rows->OnStartPressed();
  if (KenoGameStateManager* manager = KenoGameStateManager::Instance()) manager->SetState(GameState::Draw);
  OnButtonPressed();
}

void VornicKenoPlayBar::EnablePlayBarButtons() {
  YendrickKenoPlayBar::EnablePlayBarButtons();
  // Set after the base call, so these rules have the last word: the first pick button needs a bet
  // level above 0, and Start needs that as well as the betting system's consent.
  ShowPickButtons(Level() > 0, true);
  ShowStartButton(Level() > 0 && CanStart());
  if (Yendrick::YendrickKenoCardManager* cards = Cards()) cards->EnableAllButtons(true);
}

void VornicKenoPlayBar::DisablePlayBarButtons() {
  if (pickButton) pickButton->gameObject()->SetActive(false);
  ShowPickButtons(false, false);
  ShowStartButton(false);
  DisableBetButtons();
}

void VornicKenoPlayBar::OnBetChanged(int bet) {
  ShowPickButtons(bet > 0, true);
  ShowStartButton(CanStart());
}

// Runs when the single card's quick pick has finished, so CanStart and the column both see the
// finished picks.
void VornicKenoPlayBar::OnQuickPickComplete() {
  ShowStartButton(CanStart());
  ShowPickButtons(true, true);
  if (auto* column = VornicKenoPaytableBoard::GetInstance()) column->CallUpdateDisplay();
}

// A bet of 8 reads "BET 8" or just "8", depending on prefixBetLabel, for layouts where the word is
// already part of the picture.
void VornicKenoPlayBar::SetBetLabel(int bet) {
  if (!betLabel) return;
  betLabel->text = prefixBetLabel ? Engine::Str("BET ", bet) : std::to_string(bet);
}

// Keeps the second win text in step with the one the base class handles. HideWin puts it back to
// "WIN 0" and does not blank it.
void VornicKenoPlayBar::SetWin(int amount) {
  SetText(textAltWin, Engine::Str("WIN ", amount));
  YendrickKenoPlayBar::SetWin(amount);
}

void VornicKenoPlayBar::HideWin() {
  SetText(textAltWin, "WIN 0");
  YendrickKenoPlayBar::HideWin();
}

void VornicKenoPlayBar::OnEnable() {
  YendrickKenoPlayBar::OnEnable();
  cardSwitched_ = Yendrick::YendrickKenoCardManager::OnCardSwitched.Add([this] { OnCardSwitched(); });
}

void VornicKenoPlayBar::OnDisable() {
  YendrickKenoPlayBar::OnDisable();
  Yendrick::YendrickKenoCardManager::OnCardSwitched.Remove(cardSwitched_);
}

// ---------------------------------------------------------------- the bet prompt

void VornicKenoBetNag::OnGameStateBegins(GameState state) {
  // A change of state ends any refusal, so a later bet or credit change does not restart the
  // messages on its account.
  refusalShown_ = false;
  if (state == GameState::Pick) {
    StartNagMessageRoutine();
  } else {
    CeaseNagMessageRoutine();
  }
}

void VornicKenoBetNag::StartNagMessageRoutine() {
  // Without the stop, a second cycle would write to the same label and the messages would cut each
  // other short.
  StopRoutine(routine_);
  routine_ = StartRoutine(CycleNagMessageRoutine());
}

void VornicKenoBetNag::CeaseNagMessageRoutine() {
  StopRoutine(routine_);
  SetText(label, "");
}

// Shows the messages in order, kRepeats times, and then ends with the last one still on the label.
// The loop refers into nagMessages across its waits, so that list must not change while the
// routine runs.
Engine::Routine VornicKenoBetNag::CycleNagMessageRoutine() {
  if (nagMessages.empty()) co_return;
  for (int round = 0; round < kRepeats; ++round) {
    for (const std::string& message : nagMessages) {
      SetText(label, message);
      co_await Engine::Seconds(kMessageSeconds);
    }
  }
}

// Replaces the cycle with the refusal, which stays up until the bet changes, the credits suffice
// or the state changes. The cycle is stopped first, or its next message would overwrite it. With
// no text configured, the cycle goes on undisturbed.
void VornicKenoBetNag::OnCreditsInsufficient(int cost) {
  if (insufficientCreditsText.empty()) return;
  StopRoutine(routine_);
  SetText(label, Classic::KenoBetNag::WithNumber(insufficientCreditsText, cost));
  refusalShown_ = true;
  refusedCost_ = cost;
}

void VornicKenoBetNag::OnEnable() {
  stateBegins_ = KenoGameStateManager::OnGameStateBegins.Add([this](GameState state) { OnGameStateBegins(state); });
  creditsRefused_ = KenoGameStateManager::OnCreditsInsufficient.Add([this](int cost) { OnCreditsInsufficient(cost); });
  // A new bet is a new question: the messages take over again.
  betChanged_ = KenoBettingSystem::OnBetChanged.Add([this](int) {
    // Without a refusal on the label the cycle is already in charge, and restarting it would jump
    // back to the first message with each bet.
    if (!refusalShown_) return;
    refusalShown_ = false;
    if (KenoGameStateManager::GetState() == GameState::Pick) StartNagMessageRoutine();
  });
  // So does a refill that covers the refused bet (the meter read 10,005 under "NOT ENOUGH CREDITS FOR A BET OF 8").
  creditsChanged_ = KenoGameStateManager::OnUpdateCredits.Add([this](int credits) {
    // Credits equal to the cost are enough: after a refused bet of 8, an update to 7 keeps the
    // refusal and one to 8 clears it.
    if (!refusalShown_ || credits < refusedCost_) return;
    refusalShown_ = false;
    if (KenoGameStateManager::GetState() == GameState::Pick) StartNagMessageRoutine();
  });
}

void VornicKenoBetNag::OnDisable() {
  KenoGameStateManager::OnGameStateBegins.Remove(stateBegins_);
  KenoGameStateManager::OnCreditsInsufficient.Remove(creditsRefused_);
  KenoBettingSystem::OnBetChanged.Remove(betChanged_);
  KenoGameStateManager::OnUpdateCredits.Remove(creditsChanged_);
}

// ---------------------------------------------------------------- the help

int VornicKenoGameInfo::TableMultiplier(int picks, int catches) {
  // Gives 0 for "no multiplier": fewer than 3 picks, an impossible catch such as 6 out of 5, or a
  // multiplier of 1. The help table then prints it as "x0".
  if (picks < 3 || catches < 1 || catches > picks) return 0;
  const VornicKenoGame* game = VornicKenoGame::GetInstance();
  const int m = game != nullptr ? game->GetMultiplier(picks, catches) : 1;
  return m > 1 ? m : 0;
}

int VornicKenoGameInfo::ChargePerLevel() const { return kCreditsPerLevel; }

// Opens on the pays at the bet being played, whatever table or bet was last looked at. SetPaysType
// comes last, so its pictures and texts stand over anything the base Open has set.
void VornicKenoGameInfo::Open() {
  OnBetChanged(Level());
  showingPays = true;
  ShowPage(GameInfoMode::SeePays, false, true);
  currentMode = GameInfoMode::SeePays;
  SetUsable(seePaysButton, true);
  KenoGameInfo::Open();
  SetPaysType(true);
}

void VornicKenoGameInfo::SetSeePaysMode() {
  YendrickKenoGameInfo::SetSeePaysMode();
  // On the pays page this button still has a job, turning between pays and multipliers, so it is
  // made usable again after the base call.
  SetUsable(seePaysButton, true);
}

void VornicKenoGameInfo::OnBetChanged(int bet) {
  // Level 0, no bet set, is shown as level 1 because the tables start there. Without a paytable
  // the level is kept for a later update.
  currentBet_ = std::max(1, bet);
  if (paytable_ != nullptr) UpdateDisplay(currentBet_);
}

// Steps the level shown in the help and leaves the played bet alone. It wraps at the end: with a
// highest bet of 4, going up from 4 gives 1, and BetDown goes from 1 to 4.
void VornicKenoGameInfo::BetUp() {
  const KenoBettingSystem* betting = KenoBettingSystem::instance();
  const int maxBet = betting != nullptr ? betting->maxBet : 4;
  currentBet_ = currentBet_ + 1 > maxBet ? 1 : currentBet_ + 1;
  UpdateDisplay(currentBet_);
  KenoAudio::ButtonPress();
}

void VornicKenoGameInfo::BetDown() {
  const KenoBettingSystem* betting = KenoBettingSystem::instance();
  const int maxBet = betting != nullptr ? betting->maxBet : 4;
  currentBet_ = currentBet_ <= 1 ? maxBet : currentBet_ - 1;
  UpdateDisplay(currentBet_);
  KenoAudio::ButtonPress();
}

// Fills the table in one of two ways. Column i stands for i + 1 marked spots in both; for the pays
// the base class writes the numbers first and the loop then adjusts size and empty places.
void VornicKenoGameInfo::UpdateDisplay(int level) {
  if (showingPays) {
    KenoGameInfo::UpdateDisplay(level);
    const KenoPaytable* table = paytable_;
    for (size_t i = 0; i < columns.size() && table != nullptr; ++i) {
      const std::vector<int>& row = table->GetWinsForPick(static_cast<int>(i) + 1);
      for (int j = 0; j < columns[i].NumTexts(); ++j) {
        const auto& text = columns[i].markedTexts[static_cast<size_t>(j)];
        if (!text) continue;
        // A place beyond the end of the pay row counts as paying nothing, the same as a stored 0.
        const bool pays = static_cast<size_t>(j) < row.size() && row[static_cast<size_t>(j)] != 0;
        // The dashes of a catch that pays nothing stay a size under the pays, yet no smaller than keno's least
        // type: the stage is drawn at 0.8 on a 4:3 screen, where 14 fell under what a player reads.
        text->fontSize = pays ? 16 : kLeastKenoType;
        if (!pays) text->text = " -------";
      }
    }
  } else {
    for (size_t i = 0; i < columns.size(); ++i) {
      for (int j = 0; j < columns[i].NumTexts(); ++j) {
        const auto& text = columns[i].markedTexts[static_cast<size_t>(j)];
        if (!text) continue;
        // Rows count catches from 1, so column 4, row 2 shows the multiplier for 5 marked and 3
        // caught.
        text->text = Engine::Str("x", TableMultiplier(static_cast<int>(i) + 1, j + 1));
        // The same text objects serve both tables, and the dashes of the pays may have left some
        // at the smaller size.
        text->fontSize = 16;
      }
    }
  }
  if (betLabel) betLabel->text = Engine::Str("BET ", level * ChargePerLevel());
}

// The notification picture names the table on view, while the button shows the one it leads to.
// The redraw comes last because UpdateDisplay reads showingPays.
void VornicKenoGameInfo::SetPaysType(bool showPays) {
  showingPays = showPays;
  SetPicture(imageNotification, showPays ? spriteNotifyPays : spriteNotifyMultipliers);
  if (seePaysButton) {
    if (Engine::Image* image = seePaysButton->image()) image->SetSprite(showPays ? spriteMultipliers : spritePays);
  }
  UpdateDisplay(currentBet_);
}

void VornicKenoGameInfo::OnSeePaysPressed() {
  // From the rules the button brings the pays back; on the pays it turns to the other table.
  if (currentMode == GameInfoMode::Help) {
    UpdateMode(GameInfoMode::SeePays);
    // Passes the current choice back in, so leaving the rules returns to the table that was on
    // view before them.
    SetPaysType(showingPays);
    return;
  }
  KenoAudio::ButtonPress();
  SetPaysType(!showingPays);
}

void VornicKenoGameInfo::Start() {
  YendrickKenoGameInfo::Start();
  if (seePaysButton) {
    // Any listener attached earlier, by the base Start for instance, is dropped; otherwise one
    // press would be handled twice.
    seePaysButton->onClick.RemoveAllListeners();
    seePaysButton->onClick.AddListener([self = Engine::Ref<VornicKenoGameInfo>(this)] {
      if (self) self->OnSeePaysPressed();
    });
  }
}

}  // namespace Keno::Vornic
