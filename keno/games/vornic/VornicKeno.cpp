/*
 * Runs a keno game on several cards in which one round's catches earn a multiplier for a later
 * round. When CollectWinnings begins, the game looks up each card's picks and catches and stores
 * the result as the card's next multiplier, under the bet level and pick count. When a Draw is
 * queued, the intercept holds it while AnimateMultipliers plays and moves next into current. The
 * collect state then pays the sum of all cards, each payout times its current multiplier. Cards,
 * bet and pay rows keep in step through the state and bet events.
 */
#include "keno/games/vornic/VornicKeno.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "keno/core/DrawKenoGameState.h"
#include "keno/core/KenoGameStateManager.h"
#include "keno/core/ServerConnectionKenoGameState.h"
#include "keno/games/vornic/VornicKenoViews.h"
#include "keno/games/yendrick/CollectWinsYendrickKenoGameState.h"
#include "keno/games/yendrick/PickYendrickKenoGameState.h"
#include "keno/games/yendrick/YendrickKenoBoard.h"
#include "keno/games/yendrick/YendrickKenoCardManager.h"
#include "keno/games/yendrick/YendrickKenoCardValue.h"
#include "keno/games/yendrick/YendrickKenoOverviewBoard.h"
#include "keno/games/yendrick/YendrickKenoPlayBar.h"

// Index: the multiplier table and card data; the game; the card; the bet; the state manager, collect state and
// intercept; the draw animation; the audio.

