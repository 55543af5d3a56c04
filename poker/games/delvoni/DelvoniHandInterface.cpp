/*
 * Builds, tints, hides and removes the lines, result boxes and multiplier badges that show a row's
 * bets and wins, and on hand 0 those of the five columns. Awake and Start first turn the scene's
 * placeholders into recorded positions; Make then places template clones there. A bet line and the
 * win line that replaces it share one reference, HorizontalLine for the row and VerticalLine for a
 * column, so making one removes the other. Missing templates, labels or images are tolerated and
 * leave that part out. The Dealing state clears the lines, column boxes and badges for the next
 * round.
 */
#include "poker/games/delvoni/DelvoniHandInterface.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/ui/RectTransform.h"
#include "foundation/PublicMessenger.h"
#include "poker/core/bets/BettingSystem.h"
#include "poker/core/dealing/DealingSystem.h"
#include "poker/core/round/BusWiring.h"
#include "poker/core/round/GameState.h"
#include "poker/core/round/GameStateManagerBehaviour.h"
#include "poker/core/views/HandResultInfo.h"
#include "poker/games/delvoni/DelvoniAudioManager.h"
#include "poker/games/delvoni/DelvoniBettingSystem.h"
#include "poker/games/delvoni/DelvoniHand.h"
#include "poker/games/delvoni/DelvoniHandResult.h"
#include "poker/games/delvoni/DelvoniHandResultManager.h"
#include "poker/games/delvoni/DelvoniMultiplierFlash.h"

