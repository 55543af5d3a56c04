/*
 * Fills a pay table window by cloning template texts, one row per hand category and one column per
 * stake, and moves a highlight across the columns as the shown bet changes. A paytable message
 * rebuilds the rows, and an open message pauses the game and shows the window at the current bet.
 * Both work on the same category list, row count and active paytable, so a paytable has to arrive
 * before there are rows to see. Closing unpauses the game and broadcasts that the window is gone.
 * The scrolling variant fits more stakes into four columns by rewriting their texts, and keeps a
 * fifth for the bonus bet.
 */
#include "poker/core/views/SeePaysTable.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "foundation/Messenger.h"
#include "foundation/PublicMessenger.h"
#include "foundation/startup/App.h"
#include "poker/core/bets/BettingSystem.h"
#include "poker/core/round/BusWiring.h"
#include "poker/core/round/EvalManagerBehaviour.h"
#include "poker/core/round/GameStateManagerBehaviour.h"
#include "poker/core/paytables/Paytable.h"
#include "poker/core/dealing/PickScreenInterfaceBehaviour.h"
#include "poker/core/round/RoundServices.h"

namespace Poker {

namespace {
using Common::Core::MessengerMessage;
using Common::Core::PublicMessengerMessage;
using M = Common::Core::MessengerMessageType;
using P = Common::Core::PublicMessengerMessageType;
using Type = Paytable::PaytableType;

void Click() { RoundServices::Get().PlayButtonClick(); }

// Only the height is changed; the width stays as the scene set it.
void Shape(Engine::Text& text, int fontSize, float height) {
  text.fontSize = fontSize;
  if (auto* rect = text.gameObject()->GetComponent<Engine::RectTransform>()) rect->sizeDelta.y = height;
}
}  // namespace

// ================================================================ SeePaysTable

void SeePaysTable::Awake() {
  if (Engine::Button* b = buttonBetUp.Get()) b->onClick.AddListener([this] { BetUp(); });
  if (Engine::Button* b = buttonBetDown.Get()) b->onClick.AddListener([this] { BetDown(); });
  if (Engine::Button* b = buttonExit.Get()) b->onClick.AddListener([this] { Return(); });
  if (Engine::Button* b = buttonHelp.Get()) b->onClick.AddListener([this] { Help(); });
  if (Engine::GameObject* w = window.Get()) w->SetActive(false);
  // Templates are shaped before a row is cloned from them, so the copies inherit the font size and
  // height.
  PrepareTemplates();
  // The engine has no sorting layers: "MiscScreens" is the pop-ups' sorting order above the table.
  if (auto* canvas = gameObject()->GetComponent<Engine::Canvas>()) {
    canvas->overrideSorting = true;
    canvas->sortingOrder = PickScreenInterfaceBehaviour::kMiscScreensSortingOrder;
  }
  // BuildNames appends these dots to each hand name as a leader toward the pays.
  dotString.assign(60, '.');
}

// The templates stay hidden and serve only as models; CopyRow switches each clone on.
void SeePaysTable::PrepareTemplates() {
  if (Engine::Text* name = nameColumns.Get()) {
    name->gameObject()->SetActive(false);
    Shape(*name, fontSize, height);
  }
  for (const Engine::Ref<Engine::Text>& ref : payColumns) {
    if (Engine::Text* pay = ref.Get()) {
      pay->gameObject()->SetActive(false);
      Shape(*pay, fontSize, height);
    }
  }
}

void SeePaysTable::Listen(bool add) {
  Wire<M::OpenSeePayTableInterface>(add, {this, [this](const float& f) { Open(f); }});
  Wire<M::OnPaytableSet>(add, {this, [this](Paytable* const& p) { OnPaytableSet(p); }});
}

// A scene without a window counts as closed.
bool SeePaysTable::IsOpen() const { return window && window->activeSelf(); }

// Looks the pay up in the paytable last given to BuildNames, and answers 0 while there is none.
int SeePaysTable::Pay(HandResultType category, int stake, bool bonus) const {
  Paytable* paytable = activePaytable.Get();
  if (paytable == nullptr) return 0;
  return paytable->CalculateWinnings(category, stake, bonus ? Type::Bonus : Type::Standard);
}

// Clones the model and places it `row` heights below the model's own position, since y grows
// upward here: with a height of 30, row 2 sits 60 lower and row 0 exactly on the model. The
// model's object must carry a Text, because the label is used unchecked.
Engine::Text* SeePaysTable::CopyRow(const Engine::Text& model, Engine::GameObject* parent, int row,
                                    const std::string& text) {
  Engine::GameObject* copy = Engine::Instantiate(*model.gameObject(), parent);
  copy->transform.localScale = {1, 1, 1};
  if (auto* rect = copy->GetComponent<Engine::RectTransform>()) {
    const auto* from = model.gameObject()->GetComponent<Engine::RectTransform>();
    Engine::Vector2 at = from != nullptr ? from->anchoredPosition() : Engine::Vector2{};
    at.y -= height * static_cast<float>(row);
    rect->SetAnchoredPosition(at);
  }
  auto* label = copy->GetComponent<Engine::Text>();
  label->text = text;
  copy->SetActive(true);
  return label;
}

// Rows are positional, so the same categories in another order count as different. An empty
// PayList, as before the first paytable, also does.
bool SeePaysTable::DoesPaytableDifferEvals(const std::vector<HandResultType>& payList) const {
  return PayList.empty() || payList != PayList;
}

void SeePaysTable::RemoveExistingPayColumns() {
  for (const Engine::Ref<Engine::Text>& ref : createdPayColumns) {
    if (Engine::Text* text = ref.Get()) Engine::Destroy(text->gameObject());
  }
  createdPayColumns.clear();
}

// Clearing the flag is what lets BuildNames clone a new set of names.
void SeePaysTable::RemoveExistingEvalNames() {
  for (const Engine::Ref<Engine::Text>& ref : createdEvalNames) {
    if (Engine::Text* text = ref.Get()) Engine::Destroy(text->gameObject());
  }
  createdEvalNames.clear();
  hasCreatedNames = false;
}

void SeePaysTable::BuildNames(Paytable* paytable) {
  std::vector<HandResultType> list;
  for (const PaytableValue& row : paytable->GetValues(Type::Standard)) list.push_back(row.eval);
  BuildNames(paytable, std::move(list), paytable->CountPayCats(Type::Standard));
}

// Sets the state that the pay cells are built from, so it must run before BuildPayCells. Name rows
// are cloned only if none are standing; a paytable with the same category list keeps the existing
// ones.
void SeePaysTable::BuildNames(Paytable* paytable, std::vector<HandResultType> list, int categories) {
  // The comparison needs the previous PayList, so it comes before the list is replaced below.
  if (hasCreatedNames && DoesPaytableDifferEvals(list)) RemoveExistingEvalNames();
  activePaytable = paytable;
  PayList = std::move(list);
  NumCategories = categories;
  if (NumCategories != static_cast<int>(PayList.size())) {
    Engine::Log::Warning("SeePaysTable: ", NumCategories, " categories counted, ", PayList.size(), " rows");
    // Loops index PayList up to NumCategories, so the smaller count keeps them inside the list: 10
    // counted with 9 rows gives 9.
    NumCategories = std::min(NumCategories, static_cast<int>(PayList.size()));
  }
  if (Engine::Text* name = nameColumns.Get()) name->text.clear();
  for (const Engine::Ref<Engine::Text>& ref : payColumns) {
    if (Engine::Text* pay = ref.Get()) pay->text.clear();
  }
  Engine::Text* name = nameColumns.Get();
  if (hasCreatedNames || name == nullptr) return;
  for (int k = 0; k < NumCategories; ++k) {
    const HandResultType category = PayList[static_cast<size_t>(k)];
    const std::string text = std::string(EvalManagerBehaviour::GetHandName(category, paytable)) + dotString;
    createdEvalNames.emplace_back(CopyRow(*name, name->gameObject()->parent(), k, text));
  }
}

// Column s shows the pay for a stake of s + 1, so the third column (s = 2) is for 3 coins. A null
// parent puts each cell beside its own template; a column without a template is skipped.
void SeePaysTable::BuildPayCells(Engine::GameObject* parent, std::string (*format)(int pay)) {
  for (int k = 0; k < NumCategories; ++k) {
    for (size_t s = 0; s < payColumns.size(); ++s) {
      const Engine::Text* model = payColumns[s].Get();
      if (model == nullptr) continue;
      const int pay = Pay(PayList[static_cast<size_t>(k)], static_cast<int>(s) + 1, false);
      Engine::GameObject* under = parent != nullptr ? parent : model->gameObject()->parent();
      createdPayColumns.emplace_back(CopyRow(*model, under, k, format(pay)));
    }
  }
}

// Pay cells are rebuilt for every paytable, while names may be reused. A null paytable leaves the
// current rows standing.
void SeePaysTable::OnPaytableSet(Paytable* paytable) {
  if (paytable == nullptr) return;
  RemoveExistingPayColumns();
  BuildNames(paytable);
  BuildPayCells(window.Get(), [](int pay) { return std::to_string(pay); });
  // Set only after BuildNames, which reads the earlier value to decide whether names must be
  // cloned.
  hasCreatedNames = true;
}

// Marks count from 0 and bets from 1, so bet 3 is mark 2. An index without a mark is ignored.
void SeePaysTable::ShowMark(int index, bool shown) {
  if (index < 0 || index >= MarkCount()) return;
  if (Engine::GameObject* mark = redColumns[static_cast<size_t>(index)].Get()) mark->SetActive(shown);
}

void SeePaysTable::ShowButton(const Engine::Ref<Engine::Button>& button, bool shown) {
  if (Engine::Button* b = button.Get()) b->gameObject()->SetActive(shown);
  // The bet label's place follows BET +: a wide caption may stand where the hidden button was.
  if (button.Get() != nullptr && button.Get() == buttonBetUp.Get()) PlaceBetLabel();
}

void SeePaysTable::PlaceBetLabel() {
  Engine::Text* label = betLabel.Get();
  if (!wideBetPlace || label == nullptr) return;
  Engine::RectTransform& rect = Engine::RectTransform::On(*label->gameObject());
  // The scene's own place is saved once, before the first change; saving it again later could
  // record the wide place as the normal one.
  if (!betPlaceKept_) {
    betPosition_ = rect.anchoredPosition();
    betSize_ = rect.sizeDelta;
    betPlaceKept_ = true;
  }
  const Engine::Button* up = buttonBetUp.Get();
  const bool wide = up == nullptr || !up->gameObject()->activeSelf();
  rect.sizeDelta = wide ? wideBetSize : betSize_;
  rect.SetAnchoredPosition(wide ? wideBetPosition : betPosition_);
}

// The float is only the message's payload and is not used. Without a betting system the window
// opens at bet 1.
void SeePaysTable::Open(float) {
  BettingSystem* bets = BettingSystem::GetInstance();
  Bet = bets != nullptr ? bets->GetCurrentBet(0) : 1;
  Engine::Log::Info("Bet is ", Bet);
  if (Bet > MarkCount() || Bet < 1) {
    // A bet the columns do not reach is shown at the nearest column.
    Engine::Log::Warning("SeePaysTable: bet ", Bet, " outside its ", MarkCount(), " columns");
    // With five marks a bet of 8 becomes 5. The inner max keeps the upper bound at 1 when there
    // are no marks, since std::clamp requires low not to exceed high.
    Bet = std::clamp(Bet, 1, std::max(MarkCount(), 1));
  }
  GameStateManagerBehaviour::Pause();
  if (Engine::GameObject* w = window.Get()) w->SetActive(true);
  for (int i = 0; i < MarkCount(); ++i) ShowMark(i, Bet == i + 1);
  ShowButton(buttonBetUp, Bet < MarkCount());
  ShowButton(buttonBetDown, Bet > 1 || Bet == MarkCount());
  ShowBet();
}

// Changes only the bet shown in this window; the betting system is not told. From bet 2, mark 1
// goes off, mark 2 goes on and Bet becomes 3, so both marks are worked out before the increment.
void SeePaysTable::BetUp() {
  if (Bet >= MarkCount()) return;
  Click();
  ShowMark(Bet - 1, false);
  ShowMark(Bet, true);
  ++Bet;
  ShowButton(buttonBetDown, true);
  if (Bet >= MarkCount()) ShowButton(buttonBetUp, false);
  ShowBet();
}

// The mirror of BetUp: from bet 3, mark 2 goes off, mark 1 goes on and Bet becomes 2.
void SeePaysTable::BetDown() {
  if (Bet <= 1) return;
  Click();
  ShowMark(Bet - 1, false);
  ShowMark(Bet - 2, true);
  --Bet;
  if (Bet <= 1) ShowButton(buttonBetDown, false);
  ShowButton(buttonBetUp, true);
  ShowBet();
}

void SeePaysTable::ShowBet() {
  if (Engine::Text* label = betLabel.Get()) label->text = (betLabelNewLine ? "Bet \n" : "Bet ") + std::to_string(Bet);
}

// The window is hidden before the close message goes out, so a listener asking IsOpen gets false.
// The ads message is held back when help is about to take this window's place.
void SeePaysTable::Close(bool showingHelp) {
  if (!Common::Core::App::IsQV()) MessengerMessage<M::OrvixShowMenuBar>::Broadcast(true);
  GameStateManagerBehaviour::Unpause();
  if (Engine::GameObject* w = window.Get()) w->SetActive(false);
  MessengerMessage<M::CloseSeePayTableInterface>::Broadcast(0.0f);
  if (!showingHelp) PublicMessengerMessage<P::SollarinShowAds>::Broadcast(0);
}

void SeePaysTable::Return() {
  Click();
  Close(false);
}

// Closes this window before asking for the help one, so the two are not open together.
void SeePaysTable::Help() {
  Click();
  Close(true);
  GameStateManagerBehaviour::Unpause();
  MessengerMessage<M::OpenHelpInterface>::Broadcast(0.0f);
}

// ================================================================ ScrollingSeePaysTable

void ScrollingSeePaysTable::Start() {
  // The largest bonus bet per hand is the top step of BetUp and the stake of the fifth column.
  // Without a betting system bonusBet keeps its earlier value.
  if (BettingSystem* bets = BettingSystem::GetInstance()) bonusBet = bets->GetMaximumBetPerHand(true);
}

// The four scrolling columns are tracked apart from the fixed bonus column, which the base call
// removes.
void ScrollingSeePaysTable::RemoveExistingPayColumns() {
  SeePaysTable::RemoveExistingPayColumns();
  for (const Engine::Ref<Engine::Text>& ref : frontPayColumns) {
    if (Engine::Text* text = ref.Get()) Engine::Destroy(text->gameObject());
  }
  frontPayColumns.clear();
}

void ScrollingSeePaysTable::OnPaytableSet(Paytable* paytable) {
  if (paytable == nullptr) return;
  RemoveExistingPayColumns();
  BuildNames(paytable);
  if (payColumns.size() < 5) Engine::Log::Warning("ScrollingSeePaysTable: ", payColumns.size(), " of 5 pay columns");
  for (int k = 0; k < NumCategories; ++k) {
    const HandResultType category = PayList[static_cast<size_t>(k)];
    for (size_t c = 0; c < 4; ++c) {
      const Engine::Text* model = c < payColumns.size() ? payColumns[c].Get() : nullptr;
      // A missing template still adds a null entry, because UpdateColumnDisplay finds a cell at
      // row * 4 + column: row 2, column 1 is entry 9. Skipping one would shift all later cells.
      frontPayColumns.emplace_back(
          model != nullptr
              ? CopyRow(*model, model->gameObject()->parent(), k, std::to_string(Pay(category, static_cast<int>(c) + 1, false)))
              : nullptr);
    }
    // The fifth column goes into createdPayColumns, so scrolling never rewrites it.
    if (const Engine::Text* model = payColumns.size() > 4 ? payColumns[4].Get() : nullptr) {
      createdPayColumns.emplace_back(
          CopyRow(*model, model->gameObject()->parent(), k, std::to_string(BonusColumnPay(category, *paytable))));
    }
  }
  hasCreatedNames = true;
}

// The stake is always bonusBet; the paytable's flag only chooses between bonus and standard pays.
int ScrollingSeePaysTable::BonusColumnPay(HandResultType category, const Paytable& paytable) const {
  return Pay(category, bonusBet, paytable.useBonusFamily);
}

// Scrolls by rewriting texts in place, without new clones. Up to bet 4 the columns show coins 1 to
// 4; above that, 2 to 5, so at bet 5 the fourth column (c = 3) shows stake 5.
void ScrollingSeePaysTable::UpdateColumnDisplay() {
  for (size_t c = 0; c < coinHeadings.size() && c < 4; ++c) {
    if (coinHeadings[c]) coinHeadings[c]->text = std::to_string(Bet > 4 ? c + 2 : c + 1);
  }
  for (int k = 0; k < NumCategories; ++k) {
    for (int c = 0; c < 4; ++c) {
      const size_t i = static_cast<size_t>(k * 4 + c);
      Engine::Text* text = i < frontPayColumns.size() ? frontPayColumns[i].Get() : nullptr;
      if (text == nullptr) continue;
      const int stake = Bet > 4 ? c + 2 : c + 1;
      text->text = std::to_string(Pay(PayList[static_cast<size_t>(k)], stake, false));
    }
  }
}

void ScrollingSeePaysTable::Open(float) {
  BettingSystem* bets = BettingSystem::GetInstance();
  Bet = std::clamp(bets != nullptr ? bets->GetCurrentBet(0) : 1, 1, bonusBet);
  Engine::Log::Warning("Bet is ", Bet);
  GameStateManagerBehaviour::Pause();
  if (Engine::GameObject* w = window.Get()) w->SetActive(true);
  // Marks from the last opening may still be on, so all are cleared before one is chosen.
  for (int i = 0; i < MarkCount(); ++i) ShowMark(i, false);
  // Tested before 5, so if bonusBet is itself 5 the bonus column is marked. Otherwise bet 5 uses
  // the fourth mark, as the columns have scrolled by one.
  if (Bet == bonusBet) {
    ShowMark(4, true);
  } else if (Bet == 5) {
    ShowMark(3, true);
  } else {
    ShowMark(Bet - 1, true);
  }
  ShowButton(buttonBetDown, Bet != 1);
  ShowButton(buttonBetUp, Bet < bonusBet);
  ShowBet();
  UpdateColumnDisplay();
}

// Steps through 1 to 4, then 5, then straight to bonusBet; with a bonusBet of 10 the bets between
// are passed over.
void ScrollingSeePaysTable::BetUp() {
  Click();
  if (Bet < 4) {
    ShowMark(Bet - 1, false);
    ShowMark(Bet, true);
    ++Bet;
  } else if (Bet == 4) {
    // No mark moves here: the fourth stays lit while its column changes from coin 4 to coin 5.
    Bet = 5;
    UpdateColumnDisplay();
  } else {
    ShowMark(3, false);
    Bet = bonusBet;
    ShowMark(4, true);
  }
  ShowButton(buttonBetDown, Bet > 1);
  if (Bet == bonusBet) ShowButton(buttonBetUp, false);
  ShowBet();
}

// Walks the same steps back: bonusBet, 5, 4 and down to 1.
void ScrollingSeePaysTable::BetDown() {
  if (Bet <= 1) return;
  Click();
  if (Bet < 5) {
    ShowMark(Bet - 1, false);
    ShowMark(Bet - 2, true);
    --Bet;
  } else if (Bet == 5) {
    // The bonus mark (the last) off and the fourth column's on, which shows coin 4 again once scrolled back.
    ShowMark(4, false);
    ShowMark(3, true);
    Bet = 4;
    UpdateColumnDisplay();
  } else {
    // The columns already show coins 2 to 5 at the bonus bet, so only the marks change.
    ShowMark(3, true);
    Bet = 5;
    ShowMark(4, false);
  }
  if (Bet <= 1) ShowButton(buttonBetDown, false);
  ShowButton(buttonBetUp, Bet != bonusBet);
  ShowBet();
}

}  // namespace Poker
