/*
 * Button presses and bus messages change three numbers, Bet, StartBet and hitIndex, and
 * UpdateTableView rebuilds the text from them and the current paytable. Bet drives the label and
 * the lit columns, StartBet picks the first pay column's bet, and hitIndex the first hit count. A
 * handler must therefore change these before it redraws. Opening pauses the round, and both ways
 * out, Return and Help, close the screen first and then unpause. The rack's awards come from the
 * HobrennBonusData on the paytable's own object.
 */
#include "poker/games/hobrenn/HobrennSeePaytable.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "poker/core/bets/BettingSystem.h"
#include "poker/core/cards/GameType.h"
#include "poker/core/dealing/DealingSystem.h"
#include "poker/core/paytables/Paytable.h"
#include "poker/core/round/BusWiring.h"
#include "poker/core/round/EvalManagerBehaviour.h"
#include "poker/core/round/GameStateManagerBehaviour.h"
#include "poker/core/round/RoundServices.h"
#include "poker/games/hobrenn/HobrennBonusData.h"

namespace Poker::Hobrenn {

namespace {
using Common::Core::MessengerMessage;
using M = Common::Core::MessengerMessageType;
using Type = Paytable::PaytableType;
using Manager = GameStateManagerBehaviour;

// The paging of the hit counts goes by five, as many as the screen has labels.
constexpr int kHitPage = 5;
// Wild-deuce tables have more rows: their pays are set smaller.
constexpr int kDeucesFontSize = 17;

void Click() { RoundServices::Get().PlayButtonClick(); }
}  // namespace

// ---- lifecycle

void HobrennSeePaytable::Awake() {
  // The handlers are added once here and not on each opening, since the component outlives every
  // opening of the screen; adding them in Open would make one press act several times.
  if (Engine::Button* b = betUpButton.Get()) b->onClick.AddListener([this] { BetUp(); });
  if (Engine::Button* b = betDownButton.Get()) b->onClick.AddListener([this] { BetDown(); });
  if (Engine::Button* b = returnButton.Get()) b->onClick.AddListener([this] { Return(); });
  if (Engine::Button* b = helpButton.Get()) b->onClick.AddListener([this] { Help(); });
  if (Engine::Button* b = leftBonusButton.Get()) b->onClick.AddListener([this] { SelectLeftBonus(); });
  if (Engine::Button* b = rightBonusButton.Get()) b->onClick.AddListener([this] { SelectRightBonus(); });
  if (Engine::GameObject* screen = SeePayTableInterface.Get()) screen->SetActive(false);
}

void HobrennSeePaytable::Start() {
  const DealingSystem* dealer = DealingSystem::GetInstance();
  // Without a dealer the count is 0, which leaves the right paging button unusable on opening.
  NumHands = dealer != nullptr ? dealer->HandCount() : 0;
}

void HobrennSeePaytable::Listen(bool add) {
  // Enabling and disabling both pass through here, so a message added to this list is also removed
  // when the component is disabled.
  Wire<M::OnPaytableSet>(add, {this, [this](Paytable* const& p) { OnPaytableSet(p); }});
  Wire<M::OpenSeePayTableInterface>(add, {this, [this](const float& f) { Open(f); }});
}

bool HobrennSeePaytable::IsOpen() const { return SeePayTableInterface && SeePayTableInterface->activeSelf(); }

// The highest bet without the rack's extra. With no betting system the number of red columns
// stands in, as there is one per bet.
int HobrennSeePaytable::Max() const {
  const BettingSystem* bets = BettingSystem::GetInstance();
  return bets != nullptr ? bets->GetMaximumBetPerHand(false) : static_cast<int>(RedColumns.size());
}

// The highest bet with the rack's extra, such as 7 where Max is 5. Without a betting system it
// equals Max.
int HobrennSeePaytable::MaxPlus() const {
  const BettingSystem* bets = BettingSystem::GetInstance();
  return bets != nullptr ? bets->GetMaximumBetPerHand(true) : Max();
}

void HobrennSeePaytable::ShowRed(int bet, bool shown) {
  // Bets count from 1 and entries from 0, so bet 3 is entry 2. A bet without a column is ignored.
  if (bet < 1 || bet > static_cast<int>(RedColumns.size())) return;
  if (Engine::GameObject* red = RedColumns[static_cast<size_t>(bet - 1)].Get()) red->SetActive(shown);
}

// Hides the button's whole object, as the bet buttons need at their ends; SetUsable leaves a
// button in view and only stops it from answering.
void HobrennSeePaytable::SetShown(const Engine::Ref<Engine::Button>& button, bool shown) {
  if (button) button->gameObject()->SetActive(shown);
}

void HobrennSeePaytable::SetUsable(const Engine::Ref<Engine::Button>& button, bool usable) {
  if (button) button->interactable = usable;
}

// ---- opening and closing

void HobrennSeePaytable::Open(float) {
  Bet = hitIndex = StartBet = 1;
  Manager::Pause();
  if (Engine::GameObject* screen = SeePayTableInterface.Get()) screen->SetActive(true);
  for (size_t i = 0; i < RedColumns.size(); ++i) ShowRed(static_cast<int>(i) + 1, false);
  ShowRed(1, true);
  SetShown(betDownButton, false);
  SetShown(betUpButton, true);
  SetUsable(leftBonusButton, false);
  // Usable only if some hit count lies past the first page: with 10 hands and five labels, 10 >= 1
  // + 5 holds.
  SetUsable(rightBonusButton, NumHands >= hitIndex + static_cast<int>(hitIndexLabel.size()));
  UpdateTableView();
}

// Leaves the round paused: callers must unpause it themselves.
void HobrennSeePaytable::Close() {
  MessengerMessage<M::CloseSeePayTableInterface>::Broadcast(0.0f);
  if (Engine::GameObject* screen = SeePayTableInterface.Get()) screen->SetActive(false);
}

void HobrennSeePaytable::Return() {
  Click();
  Close();
  Manager::Unpause();
}

void HobrennSeePaytable::Help() {
  Click();
  Close();
  Manager::Unpause();
  MessengerMessage<M::OpenHelpInterface>::Broadcast(0.0f);
}

// ---- the bet

void HobrennSeePaytable::BetUp() {
  Click();
  // At Max the next press jumps straight to the top bet. With 5 and 7, the presses from 1 give 2,
  // 3, 4, 5, 7. The red column of bet 5 stays lit, and StartBet 2 makes five pay columns show bets
  // 2, 3, 4, 5, 5.
  if (Bet >= Max()) {
    Bet = MaxPlus();
    SetShown(betUpButton, false);
    StartBet = 2;
  } else {
    ShowRed(Bet, false);
    ++Bet;
    ShowRed(Bet, true);
  }
  if (Bet > 1) SetShown(betDownButton, true);
  UpdateTableView();
}

void HobrennSeePaytable::BetDown() {
  // Checked before the click sound, so a press at bet 1 is silent.
  if (Bet <= 1) return;
  Click();
  // Leaving the top bet returns to Max, 7 to 5, and not to 6. The second test keeps this branch
  // out when there is no extra bet.
  if (Bet >= MaxPlus() && MaxPlus() > Max()) {
    // The red column stayed on the maximum while the top bet was shown.
    Bet = Max();
    StartBet = 1;
  } else {
    ShowRed(Bet, false);
    --Bet;
    ShowRed(Bet, true);
  }
  if (Bet <= 1) SetShown(betDownButton, false);
  SetShown(betUpButton, true);
  UpdateTableView();
}

// ---- the hit counts

void HobrennSeePaytable::SelectLeftBonus() {
  // Never goes below one hit, so paging left from 3 would land on 1.
  hitIndex = std::max(hitIndex - kHitPage, 1);
  UpdateTableView();
  if (hitIndex == 1) SetUsable(leftBonusButton, false);
  if (NumHands >= hitIndex + static_cast<int>(hitIndexLabel.size())) SetUsable(rightBonusButton, true);
}

void HobrennSeePaytable::SelectRightBonus() {
  hitIndex += kHitPage;
  // A step past the last hand falls back to the page that ends on it: with 8 hands, 1 + 5 = 6
  // stays, while with 5 hands it would return to 1.
  if (hitIndex > NumHands) hitIndex = NumHands - (kHitPage - 1);
  UpdateTableView();
  if (hitIndex + static_cast<int>(hitIndexLabel.size()) >= NumHands) SetUsable(rightBonusButton, false);
  SetUsable(leftBonusButton, true);
}

// ---- the tables

void HobrennSeePaytable::OnPaytableSet(Paytable* paytable) {
  currentPaytable = paytable;
  // Looked up again on every paytable change, because each paytable object carries its own awards;
  // a null paytable clears it.
  BonusData = paytable != nullptr ? paytable->gameObject()->GetComponent<HobrennBonusData>() : nullptr;
  Bet = hitIndex = StartBet = 1;
  if (paytable != nullptr) {
    const GameType type = paytable->GetGameType(Type::Standard);
    if (type == GameType::DeucesWildBonus || type == GameType::Deuces) {
      if (Engine::Text* names = NameColumn.Get()) names->fontSize = kDeucesFontSize;
      for (const auto& column : PayColumns) {
        if (column) column->fontSize = kDeucesFontSize;
      }
    }
  }
  SetUsable(leftBonusButton, false);
  UpdateTableView();
}

void HobrennSeePaytable::UpdateTableView() {
  Paytable* paytable = currentPaytable.Get();
  // With no paytable the texts keep what they last showed.
  if (paytable == nullptr) return;
  if (Engine::Text* label = BetLabel.Get()) label->text = "Bet " + std::to_string(Bet);
  if (Engine::GameObject* red = BonusRedColumn.Get()) red->SetActive(Bet == MaxPlus());

  const auto table = EvalManagerBehaviour::GetEvaluationTableForPaytableVals(paytable->GetValues(Type::Standard));
  // The smaller of the two counts bounds the loop, and a negative category count is taken as 0, so
  // table[k] stays in range.
  const size_t categories = std::min(table.size(), static_cast<size_t>(std::max(paytable->CountPayCats(Type::Standard), 0)));
  std::string names;
  std::vector<std::string> pays(PayColumns.size());
  const int max = Max();
  for (size_t k = 0; k < categories; ++k) {
    const HandResultType category = table[k].GetHandType();
    // Names and pays are columns of text with one line per category, so each row must add exactly
    // one line to every column to stay aligned.
    names += std::string(EvalManagerBehaviour::GetHandName(category, paytable)) + "\n";
    int coins = StartBet;
    for (size_t j = 0; j < pays.size(); ++j) {
      pays[j] += std::to_string(paytable->CalculateWinnings(category, coins, Type::Standard, true)) + "\n";
      // Bets stop at the maximum: from StartBet 2 with a maximum of 5, the fourth and fifth
      // columns both show the pay for 5.
      coins = std::min(coins + 1, max);
    }
  }
  if (Engine::Text* column = NameColumn.Get()) column->text = names;
  for (size_t j = 0; j < PayColumns.size(); ++j) {
    if (Engine::Text* column = PayColumns[j].Get()) column->text = pays[j];
  }

  const HobrennBonusData* data = BonusData.Get();
  std::string rack;
  // A paytable without rack data blanks the rack's names and awards, which clears those of the
  // previous table.
  if (data != nullptr) {
    for (const HobrennHandResultData& entry : data->bonusData) {
      rack += std::string(EvalManagerBehaviour::GetHandName(entry.handResult, paytable)) + "\n";
    }
  }
  if (Engine::Text* column = BonusName.Get()) column->text = rack;
  for (size_t i = 0; i < hitIndexLabel.size(); ++i) {
    const int hits = hitIndex + static_cast<int>(i);
    if (Engine::Text* label = hitIndexLabel[i].Get()) label->text = std::to_string(hits);
    // The label is already written here, so a hit count without an award column still shows its
    // number.
    if (i >= BonusColumns.size() || !BonusColumns[i]) continue;
    std::string awards;
    if (data != nullptr) {
      for (const HobrennHandResultData& entry : data->bonusData) awards += std::to_string(entry.GetWinning(hits)) + "\n";
    }
    BonusColumns[i]->text = awards;
  }
}

}  // namespace Poker::Hobrenn