namespace Poker::Delvoni {

namespace {
using Common::Core::PublicMessengerMessage;
using P = Common::Core::PublicMessengerMessageType;
using Manager = GameStateManagerBehaviour;

// The const_cast is needed because RectTransform::On takes a mutable object; the position is only
// read here.
Engine::Vector2 PositionOf(const Engine::GameObject& object) {
  return Engine::RectTransform::On(const_cast<Engine::GameObject&>(object)).anchoredPosition();
}

void SetShown(Engine::GameObject* object, bool shown) {
  if (object != nullptr) object->SetActive(shown);
}

// Takes the placeholder's place and removes it.
Engine::Vector2 TakePlace(Engine::Ref<Engine::GameObject>& placeholder) {
  // An empty reference yields the zero position, so objects made for that place later sit at the
  // anchored origin.
  Engine::Vector2 position{};
  if (Engine::GameObject* object = placeholder.Get()) {
    position = PositionOf(*object);
    Engine::Destroy(object);
  }
  placeholder = {};
  return position;
}

void Remove(Engine::Ref<Engine::GameObject>& object) {
  if (Engine::GameObject* o = object.Get()) Engine::Destroy(o);
  object = {};
}

template <class T>
void RemoveComponentObject(Engine::Ref<T>& component) {
  // Destroys the object that carries the component, not just the component, so the labels and
  // images beneath a box go with it.
  if (T* c = component.Get()) Engine::Destroy(c->gameObject());
  component = {};
}

// Takes the win before the multiplier: 25 with multiplier 3 reads "25 x 3 = 75", while multiplier
// 1 or less gives plain "25".
std::string WinText(int win, int multiplier) {
  if (multiplier <= 1) return std::to_string(win);
  return std::to_string(win) + " x " + std::to_string(multiplier) + " = " + std::to_string(win * multiplier);
}
}  // namespace

// ---- creation --------------------------------------------------------------------------------------------------

void DelvoniHandInterface::Awake() {
  StandardSplitHandInterfaceBehaviour::Awake();
  // The recording must run once. By a second pass the references are empty or hold run-time lines,
  // so TakePlace would overwrite good positions or destroy a line in use.
  if (recorded_) return;
  recorded_ = true;
  horizontalLinePos = TakePlace(HorizontalLine);
  // Bounded by both the scene's list and kColumns: a row with an empty list passes through, and a
  // longer list cannot write past the position arrays.
  for (size_t c = 0; c < VerticalLine.size() && c < kColumns; ++c) verticalLinePos[c] = TakePlace(VerticalLine[c]);
  for (const Engine::Ref<Engine::Image>& indicator : VerticalBetIndicator) {
    if (Engine::Image* image = indicator.Get()) AboveLastHeld(image->gameObject());
  }
  for (size_t c = 0; c < multiplyDisplay.size() && c < kColumns; ++c) {
    // The scale has to be read before TakePlace destroys the placeholder. Without a placeholder it
    // keeps its default of 1.
    if (Engine::GameObject* placeholder = multiplyDisplay[c].Get()) multiplyScale[c] = placeholder->transform.localScale.x;
    multiplyPosition[c] = TakePlace(multiplyDisplay[c]);
  }
  RaiseGoldIndicator();
  // The scene's banner serves only as a placeholder for the row's result box: its position is kept
  // for MakeRowBox, then the object is destroyed and the three references are emptied.
  if (Engine::Button* banner = handIndicatorObject.Get()) {
    handIndicatorPosition = PositionOf(*banner->gameObject());
    Engine::Destroy(banner->gameObject());
  }
  handIndicatorObject = {};
  handIndicatorLabel = {};
  winIndicatorLabel = {};
}

void DelvoniHandInterface::Start() {
  StandardSplitHandInterfaceBehaviour::Start();
  // The places of the column boxes are recorded here and not in Awake, so they are zero until
  // Start has run.
  for (size_t c = 0; c < VerticalHandWin.size() && c < kColumns; ++c) handWinPosition[c] = TakePlace(VerticalHandWin[c]);
  for (const Engine::Ref<Engine::Image>& indicator : VerticalBetIndicator) {
    if (Engine::Image* image = indicator.Get()) image->SetSprite(lowBetSprite);
  }
  for (const Engine::Ref<Engine::Text>& label : VerticalBetLabel) SetShown(label ? label->gameObject() : nullptr, false);
}

// The same flag goes to the base class and to WirePublic, so adding and removing stay paired. The
// handler captures this and must not outlive the view.
void DelvoniHandInterface::Listen(bool add) {
  StandardSplitHandInterfaceBehaviour::Listen(add);
  WirePublic<P::GameStateBegins>(add, {this, [this](GameState* const& state) { GameStateChanges(state); }});
}

// The hand is looked up on the view's own object and may be null, which the callers check.
DelvoniHand* DelvoniHandInterface::OwnHand() { return gameObject()->GetComponent<DelvoniHand>(); }

// ---- made objects ----------------------------------------------------------------------------------------------

Engine::GameObject* DelvoniHandInterface::Make(const Engine::Prefab* prefab, Engine::Vector2 position, float scale) {
  // A template without a build function counts as missing. Null is returned for both cases, and
  // callers must accept it.
  if (prefab == nullptr || !prefab->build) return nullptr;
  Engine::GameObject* object = Engine::Instantiate(*prefab, gameObject());
  object->transform.localScale = {scale, scale, 1};
  Engine::RectTransform::On(*object).SetAnchoredPosition(position);
  return object;
}

// Row boxes are tinted with their line; column boxes pass false, because a column's line is a
// separate object coloured in MakeColumnParts.
void DelvoniHandInterface::Tint(DelvoniHandResult* box, Engine::Color color, bool withLine) {
  if (box == nullptr) return;
  if (Engine::Image* image = box->box.Get()) image->color = color;
  if (Engine::Image* line = box->line.Get(); line != nullptr && withLine) line->color = color;
}

DelvoniHandResult* DelvoniHandInterface::MakeRowBox(HandResultType result) {
  // The old box goes before the template is looked up, so a row has at most one box, and none when
  // the result has no template.
  RemoveComponentObject(handIndicator);
  DelvoniHandResultManager* results = Results();
  Engine::GameObject* object = Make(results != nullptr ? results->GetHandIndicator(result) : nullptr, handIndicatorPosition);
  DelvoniHandResult* box = object != nullptr ? object->GetComponent<DelvoniHandResult>() : nullptr;
  handIndicator = box;
  Tint(box, kRowBlue, true);
  if (box != nullptr && box->HandLabel) box->HandLabel->text = SetHandIndicatorLabel(result);
  // Blanks the template's own text until ShowProspectiveEvaluation or a win display writes an
  // amount.
  if (box != nullptr && box->WinLabel) box->WinLabel->text = "";
  return box;
}

void DelvoniHandInterface::MakeRowLine(HandResultType result) {
  RemoveRowLine();
  DelvoniHandResultManager* results = Results();
  Engine::GameObject* line = Make(results != nullptr ? results->GetHorizontalLine(result) : nullptr, horizontalLinePos);
  if (line != nullptr) {
    if (auto* image = line->GetComponent<Engine::Image>()) image->color = kRowBlue;
  }
  HorizontalLine = line;
}

void DelvoniHandInterface::RemoveRowLine() { Remove(HorizontalLine); }

// The column must be 0 to 4: the box and badge arrays are indexed unchecked, while the line list
// is checked because its length comes from the scene.
void DelvoniHandInterface::RemoveColumn(int column) {
  const size_t c = static_cast<size_t>(column);
  if (c < VerticalLine.size()) Remove(VerticalLine[c]);
  RemoveComponentObject(columnBoxes_[c]);
  Remove(badges_[c]);
}

// Puts the gold indicator after its siblings. It has to be repeated after a row line or box is
// made, or the new object may come later in the order than the indicator.
void DelvoniHandInterface::RaiseGoldIndicator() {
  if (Engine::Image* gold = goldBetIndicator.Get()) gold->gameObject()->SetAsLastSibling();
}

void DelvoniHandInterface::AboveLastHeld(Engine::GameObject* object) {
  if (object == nullptr || heldIndicators.size() < kColumns) return;
  const Engine::GameObject* fifth = heldIndicators[kColumns - 1].Get();
  // Sibling indices can be compared only under the same parent; otherwise the object stays where
  // it is.
  if (fifth == nullptr || fifth->parent() != object->parent()) return;
  // Moving an object from below shifts the fifth indicator down by one, so its present index is
  // already the place just above it. With the fifth at 6, an object at 2 moves to 6 (the fifth
  // drops to 5), and one at 9 moves to 7.
  const int above = fifth->GetSiblingIndex() + (object->GetSiblingIndex() < fifth->GetSiblingIndex() ? 0 : 1);
  object->SetSiblingIndex(above);
}

DelvoniHandResult* DelvoniHandInterface::ColumnBox(int column) const {
  return column >= 0 && column < kColumns ? columnBoxes_[static_cast<size_t>(column)].Get() : nullptr;
}

Engine::GameObject* DelvoniHandInterface::ColumnLine(int column) const {
  return column >= 0 && static_cast<size_t>(column) < VerticalLine.size() ? VerticalLine[static_cast<size_t>(column)].Get()
                                                                          : nullptr;
}

Engine::GameObject* DelvoniHandInterface::Badge(int column) const {
  return column >= 0 && column < kColumns ? badges_[static_cast<size_t>(column)].Get() : nullptr;
}

// ---- bets ------------------------------------------------------------------------------------------------------

void DelvoniHandInterface::SetCurrentBet(int bet) {
  PublicMessengerMessage<P::PerHandBetSet>::Broadcast(BetInfo(GetHandIndex(), bet));
  RemoveRowLine();
  DelvoniHandResultManager* results = Results();
  if (bet >= 1) {
    // Bet 1 uses entry 0, bet 3 entry 2. A bet beyond the list gets no line, but its number still
    // appears in the label.
    const size_t index = static_cast<size_t>(bet - 1);
    if (results != nullptr && index < results->horizontalBetLine.size()) {
      HorizontalLine = Make(&results->horizontalBetLine[index], horizontalLinePos);
    }
    RaiseGoldIndicator();
  }
  if (Engine::Text* label = HorizontalBetLabel.Get()) label->text = bet >= 1 ? std::to_string(bet) : "";
  StandardSplitHandInterfaceBehaviour::SetCurrentBet(bet);
}

void DelvoniHandInterface::Enable() {
  if (Engine::Image* gold = goldBetIndicator.Get()) gold->SetSprite(highBetSprite);
  StandardSplitHandInterfaceBehaviour::Enable();
}

void DelvoniHandInterface::Disable() {
  if (Engine::Image* gold = goldBetIndicator.Get()) gold->SetSprite(lowBetSprite);
  StandardSplitHandInterfaceBehaviour::Disable();
}

void DelvoniHandInterface::SetVerticalBet(int amount) {
  if (!IsMain()) return;
  DelvoniHandResultManager* results = Results();
  for (int c = 0; c < kColumns; ++c) {
    const size_t i = static_cast<size_t>(c);
    // Removed for every amount, so a repeated bet does not stack lines and a bet of 0 leaves none.
    if (i < VerticalLine.size()) Remove(VerticalLine[i]);
    Engine::Image* indicator = i < VerticalBetIndicator.size() ? VerticalBetIndicator[i].Get() : nullptr;
    Engine::Text* label = i < VerticalBetLabel.size() ? VerticalBetLabel[i].Get() : nullptr;
    if (amount >= 1) {
      if (results != nullptr && i < VerticalLine.size()) {
        Engine::GameObject* line = Make(&results->verticalBetLine, verticalLinePos[i]);
        // Also accepts the null that Make returns when the template cannot be built.
        AboveLastHeld(line);
        VerticalLine[i] = line;
      }
      if (indicator != nullptr) indicator->SetSprite(highBetSprite);
      if (label != nullptr) {
        label->text = std::to_string(amount);
        label->gameObject()->SetActive(true);
      }
    } else {
      if (indicator != nullptr) indicator->SetSprite(lowBetSprite);
      SetShown(label != nullptr ? label->gameObject() : nullptr, false);
    }
  }
  bVerticalBet = amount > 0;
}

// ---- holds -----------------------------------------------------------------------------------------------------

bool DelvoniHandInterface::ToggleHold(int slot, const Card& card) {
  const bool held = StandardSplitHandInterfaceBehaviour::ToggleHold(slot, card);
  Engine::Log::Warning(held ? "Hold Card " : "UnHold Card ", slot);
  return held;
}

// ---- row results -----------------------------------------------------------------------------------------------

void DelvoniHandInterface::ShowStandardEvaluation(HandResultType result) {
  MakeRowBox(result);
  RaiseGoldIndicator();
}

// Writes into the box left by ShowStandardEvaluation; without a box nothing is shown.
void DelvoniHandInterface::ShowProspectiveEvaluation(int amount) {
  DelvoniHandResult* box = handIndicator.Get();
  if (box != nullptr && box->WinLabel) box->WinLabel->text = std::to_string(amount);
}

void DelvoniHandInterface::ShowFinalEvaluation(HandResultType result) {
  BettingSystem* bets = BettingSystem::GetInstance();
  // Without a betting system the bet counts as 0.
  const int bet = bets != nullptr ? bets->GetCurrentBet(GetHandIndex()) : 0;
  Winnings = Manager::CollectWinnings(result, bet, GetHandIndex(), true, true);
  // A result that pays nothing leaves the existing box and line untouched and plays no sound.
  if (Winnings <= 0) return;
  DelvoniHandResult* box = MakeRowBox(result);
  MakeRowLine(result);
  if (box != nullptr && box->WinLabel) box->WinLabel->text = std::to_string(Winnings);
  RaiseGoldIndicator();
  DelvoniAudioManager::PlayWinCategory(result);
  PublicMessengerMessage<P::DelvoniHorizontalWin>::Broadcast(Winnings);
}

// The amount comes from the caller; unlike ShowFinalEvaluation, this neither collects winnings nor
// changes Winnings.
void DelvoniHandInterface::ShowWinnings(HandResultType result, int amount) {
  PublicMessengerMessage<P::SelectWinIndicator>::Broadcast(HandResultInfo(result, GetHandIndex()));
  MakeRowLine(result);
  DelvoniHandResult* box = MakeRowBox(result);
  if (box != nullptr && box->WinLabel) box->WinLabel->text = std::to_string(amount);
  RaiseGoldIndicator();
  DelvoniAudioManager::PlayWinCategory(result);
  DealingSystem* dealer = DealingSystem::GetInstance();
  // Here the win is announced only when the dealer reports royal flushes dealt, whereas
  // ShowFinalEvaluation announces every paying result.
  if (dealer != nullptr && dealer->GetRoyalFlushesDealt()) PublicMessengerMessage<P::DelvoniHorizontalWin>::Broadcast(amount);
}

void DelvoniHandInterface::ShowNoWinnings() {
  // The vertical bet is the whole table's: only hand 0's view carries the flag, the bet model answers for all.
  auto* bets = dynamic_cast<DelvoniBettingSystem*>(BettingSystem::GetInstance());
  // The cast also gives null when there is no betting system or it is of another type; the row
  // then stays undimmed and silent.
  if (bets == nullptr || !bets->IsBetMax() || Manager::GetState() == GameStateType::Dealing) return;
  DelvoniAudioManager::PlayNoWinSound();
  DimHorizontalHand(true);
}

// Removes the result box only; the row's line stays until RemoveRowLine or the next deal.
void DelvoniHandInterface::HideHandIndicator() {
  RemoveComponentObject(handIndicator);
  PublicMessengerMessage<P::HideWinIndicators>::Broadcast(GetHandIndex());
}

// ---- column results --------------------------------------------------------------------------------------------

void DelvoniHandInterface::MakeColumnParts(int column, const Engine::Prefab* linePrefab, const std::string& name,
                                           int win, int multiplier) {
  if (column < 0 || column >= kColumns) return;
  const size_t c = static_cast<size_t>(column);
  // Clears the column's bet line or earlier win parts first, so showing a result twice does not
  // leave duplicates.
  RemoveColumn(column);
  if (c < VerticalLine.size()) {
    Engine::GameObject* line = Make(linePrefab, verticalLinePos[c]);
    AboveLastHeld(line);
    if (line != nullptr) {
      if (auto* image = line->GetComponent<Engine::Image>()) image->color = kColumnGold;
    }
    VerticalLine[c] = line;
  }
  DelvoniHandResultManager* results = Results();
  Engine::GameObject* object = Make(results != nullptr ? &results->verticalHandIndicator : nullptr, handWinPosition[c]);
  DelvoniHandResult* box = object != nullptr ? object->GetComponent<DelvoniHandResult>() : nullptr;
  columnBoxes_[c] = box;
  Tint(box, kColumnGold, false);
  if (box != nullptr && box->HandLabel) box->HandLabel->text = name;
  if (box != nullptr && box->WinLabel) box->WinLabel->text = WinText(win, multiplier);
  const size_t badge = static_cast<size_t>(multiplier);
  // Multiplier 3 needs a list of at least four entries. Testing for more than 1 first also keeps a
  // negative value, which the cast would turn into a huge index, from mattering.
  if (multiplier > 1 && badge < multiplySprite.size()) {
    badges_[c] = Make(&multiplySprite[badge], multiplyPosition[c], multiplyScale[c]);
  }
}

void DelvoniHandInterface::SetVerticalWinResult(int column, DelvoniExtendedVerticalHandTypes type, int win, int multiplier) {
  DelvoniHandResultManager* results = Results();
  // Without a result manager both line and box are left out, but a badge can still be made, since
  // its templates belong to the view.
  MakeColumnParts(column, results != nullptr ? results->GetVerticalLine(type) : nullptr, ExtendedName(type), win, multiplier);
  DelvoniAudioManager::PlayWinCategory(type);
}

void DelvoniHandInterface::SetVerticalWinResult(int column, HandResultType result, int win, int multiplier, bool suited) {
  DelvoniHandResultManager* results = Results();
  const std::string name = (suited ? "Suited " : "") + SetHandIndicatorLabel(result);
  MakeColumnParts(column, results != nullptr ? results->GetVerticalLine(result) : nullptr, name, win, multiplier);
  DelvoniAudioManager::PlayWinCategory(result);
}

// ---- dimming and the win display -------------------------------------------------------------------------------

void DelvoniHandInterface::DimCard(int slot, bool dim) {
  if (slot < 0 || static_cast<size_t>(slot) >= cardSprites.size()) return;
  // Undimming writes white rather than an earlier colour, so any other tint on the face is lost.
  if (Engine::Image* face = cardSprites[static_cast<size_t>(slot)].Get()) face->color = dim ? kDimmed : Engine::Color::white();
}

bool DelvoniHandInterface::IsCardDimmed(int slot) const {
  if (slot < 0 || static_cast<size_t>(slot) >= cardSprites.size()) return false;
  const Engine::Image* face = cardSprites[static_cast<size_t>(slot)].Get();
  // The exact comparison works because DimCard writes this same constant.
  return face != nullptr && face->color == kDimmed;
}

void DelvoniHandInterface::DestroyCardSprite(int slot) {
  DimCard(slot, false);
  StandardSplitHandInterfaceBehaviour::DestroyCardSprite(slot);
}

void DelvoniHandInterface::DimHorizontalHand(bool dim) {
  for (int slot = 0; slot < kColumns; ++slot) DimCard(slot, dim);
}

void DelvoniHandInterface::ForEachRow(const std::function<void(DelvoniHandInterface&)>& visit) {
  DealingSystem* dealer = DealingSystem::GetInstance();
  // Without a dealing system no row is visited; empty rows and rows with another kind of view are
  // skipped.
  if (dealer == nullptr) return;
  for (const Engine::Ref<Hand>& row : dealer->Hands) {
    Hand* hand = row.Get();
    if (auto* view = hand != nullptr ? dynamic_cast<DelvoniHandInterface*>(hand->GetInterface()) : nullptr) visit(*view);
  }
}

void DelvoniHandInterface::DimVerticalHand(int column, bool dim) {
  if (!IsMain()) return;
  // Column 2 means slot 2 in every row's view, so hand 0 changes the faces of the other rows too.
  ForEachRow([column, dim](DelvoniHandInterface& view) { view.DimCard(column, dim); });
}

void DelvoniHandInterface::HideHorizontalWin(bool hide) {
  DelvoniHandResult* box = handIndicator.Get();
  // Hiding deactivates the line and box instead of destroying them, so that a later call with
  // false can bring them back. It also undims the row. HideVerticalWins colours the same faces, so
  // whichever call comes last decides how they look.
  if (hide) {
    SetShown(HorizontalLine.Get(), false);
    SetShown(box != nullptr ? box->gameObject() : nullptr, false);
    DimHorizontalHand(false);
    return;
  }
  DelvoniHand* hand = OwnHand();
  // A row without a result is dimmed, and its line and box are not reactivated.
  if (hand == nullptr || hand->GetResult() == HandResultType::Nothing) {
    DimHorizontalHand(true);
    return;
  }
  SetShown(HorizontalLine.Get(), true);
  SetShown(box != nullptr ? box->gameObject() : nullptr, true);
  DimHorizontalHand(false);
}

void DelvoniHandInterface::HideVerticalWins(bool hide) {
  if (!IsMain()) return;
  DelvoniHand* hand = OwnHand();
  for (int c = 0; c < kColumns; ++c) {
    const size_t i = static_cast<size_t>(c);
    DelvoniHandResult* box = columnBoxes_[i].Get();
    Engine::GameObject* badge = badges_[i].Get();
    if (hide) {
      SetShown(ColumnLine(c), false);
      SetShown(box != nullptr ? box->gameObject() : nullptr, false);
      SetShown(badge, false);
      DimVerticalHand(c, false);
      continue;
    }
    // With wins of {0, 25, 0, 0, 10}, columns 1 and 4 are shown bright with their parts, and
    // columns 0, 2 and 3 are dimmed across the rows.
    if (hand == nullptr || hand->verticalWinAmount[i] < 1) {
      DimVerticalHand(c, true);
      continue;
    }
    SetShown(ColumnLine(c), true);
    SetShown(box != nullptr ? box->gameObject() : nullptr, true);
    DimVerticalHand(c, false);
    if (badge != nullptr) {
      // The badge is activated before its flash starts, and the flash is started again each time
      // the wins are shown.
      badge->SetActive(true);
      if (auto* flash = badge->GetComponent<DelvoniMultiplierFlash>()) flash->FlashMultiplier();
    }
  }
}

void DelvoniHandInterface::GameStateChanges(GameState* state) {
  if (state == nullptr || state->GetState() != GameStateType::Dealing) return;
  RemoveRowLine();
  // Runs on every row's view; where the column references are empty it does nothing.
  for (int c = 0; c < kColumns; ++c) RemoveColumn(c);
  if (!IsMain()) return;
  // Only hand 0 holds the column wins, so the other views have returned by now and the reset
  // happens once per deal.
  if (DelvoniHand* hand = OwnHand()) hand->ClearVerticalWins();
  for (const Engine::Ref<Engine::Image>& indicator : VerticalBetIndicator) {
    if (Engine::Image* image = indicator.Get()) image->color = Engine::Color::white();
  }
}

}  // namespace Poker::Delvoni