namespace Keno::Vornic {

namespace {

// Row = picks, column = catches; catches above the picks cannot happen and read 1.
constexpr int kMultipliers[kPickRows][kPickRows] = {
    {1, 1, 1, 1, 1, 1, 1, 1, 1},     {1, 1, 1, 1, 1, 1, 1, 1, 1},       {1, 1, 1, 1, 1, 1, 1, 1, 1},
    {1, 2, 5, 7, 1, 1, 1, 1, 1},     {1, 1, 4, 9, 10, 1, 1, 1, 1},      {1, 1, 3, 5, 11, 12, 1, 1, 1},
    {1, 1, 2, 5, 7, 12, 12, 1, 1},   {1, 1, 2, 3, 6, 12, 12, 12, 1},    {1, 1, 1, 2, 8, 12, 12, 12, 12}};

// The level serves as an index into the card data and as a factor in the big-win test; it reads 0
// when there is no betting system of this game's type.
int Level() {
  const VornicKenoBettingSystem* betting = VornicKenoBettingSystem::GetInstance();
  return betting != nullptr ? betting->GetCurrentBet_Internal() : 0;
}

int MinimumPicks() {
  const KenoGame* game = KenoGame::Instance();
  return game != nullptr ? game->minimumPicks : 2;
}

Yendrick::YendrickKenoCardManager* Cards() { return Yendrick::YendrickKenoCardManager::Instance(); }

// Null for a missing manager or a card of another type; the loops below pass over such cards,
// while CanStartRound refuses to start.
VornicKenoCard* CardAt(int index) {
  const Yendrick::YendrickKenoCardManager* cards = Cards();
  return cards != nullptr ? dynamic_cast<VornicKenoCard*>(cards->CardAt(index)) : nullptr;
}

VornicKenoPaytableBoardManager* PayRows() { return VornicKenoPaytableBoardManager::GetInstance(); }

void RefreshPayColumn() {
  if (auto* column = VornicKenoPaytableBoard::GetInstance()) column->CallUpdateDisplay();
}

}  // namespace

// ---------------------------------------------------------------- card data

CardData::CardData() {
  // 1 means no award, so a fresh table leaves every payout unchanged.
  for (auto& row : currMultipliers) row.fill(1);
  for (auto& row : nextMultipliers) row.fill(1);
}

// Guards all four accessors: outside the table a read gives 1 and a write is dropped.
bool CardData::InRange(int bet, int picks) { return bet >= 0 && bet < kLevels && picks >= 0 && picks < kPickRows; }

int CardData::GetCurr(int bet, int picks) const {
  return InRange(bet, picks) ? currMultipliers[static_cast<size_t>(bet)][static_cast<size_t>(picks)] : 1;
}

void CardData::SetCurr(int bet, int picks, int multiplier) {
  if (InRange(bet, picks)) currMultipliers[static_cast<size_t>(bet)][static_cast<size_t>(picks)] = multiplier;
}

int CardData::GetNext(int bet, int picks) const {
  return InRange(bet, picks) ? nextMultipliers[static_cast<size_t>(bet)][static_cast<size_t>(picks)] : 1;
}

void CardData::SetNext(int bet, int picks, int multiplier) {
  if (InRange(bet, picks)) nextMultipliers[static_cast<size_t>(bet)][static_cast<size_t>(picks)] = multiplier;
}

// ---------------------------------------------------------------- the game

VornicKenoGame* VornicKenoGame::GetInstance() { return dynamic_cast<VornicKenoGame*>(Instance()); }

int VornicKenoGame::Winnings() const {
  int winnings = 0;
  for (int i = 0; i < kCards; ++i) {
    if (const VornicKenoCard* card = CardAt(i)) winnings += card->GetWinnings(true);
  }
  return winnings;
}

int VornicKenoGame::GetMultiplier(int picks, int hits) const {
  // For example, 5 picks with 4 catches read row 5, column 4, which is 11; 5 picks with 1 catch
  // read 1, no award.
  if (picks < 0 || picks >= kPickRows || hits < 0 || hits >= kPickRows) return 1;
  return kMultipliers[picks][hits];
}

CardData* VornicKenoGame::GetCardData(int cardIndex) {
  const auto found = cardData.find(cardIndex);
  // Null until Start has made the card's entry.
  return found != cardData.end() ? &found->second : nullptr;
}

const CardData* VornicKenoGame::GetCardData(int cardIndex) const {
  const auto found = cardData.find(cardIndex);
  return found != cardData.end() ? &found->second : nullptr;
}

// Writes only the next table, while Winnings reads only the current one, so the award earned in
// this round cannot raise this round's own pay. A card with 5 picks and 4 catches at level 2
// stores 11 under level 2, 5 picks.
void VornicKenoGame::SetMultipliers_Next() {
  const int level = Level();
  for (int i = 0; i < kCards; ++i) {
    CardData* data = GetCardData(i);
    const VornicKenoCard* card = CardAt(i);
    if (data == nullptr || card == nullptr) continue;
    // Written even when it is 1: a round without an award wipes the one before at this level and pick count.
    data->SetNext(level, card->Picks, GetMultiplier(card->Picks, card->Draws));
    if (VornicKenoPaytableBoardManager* rows = PayRows()) rows->RefreshField(i);
  }
}

void VornicKenoGame::SetMultipliers_Curr() {
  const int level = Level();
  for (int i = 0; i < kCards; ++i) {
    CardData* data = GetCardData(i);
    const VornicKenoCard* card = CardAt(i);
    if (data == nullptr || card == nullptr) continue;
    const int next = data->GetNext(level, card->Picks);
    // Moving the value and resetting next to 1 makes an award count for one draw: 11 becomes
    // current now, and unless a new award is stored, the following draw at this level and pick
    // count moves a 1. Entries for other levels and pick counts stay as they are.
    data->SetCurr(level, card->Picks, next >= 2 ? next : 1);
    data->SetNext(level, card->Picks, 1);
  }
}

int VornicKenoGame::GetHighestMultiplier() const {
  const int level = Level();
  int highest = 1;
  for (int i = 0; i < kCards; ++i) {
    const CardData* data = GetCardData(i);
    const VornicKenoCard* card = CardAt(i);
    if (data != nullptr && card != nullptr) highest = std::max(highest, data->GetNext(level, card->Picks));
  }
  return highest;
}

Engine::Routine VornicKenoGame::AnimateMultipliers(std::function<void()> callback) {
  const int level = Level();
  // Checked before SetMultipliers_Curr, which resets these entries to 1.
  bool anyNext = false;
  for (int i = 0; i < kCards; ++i) {
    const CardData* data = GetCardData(i);
    const VornicKenoCard* card = CardAt(i);
    if (data != nullptr && card != nullptr && data->HasNext(level, card->Picks)) anyNext = true;
  }
  for (int i = 0; i < kCards; ++i) {
    if (VornicKenoPaytableBoardManager* rows = PayRows()) rows->AnimateMultiplier(i);
  }
  if (anyNext) {
    const int highest = GetHighestMultiplier();
    // The best award among the cards picks the one sound for all: 6 and up is high, 4 and 5
    // medium, anything lower low. With 5 picks, 4 catches (11) play high, 3 catches (5) medium and
    // 2 catches (3) low.
    if (highest >= 6) {
      VornicKenoAudio::PlayMultiHigh();
    } else if (highest >= 4) {
      VornicKenoAudio::PlayMultiMedium();
    } else {
      VornicKenoAudio::PlayMultiLow();
    }
    // Without an award there is no pause, and the callback follows at once.
    co_await Engine::Seconds(1);
  }
  // The move comes before the callback, which lets the draw go on, so the new round already has
  // its multipliers.
  SetMultipliers_Curr();
  if (callback) callback();
}

std::string VornicKenoGame::GetMultiplierSprite(int multiplier) const {
  // The sprite list starts at multiplier 2: 2 takes index 0 and 12, the table's highest, index 10.
  // A multiplier of 1 gives -1 and so an empty name.
  const int index = multiplier - 2;
  if (index < 0 || index > 10 || index >= static_cast<int>(multiplierSprites.size())) return {};
  return multiplierSprites[static_cast<size_t>(index)];
}

void VornicKenoGame::OnGameStateBegins(GameState state) {
  if (state == GameState::CollectWinnings) SetMultipliers_Next();
}

void VornicKenoGame::OnBetChanged(int bet) {
  for (int i = 0; i < kCards; ++i) {
    CardData* data = GetCardData(i);
    const VornicKenoCard* card = CardAt(i);
    // Drops a multiplier left from an earlier draw at the new level. The next table is not
    // touched, so an award still waiting there survives the change of bet.
    if (data != nullptr && card != nullptr && data->HasCurr(bet, card->Picks)) data->SetCurr(bet, card->Picks, 1);
  }
  if (VornicKenoPaytableBoardManager* rows = PayRows()) rows->RefreshOverview();
}

void VornicKenoGame::OnStartPressed() {
  // All cards share the bet, so none is cleared at start.
  const Yendrick::YendrickKenoCardManager* cards = Cards();
  if (cards == nullptr) return;
  if (cards->gameBoard) cards->gameBoard->Refresh();
  if (cards->overviewBoard) cards->overviewBoard->RefreshBoard();
}

void VornicKenoGame::Start() {
  // Before the base's start, which opens the first Pick state the cards' fields are drawn in.
  for (int i = 0; i < kCards; ++i) cardData[i] = CardData();
  KenoGame::Start();
}

void VornicKenoGame::OnEnable() {
  YendrickKenoGame::OnEnable();
  // The handlers capture this, so the handles are kept and OnDisable removes them; a handler left
  // behind would call into a disabled or destroyed object.
  stateBegins_ = KenoGameStateManager::OnGameStateBegins.Add([this](GameState state) { OnGameStateBegins(state); });
  betChanged_ = KenoBettingSystem::OnBetChanged.Add([this](int bet) { OnBetChanged(bet); });
}

void VornicKenoGame::OnDisable() {
  YendrickKenoGame::OnDisable();
  KenoGameStateManager::OnGameStateBegins.Remove(stateBegins_);
  KenoBettingSystem::OnBetChanged.Remove(betChanged_);
}

// ---------------------------------------------------------------- the card

void VornicKenoCard::Display(bool display) { ShowContent(display); }

void VornicKenoCard::OnPicked(bool picked) {
  Picks += picked ? 1 : -1;
  QuickPicks = Picks;
  // A card still showing the last round's catches drops them.
  Draws = 0;
  const VornicKenoBettingSystem* betting = VornicKenoBettingSystem::GetInstance();
  if (auto* playBar = Yendrick::YendrickKenoPlayBar::GetInstance()) {
    // The button depends on every card, not just this one, so each pick asks the betting system
    // again.
    playBar->ShowStartButton(betting != nullptr && betting->CanStartRound());
  }
  RefreshPayColumn();
  if (Yendrick::YendrickKenoCardManager* cards = Cards()) cards->OnValuePicked(Picks);
  if (KenoPlayBar* playBar = KenoPlayBar::Instance()) playBar->HideWin();
}

void VornicKenoCard::ClearPicks() {
  for (const auto& value : cardValues) {
    if (value) value->ClearPick();
  }
  // Set outright, whatever the cells' ClearPick calls did to the count.
  Picks = 0;
  // During a quick pick the clearing is only a step: QuickPicks keeps its value and the card
  // manager is not told of a passing 0.
  if (!isQuickPicking) {
    if (Yendrick::YendrickKenoCardManager* cards = Cards()) cards->OnValuePicked(0);
    QuickPicks = 0;
  }
  RefreshPayColumn();
}

int VornicKenoCard::GetPayout() const {
  // A card without catches pays nothing, and the paytable is not asked.
  if (Draws == 0) return 0;
  KenoGameStateManager* manager = KenoGameStateManager::Instance();
  const KenoGame* game = KenoGame::Instance();
  if (manager == nullptr) return 0;
  return KenoGameStateManager::WinningsRule(manager->GetPaytable(), Picks, Draws, Level(),
                                            game != nullptr ? game->Multiplier() : 1.0f);
}

// With multiplied false this is the plain payout, which the big-win test uses. With true, a payout
// of 10 and a current multiplier of 5 give 50.
int VornicKenoCard::GetWinnings(bool multiplied) const {
  const int payout = GetPayout();
  if (!multiplied) return payout;
  const VornicKenoGame* game = VornicKenoGame::GetInstance();
  const CardData* data = game != nullptr ? game->GetCardData(cardIndex) : nullptr;
  const int level = Level();
  return data != nullptr && data->HasCurr(level, Picks) ? payout * data->GetCurr(level, Picks) : payout;
}

void VornicKenoCard::ValueDrawn(int number) {
  if (Yendrick::YendrickKenoCardValue* value = ValueOf(number)) {
    value->Draw();
    if (value->Picked) ++Draws;
  }
  // Comes after the catch is counted, so the row shows the payout including this ball. It also
  // runs when the number is not on the card.
  if (VornicKenoPaytableBoardManager* rows = PayRows()) rows->RefreshField(cardIndex, Level(), Picks, Draws, GetPayout());
}

// Picking needs both the Pick state and a bet above 0. Either can change last, so this handler
// checks the bet and OnBetChanged checks the state.
void VornicKenoCard::OnGameStateBegins(GameState state) { pickingEnabled = state == GameState::Pick && Level() > 0; }

void VornicKenoCard::OnBetChanged(int bet) { pickingEnabled = bet > 0 && KenoGameStateManager::GetState() == GameState::Pick; }

void VornicKenoCard::OnPaytableFlash(bool isFlash) {
  // Flashing is limited to a card that is on show, and on it to the caught cells.
  if (!IsShown()) return;
  for (const auto& value : cardValues) {
    auto* shown = dynamic_cast<VornicKenoCardValue*>(value.Get());
    if (shown != nullptr && shown->Picked && shown->Drawn) shown->ShowBadge(isFlash);
  }
}

// Ends the flash on hidden cards too, leaving a badge on every picked cell, caught or not.
void VornicKenoCard::OnPaytableFlashEnded() {
  for (const auto& value : cardValues) {
    if (auto* shown = dynamic_cast<VornicKenoCardValue*>(value.Get())) shown->ShowBadge(shown->Picked);
  }
}

void VornicKenoCard::OnEnable() {
  YendrickKenoCard::OnEnable();
  stateBegins_ = KenoGameStateManager::OnGameStateBegins.Add([this](GameState state) { OnGameStateBegins(state); });
  betChanged_ = KenoBettingSystem::OnBetChanged.Add([this](int bet) { OnBetChanged(bet); });
  flash_ = VornicKenoPaytableBoard::OnPaytableFlash.Add([this](bool on) { OnPaytableFlash(on); });
  flashEnded_ = VornicKenoPaytableBoard::OnPaytableFlashEnded.Add([this] { OnPaytableFlashEnded(); });
}

void VornicKenoCard::OnDisable() {
  YendrickKenoCard::OnDisable();
  KenoGameStateManager::OnGameStateBegins.Remove(stateBegins_);
  KenoBettingSystem::OnBetChanged.Remove(betChanged_);
  VornicKenoPaytableBoard::OnPaytableFlash.Remove(flash_);
  VornicKenoPaytableBoard::OnPaytableFlashEnded.Remove(flashEnded_);
}

// ---------------------------------------------------------------- the bet

VornicKenoBettingSystem* VornicKenoBettingSystem::GetInstance() {
  return dynamic_cast<VornicKenoBettingSystem*>(KenoBettingSystem::instance());
}

void VornicKenoBettingSystem::SetInitialBet() {
  SetCurrentBet(initialBet);
  DisplayBet();
  // Raised directly, not through OnBetChange, so setting the first bet neither clears a last game
  // nor marks the bet as changed.
  OnBetChanged.Raise(GetCurrentBet_Internal());
}

bool VornicKenoBettingSystem::IncreaseBet(int amount) {
  int level = GetCurrentBet_Internal() + amount;
  // Past the maximum the bet starts over at the amount added: with a maximum of 5, adding 1 to 5
  // gives 1 and adding 2 gives 2.
  if (level > maxBet) level = amount;
  SetCurrentBet(level);
  if (level == maxBet) OnMaxBetReached();
  DisplayBet();
  OnBetChange();
  FinishBetOperation();
  return true;
}

void VornicKenoBettingSystem::OnMaxBetReached() {
  // The base reaction to a full bet is passed on only when auto start is switched on.
  if (maxBetAutoStart) KenoBettingSystem::OnMaxBetReached();
}

void VornicKenoBettingSystem::DisplayBet() {
  // The label shows the same figure that CollectBet charges, not the level used as a table index.
  if (KenoPlayBar* playBar = KenoPlayBar::Instance()) playBar->SetBetLabel(GetCurrentBet());
}

void VornicKenoBettingSystem::OnBetChange() {
  // Only the first change clears the last game and updates picking on the cards; the flag set
  // below makes later ones skip this.
  if (!BetChanged()) {
    if (KenoGame* game = KenoGame::Instance()) game->ClearLastGame();
    if (Yendrick::YendrickKenoCardManager* cards = Cards()) {
      for (const auto& card : cards->availableCards) {
        if (card) card->pickingEnabled = GetCurrentBet_Internal() > 0;
      }
    }
  }
  SetBetChanged(true);
  // Raised last, so listeners find the old game already cleared.
  OnBetChanged.Raise(GetCurrentBet_Internal());
}

bool VornicKenoBettingSystem::CanStartRound() const {
  // A bet of 0, a missing card or a single card short of the minimum blocks the round.
  if (GetCurrentBet_Internal() < 1) return false;
  for (int i = 0; i < kCards; ++i) {
    const VornicKenoCard* card = CardAt(i);
    if (card == nullptr || card->Picks < MinimumPicks()) return false;
  }
  return true;
}

// ---------------------------------------------------------------- state manager, collect state, intercept

VornicKenoGameStateManager* VornicKenoGameStateManager::GetInstance() {
  return dynamic_cast<VornicKenoGameStateManager*>(Instance());
}

std::shared_ptr<KenoGameState> VornicKenoGameStateManager::MakeState(GameState state) {
  if (state == GameState::CollectWinnings) return std::make_shared<CollectWinsVornicKenoGameState>();
  return YendrickKenoGameStateManager::MakeState(state);
}

void VornicKenoGameStateManager::CollectBet() {
  // The stake is taken once as a single sum; no card is charged separately here.
  if (const KenoBettingSystem* betting = KenoBettingSystem::instance()) CollectStake(betting->GetCurrentBet());
}

void CollectWinsVornicKenoGameState::OnStateBegins() {
  const VornicKenoGame* game = VornicKenoGame::GetInstance();
  // Pays all cards together, multipliers included; without this game's type the amount is 0.
  Collect(game != nullptr ? game->Winnings() : 0);
}

void VornicKenoGameStateIntercept::Intercept(GameState queued) {
  VornicKenoGame* game = VornicKenoGame::GetInstance();
  // Only a queued Draw is held back for the multiplier animation; every other state goes on at
  // once.
  if (queued != GameState::Draw || game == nullptr) {
    ContinueGameState();
    return;
  }
  // The animation can last a second, and this object may be gone by then; the reference then tests
  // false and the callback does nothing.
  const Engine::Ref<VornicKenoGameStateIntercept> self(this);
  game->StartRoutine(game->AnimateMultipliers([self] {
    if (self) self->ContinueGameState();
  }));
  if (VornicKenoPaytableBoardManager* rows = PayRows()) rows->StopFlashPaysRoutine();
}

// ---------------------------------------------------------------- the draw animation

void VornicKenoDrawAnimation::BeginAnimation() {
  // Reset before the base begins the draw, so each round starts at normal speed.
  gameSlowed = false;
  YendrickKenoDrawAnimation::BeginAnimation();
}

bool VornicKenoDrawAnimation::CardHasBigWin() const {
  const int level = Level();
  for (int i = 0; i < kCards; ++i) {
    const VornicKenoCard* card = CardAt(i);
    // The threshold grows with the bet and is compared with the payout before multipliers. At
    // level 0 it would be 0 and any card would pass, hence the check on level.
    if (level > 0 && card != nullptr && card->GetWinnings(false) >= kBigWinPerLevel * level) return true;
  }
  return false;
}

float VornicKenoDrawAnimation::NextWait() {
  // Once set, the slowdown lasts for the rest of the draw: a wait of 0.2 seconds becomes 0.4 from
  // the ball after the one that brought the big win.
  if (!gameSlowed && CardHasBigWin()) gameSlowed = true;
  const float wait = KenoGameStateManager::GetGameSpeed();
  return gameSlowed ? wait * 2 : wait;
}

Engine::Routine VornicKenoDrawAnimation::DrawChosenLoop() {
  co_await Engine::Seconds(delayBetweenDrawAnimationAndChosenRelease);
  const KenoGame* game = KenoGame::Instance();
  // A copy, so the loop keeps its own list across the waits. With no draw present it is empty, and
  // the animation completes right after the opening delay.
  const std::vector<int> chosen = game != nullptr && game->CurrentChosen() ? game->CurrentChosen()->chosen
                                                                           : std::vector<int>{};
  // Released from the last position down to 0, so the first entry of the list lands last.
  for (int position = static_cast<int>(chosen.size()) - 1; position >= 0; --position) {
    co_await Engine::Seconds(NextWait());
    DrawChosen(position, chosen[static_cast<size_t>(position)]);
  }
  AnimationComplete();
  // The flag stays on until AnimationComplete has returned.
  isDrawing_ = false;
}

// ---------------------------------------------------------------- the audio

namespace {
// Null when the current audio object is of another type; the multiplier sounds are then skipped.
VornicKenoAudio* Audio() { return dynamic_cast<VornicKenoAudio*>(KenoAudio::Instance()); }
}  // namespace

void VornicKenoAudio::PlayMultiHigh() {
  if (VornicKenoAudio* audio = Audio()) PlaySoundOnce(audio->multiHigh);
}

void VornicKenoAudio::PlayMultiMedium() {
  if (VornicKenoAudio* audio = Audio()) PlaySoundOnce(audio->multiMedium);
}

void VornicKenoAudio::PlayMultiLow() {
  if (VornicKenoAudio* audio = Audio()) PlaySoundOnce(audio->multiLow);
}

}  // namespace Keno::Vornic
