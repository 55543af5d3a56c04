/*
 * Turns a paytable into lookup tables and answers hand requests from the bus with a category.
 * OnPaytableSet builds the tables; Evaluate and EvaluateDeal pick one and pass it to
 * AnswerFromTable, which lets FirstMatch test the rows through the virtual GetPCat and the code
 * test on Eval, then calls back and broadcasts. Eval is shared by these paths and keeps the
 * side-check record of its latest test, so the order of tests and reads matters. The static
 * readers link the tables and names to the round without holding its objects here.
 */
#include "poker/core/round/EvalManagerBehaviour.h"

#include <array>

#include "engine/core/Log.h"
#include "engine/core/Statics.h"
#include "foundation/Messenger.h"
#include "foundation/PublicMessenger.h"
#include "poker/core/cards/CompositeCodes.h"
#include "poker/core/cards/GameType.h"
#include "poker/core/cards/PayCategories.h"

namespace Poker {

namespace {

using Common::Core::MessengerMessage;
using Common::Core::PublicMessengerMessage;
using MT = Common::Core::MessengerMessageType;
using PMT = Common::Core::PublicMessengerMessageType;

std::function<bool()> winOnDealSource;
std::function<bool(int)> bonusBetActiveSource;
std::function<const Paytable*()> activePaytableSource;
// The readers are namespace statics that outlive a scene, so a statics reset drops them together
// with whatever they captured.
const bool registered = Engine::Statics::Register([] {
  winOnDealSource = nullptr;
  bonusBetActiveSource = nullptr;
  activePaytableSource = nullptr;
});

}  // namespace

void EvalManagerBehaviour::SetWinOnDealSource(std::function<bool()> source) { winOnDealSource = std::move(source); }
void EvalManagerBehaviour::SetBonusBetActiveSource(std::function<bool(int)> source) {
  bonusBetActiveSource = std::move(source);
}
void EvalManagerBehaviour::SetActivePaytableSource(std::function<const Paytable*()> source) {
  activePaytableSource = std::move(source);
}
// Calling an empty std::function throws, so the emptiness test has to come first here and in the
// two readers below.
bool EvalManagerBehaviour::GetWinOnDeal() { return winOnDealSource && winOnDealSource(); }
bool EvalManagerBehaviour::IsBonusBetActive(int handIndex) {
  return bonusBetActiveSource && bonusBetActiveSource(handIndex);
}
const Paytable* EvalManagerBehaviour::ActivePaytable() {
  return activePaytableSource ? activePaytableSource() : nullptr;
}

// ---- lifecycle -------------------------------------------------------------------------------------------------

void EvalManagerBehaviour::Awake() {
  NullWildcards = {-1};
  Eval = PCatPollandy();
}

void EvalManagerBehaviour::OnEnable() { Listen(true); }
void EvalManagerBehaviour::OnDisable() { Listen(false); }

void EvalManagerBehaviour::Listen(bool add) {
  using Self = EvalManagerBehaviour;
  // The name is overloaded, so the cast picks the version that takes a hand. A pointer to a
  // virtual method still dispatches, so a subclass's override gets the request.
  auto evaluate = static_cast<void (Self::*)(const EvaluationHand&)>(&Self::Evaluate);
  // Handlers are built anew for adding and for removing, so both calls must name the same object
  // and method for the removal to find its listener.
  MessengerMessage<MT::EvaluateThisHand>::Handler onHand(this, evaluate);
  MessengerMessage<MT::EvaluateThisHand_Deal>::Handler onDeal(this, &Self::EvaluateDeal);
  MessengerMessage<MT::EvaluateSpecificPaycat>::Handler onSpecific(this, &Self::EvaluateSpecificPaycat);
  MessengerMessage<MT::OnPaytableSet>::Handler onPaytable(this, &Self::OnPaytableSet);
  if (add) {
    MessengerMessage<MT::EvaluateThisHand>::AddListener(onHand);
    MessengerMessage<MT::EvaluateThisHand_Deal>::AddListener(onDeal);
    MessengerMessage<MT::EvaluateSpecificPaycat>::AddListener(onSpecific);
    MessengerMessage<MT::OnPaytableSet>::AddListener(onPaytable);
  } else {
    MessengerMessage<MT::EvaluateThisHand>::RemoveListener(onHand);
    MessengerMessage<MT::EvaluateThisHand_Deal>::RemoveListener(onDeal);
    MessengerMessage<MT::EvaluateSpecificPaycat>::RemoveListener(onSpecific);
    MessengerMessage<MT::OnPaytableSet>::RemoveListener(onPaytable);
  }
}

// ---- tables ----------------------------------------------------------------------------------------------------

void EvalManagerBehaviour::OnPaytableSet(Paytable* paytable) {
  // Stored before the null test: a null leaves the old rows in place but clears the paytable, so
  // Evaluate falls to the standard table.
  activePaytable = paytable;
  if (paytable == nullptr) {
    Engine::Log::Warning("EvalManagerBehaviour: OnPaytableSet without a paytable; the tables stay as they were");
    return;
  }
  CreateEvaluationTables();
}

void EvalManagerBehaviour::CreateEvaluationTables() {
  Paytable* paytable = activePaytable.Get();
  if (paytable == nullptr) return;
  EvaluationTable = GetEvaluationTableForPaytableVals(paytable->GetValues(Paytable::PaytableType::Standard));
  // Evaluate tests the same flag before it reads this table, so rows left from an earlier paytable
  // are not used while the flag is off.
  if (paytable->useBonusFamily)
    BonusEvaluationTable = GetEvaluationTableForPaytableVals(paytable->GetValues(Paytable::PaytableType::Bonus));
  // Asked at build time, so a change of this answer reaches the deal table with the next build.
  if (GetWinOnDeal()) {
    if (paytable->useDealFamily) {
      DealEvaluationTable = GetEvaluationTableForPaytableVals(paytable->GetValues(Paytable::PaytableType::Deal));
    } else {
      Engine::Log::Warning("GameStateManagerBehaviour is set to GetWinOnDeal but the paytable is not ",
                           paytable->name(), ". Falling back on standard");
      DealEvaluationTable = GetEvaluationTableForPaytableVals(paytable->GetValues(Paytable::PaytableType::Standard));
    }
  }
}

std::vector<EvaluationTableEntry> EvalManagerBehaviour::GetEvaluationTableForPaytableVals(
    const std::vector<PaytableValue>& paytableValues) {
  std::vector<EvaluationTableEntry> table;
  table.reserve(paytableValues.size());
  for (const PaytableValue& row : paytableValues) table.emplace_back(row.betFactor, row.eval);
  return table;
}

// ---- tests -----------------------------------------------------------------------------------------------------

int EvalManagerBehaviour::GetPCat(HandResultType category, bool& unbeatable) {
  return PayCategories::GetPCat(category, unbeatable);
}

bool EvalManagerBehaviour::Evaluate(std::span<const int> Cards, std::span<const int> Wilds, int iPCat) {
  return CompositeCodes::Evaluate(Eval, Cards, Wilds, iPCat);
}

// ---- requests --------------------------------------------------------------------------------------------------

void EvalManagerBehaviour::Evaluate(const EvaluationHand& H) {
  Paytable* paytable = activePaytable.Get();
  bool bonus = paytable != nullptr && paytable->useBonusFamily && IsBonusBetActive(H.iHandIndex);
  AnswerFromTable(bonus ? BonusEvaluationTable : EvaluationTable, H);
}

void EvalManagerBehaviour::EvaluateDeal(const EvaluationHand& H) { AnswerFromTable(DealEvaluationTable, H); }

void EvalManagerBehaviour::AnswerFromTable(const std::vector<EvaluationTableEntry>& table, const EvaluationHand& H,
                                           bool tellsBeatable) {
  if (table.empty()) [[unlikely]]
    Engine::Log::Warning("EvalManagerBehaviour: no evaluation table for hand ", H.iHandIndex, "; it gets Nothing");
  bool unbeatable = false;
  // The entry points into the table's vector. It is read for the callback's argument and not
  // afterwards, since a callback that sets a paytable rebuilds the vector under it.
  if (const EvaluationTableEntry* entry = FirstMatch(table, H, unbeatable)) {
    if (H.Callback) H.Callback(entry->Result);
    // Read after the callback: an evaluation the callback asks for runs first, and its side check is reported.
    PublicMessengerMessage<PMT::BrondelEvaluationComplete>::Broadcast(
        BrondelInfo(H.iHandIndex, Eval.getIsBrondel(), Eval.getBrondelcard1(), Eval.getBrondelcard2()));
    if (!tellsBeatable) return;
    if (unbeatable) {
      MessengerMessage<MT::UnbeatableHandDealt>::Broadcast(true);
    } else {
      MessengerMessage<MT::BeatableHandDealt>::Broadcast(true);
    }
    return;
  }
  // Eval still holds the record of the last failed test here, so the report below uses fixed
  // values instead.
  if (H.Callback) H.Callback(HandResultType::Nothing);
  PublicMessengerMessage<PMT::BrondelEvaluationComplete>::Broadcast(BrondelInfo(H.iHandIndex, false, -1, -1));
  if (tellsBeatable) MessengerMessage<MT::BeatableHandDealt>::Broadcast(true);
}

const EvaluationTableEntry* EvalManagerBehaviour::FirstMatch(const std::vector<EvaluationTableEntry>& table,
                                                             const EvaluationHand& H, bool& unbeatable) {
  // Row order is rank: if rows 2 and 5 both hold for a hand, row 2 is returned and row 5 is not
  // tested.
  for (const EvaluationTableEntry& entry : table) {
    // GetPCat may leave the flag untouched. Without this reset, row 0 setting it and then failing
    // would make a match on row 1 look unbeatable.
    unbeatable = false;
    const int code = GetPCat(entry.Result, unbeatable);
    if (Evaluate(H.Cards, H.Wildcards, code)) return &entry;
  }
  unbeatable = false;
  return nullptr;
}

// Needs no table, so it answers even before a paytable is set. The flag is there because GetPCat
// requires it, and its value is dropped.
void EvalManagerBehaviour::EvaluateSpecificPaycat(const SpecificEvaluationHand& H) {
  bool unbeatable = false;
  int code = GetPCat(H.Paycat, unbeatable);
  HandResultType answer = Evaluate(H.Cards, H.Wildcards, code) ? H.Paycat : HandResultType::Nothing;
  if (H.Callback) H.Callback(answer);
}

HandCategoryTable EvalManagerBehaviour::CreateCategoryTable(const std::vector<PaytableValue>& paytableValues,
                                                            std::span<const int> wilds, bool withJoker) {
  std::vector<int> codes;
  codes.reserve(paytableValues.size());
  for (const PaytableValue& row : paytableValues) {
    bool unbeatable = false;
    // The virtual GetPCat supplies the codes, so a game family's own mapping carries over; one
    // code per row keeps the indices equal.
    codes.push_back(GetPCat(row.eval, unbeatable));
  }
  return HandCategoryTable(codes, wilds, withJoker);
}

// ---- names -----------------------------------------------------------------------------------------------------

std::string_view EvalManagerBehaviour::GetHandName(HandResultType category, const Paytable* paytable) {
  return PayCategories::GetHandName(category, IsJokerFamily(paytable));
}

std::vector<int> EvalManagerBehaviour::GetVals(HandResultType category, Paytable* paytable) {
  if (paytable == nullptr) {
    Engine::Log::Info("Null PT");
    return {};
  }
  // The list has five entries, or none after the null case above, so a caller must check its size
  // before indexing.
  const std::array<int, 5> pays = paytable->GetValsForResult(category);
  return {pays.begin(), pays.end()};
}

bool EvalManagerBehaviour::IsJokerFamily(const Paytable* paytable) {
  if (paytable == nullptr) paytable = ActivePaytable();
  if (paytable == nullptr) return false;
  return paytable->GetGameType(Paytable::PaytableType::Standard) == GameType::JokerPoker;
}

}  // namespace Poker
