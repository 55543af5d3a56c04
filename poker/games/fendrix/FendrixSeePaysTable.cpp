/*
 * Builds the pay table's cells from a paytable, then changes which bets they show as the bet is
 * stepped. OnPaytableSet has to come first: it stores each row's pay for bets 1 to 5 and clones
 * the text templates, so that Open, BetUp and BetDown only rewrite texts from the stored numbers.
 * Bet ties these together: Open reads it from the betting system and brings it into 1 to 6, the
 * two step methods move it by one within that range, and MarkBet turns it into a highlighted
 * column.
 */
#include "poker/games/fendrix/FendrixSeePaysTable.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/RectTransform.h"
#include "foundation/audio/AudioManagerBehaviour.h"
#include "poker/core/bets/BettingSystem.h"
#include "poker/core/cards/PokerFamilies.h"
#include "poker/core/paytables/Paytable.h"
#include "poker/core/round/EvalManagerBehaviour.h"
#include "poker/core/round/GameStateManagerBehaviour.h"

namespace Poker::Fendrix {

namespace {
using R = HandResultType;
using Type = Paytable::PaytableType;

constexpr const char* kWheelWin = "Wheel Win + ";
// The lists differ by game type: FourW is in all three, but the plain FourOfAKind is only in
// kOthers, so under Deuces it gets no prefix.
constexpr R kDeuces[] = {R::FourW, R::FiveK_1Deuce, R::FourOfAKind_Natural};
constexpr R kDeucesWildBonus[] = {R::FourTwoPlusAce, R::FourW};
constexpr R kOthers[] = {R::FourTwoPlusAce,        R::FourW,
                         R::FiveOfAKind_Aces,      R::FiveOfAKind_3Thru5,
                         R::FiveOfAKind_6ThruK,    R::FiveK_1Deuce,
                         R::FiveK,                 R::FourOfAKind_AceKicker,
                         R::FourOfAKind_234Kicker, R::FourOfAKind_Aces,
                         R::FourOfAKind_234,       R::FourOfAKind_5ThruK,
                         R::FourOfAKind_JQK,       R::FourOfAKind_2ThruT,
                         R::FourOfAKind_Brondel,   R::FourOfAKind_234Brondel,
                         R::FourOfAKind_5ThruKBrondel, R::FourOfAKind};

template <size_t N>
bool Lists(const R (&list)[N], R result) {
  return std::find(std::begin(list), std::end(list), result) != std::end(list);
}

void SetShown(const Engine::Ref<Engine::GameObject>& object, bool shown) {
  if (Engine::GameObject* o = object.Get()) o->SetActive(shown);
}

void Click() { Common::Core::Audio::AudioManagerBehaviour::PlayButtonClick(); }
}  // namespace

// Any game type other than the two deuces ones falls through to kOthers, so a new type uses that
// list unless it is given its own case.
std::string FendrixSeePaysTable::GetBonusPrefix(GameType gameType, HandResultType result) {
  const bool wheel = gameType == GameType::Deuces            ? Lists(kDeuces, result)
                     : gameType == GameType::DeucesWildBonus ? Lists(kDeucesWildBonus, result)
                                                             : Lists(kOthers, result);
  return wheel ? kWheelWin : "";
}

std::string FendrixSeePaysTable::BonusCellText(GameType gameType, HandResultType result, int payAtFive) {
  // A listed category paying 125 reads "Wheel Win + 125"; an unlisted one paying 45 reads just
  // "45".
  return GetBonusPrefix(gameType, result) + std::to_string(payAtFive);
}

void FendrixSeePaysTable::ClearColumnValues() {
  for (std::vector<int>& column : columnValues) column = {};
}

int FendrixSeePaysTable::GetGameBet() {
  BettingSystem* bets = BettingSystem::GetInstance();
  // Takes hand 0 as the bet for the whole window; with no betting system it falls back to 1, the
  // lowest bet the window accepts.
  return bets != nullptr ? bets->GetCurrentBetIncludingBonus(0) : 1;
}

// ---- the cells -------------------------------------------------------------------------------------------------

void FendrixSeePaysTable::RemoveExistingPayColumns() {
  SeePaysTable::RemoveExistingPayColumns();
  // The base call does not know the bonus cells, so they are destroyed here, and the list is then
  // cleared so that no references to destroyed texts remain. The name rows are left alone.
  for (const Engine::Ref<Engine::Text>& ref : bonusPayColumns) {
    if (Engine::Text* text = ref.Get()) Engine::Destroy(text->gameObject());
  }
  bonusPayColumns.clear();
}

void FendrixSeePaysTable::OnPaytableSet(Paytable* paytable) {
  if (paytable == nullptr) return;
  if (!createdPayColumns.empty() || !bonusPayColumns.empty()) RemoveExistingPayColumns();
  const GameType gameType = PokerFamilies::GetGameType(paytable->family);
  SetShown(deucesDescription, gameType == GameType::Deuces || gameType == GameType::DeucesWildBonus);

  ClearColumnValues();
  activePaytable = paytable;
  PayList.clear();
  for (const EvaluationTableEntry& entry : EvalManagerBehaviour::GetEvaluationTableForPaytableVals(paytable->GetValues(Type::Standard))) {
    PayList.push_back(entry.GetHandType());
  }
  // Takes the smaller count so that indexing PayList stays in range: 10 categories counted but 9
  // evaluation entries give 9 rows.
  NumCategories = std::min(paytable->CountPayCats(Type::Standard), static_cast<int>(PayList.size()));

  Engine::Text* name = nameColumns.Get();
  // The templates serve only as models for the copied rows, so their own text is blanked to keep
  // it from showing among the copies.
  if (name != nullptr) name->text.clear();
  for (const Engine::Ref<Engine::Text>& pay : payColumns) {
    if (pay) pay->text.clear();
  }
  Engine::Text* bonus = bonusTextColumn.Get();
  if (bonus != nullptr) bonus->text.clear();
  SetShown(bonusRedColumn, false);

  for (int i = 0; i < NumCategories; ++i) {
    const HandResultType category = PayList[static_cast<size_t>(i)];
    if (!hasCreatedNames && name != nullptr) {
      const std::string text = std::string(EvalManagerBehaviour::GetHandName(category)) + dotString;
      createdEvalNames.emplace_back(CopyRow(*name, name->gameObject()->parent(), i, text));
    }
    // Must run before the visible cells are made, because they read this row's pay with back().
    // Bet 1 goes to index 0, bet 5 to index 4.
    for (int bet = 1; bet <= kBetColumns; ++bet) {
      columnValues[static_cast<size_t>(bet - 1)].push_back(Pay(category, bet, false));
    }
    for (int c = 0; c < kVisibleColumns; ++c) {
      const Engine::Text* model = static_cast<size_t>(c) < payColumns.size() ? payColumns[static_cast<size_t>(c)].Get() : nullptr;
      // A missing template keeps its place in the list, so cell 3 i + c stays row i, column c.
      createdPayColumns.emplace_back(model != nullptr ? CopyRow(*model, window.Get(), i, std::to_string(columnValues[static_cast<size_t>(c)].back()))
                                                      : nullptr);
    }
    if (bonus != nullptr) {
      // The bonus column is priced at 5 credits, not 6, because the sixth credit buys the wheel
      // and has no column in columnValues.
      Engine::Text* cell = CopyRow(*bonus, window.Get(), i, BonusCellText(gameType, category, Pay(category, 5, false)));
      if (sizeBonusCellsLikeRows) {
        cell->fontSize = fontSize;
        if (auto* rect = cell->gameObject()->GetComponent<Engine::RectTransform>()) rect->sizeDelta.y = height;
      }
      bonusPayColumns.emplace_back(cell);
    }
  }
  // Later paytables reuse the name rows; only the pay and bonus cells are rebuilt.
  hasCreatedNames = true;
}

void FendrixSeePaysTable::FillColumns(int first) {
  for (int c = 0; c < kVisibleColumns; ++c) {
    const int bet = first + c;
    // With first = 3 the columns read bets 3, 4 and 5 from indexes 2, 3 and 4; row 2 in the middle
    // column is cell 3 * 2 + 1 = 7. The clamp keeps the index inside the stored bets, and the size
    // checks below skip absent cells or pays.
    const std::vector<int>& values = columnValues[static_cast<size_t>(std::clamp(bet, 1, kBetColumns) - 1)];
    for (int i = 0; i < NumCategories; ++i) {
      const size_t cell = static_cast<size_t>(kVisibleColumns * i + c);
      Engine::Text* text = cell < createdPayColumns.size() ? createdPayColumns[cell].Get() : nullptr;
      if (text != nullptr && static_cast<size_t>(i) < values.size()) text->text = std::to_string(values[static_cast<size_t>(i)]);
    }
    if (static_cast<size_t>(c) < columnHeadings.size() && columnHeadings[static_cast<size_t>(c)]) {
      columnHeadings[static_cast<size_t>(c)]->text = std::to_string(bet);
    }
  }
}

// ---- the bet and its mark --------------------------------------------------------------------------------------

void FendrixSeePaysTable::MarkBet() {
  // All marks go off first, so exactly one choice is lit afterwards: bet 2 lights mark 0, bet 5
  // lights mark 2, and bet 6 lights only the bonus column.
  for (int i = 0; i < MarkCount(); ++i) ShowMark(i, false);
  SetShown(bonusRedColumn, Bet == kFullBet);
  if (Bet <= 3) {
    ShowMark(0, true);
  } else if (Bet < kFullBet) {
    ShowMark(Bet - 3, true);
  }
}

void FendrixSeePaysTable::Open(float) {
  Bet = GetGameBet();
  if (Bet < 1 || Bet > kFullBet) {
    // No hand bet (a Bet Max the credits did not cover clears the bet): the columns start at the first bet.
    Engine::Log::Warning("FendrixSeePaysTable: bet ", Bet, " outside 1 to ", kFullBet);
    Bet = std::clamp(Bet, 1, kFullBet);
  }
  GameStateManagerBehaviour::Pause();
  if (Engine::GameObject* w = window.Get()) w->SetActive(true);
  // Both buttons and the columns are set outright, since they may still stand as the last visit
  // left them. Bets 4 to 6 share the columns 3, 4, 5, and only 6 hides the up button.
  if (Bet > 3) {
    ShowButton(buttonBetDown, true);
    ShowButton(buttonBetUp, Bet <= 5);
    FillColumns(3);
  } else {
    ShowButton(buttonBetDown, Bet > 1);
    ShowButton(buttonBetUp, true);
    FillColumns(Bet);
  }
  MarkBet();
  ShowBet();
}

void FendrixSeePaysTable::BetUp() {
  if (Bet >= kFullBet) return;
  Click();
  ++Bet;
  ShowButton(buttonBetDown, true);
  if (Bet >= kFullBet) ShowButton(buttonBetUp, false);
  // Above 3 the columns stay put and just the mark moves: going from 3 to 4, bets 3, 4 and 5 are
  // already on show.
  if (Bet <= 3) FillColumns(Bet);
  MarkBet();
  ShowBet();
}

void FendrixSeePaysTable::BetDown() {
  if (Bet <= 1) return;
  Click();
  --Bet;
  ShowButton(buttonBetUp, true);
  if (Bet <= 1) ShowButton(buttonBetDown, false);
  // Coming down from 4 to 3 refills the same three columns; from 3 to 2 they shift to bets 2, 3
  // and 4, with the mark staying on the left one.
  if (Bet <= 3) FillColumns(Bet);
  MarkBet();
  ShowBet();
}

}  // namespace Poker::Fendrix
