#pragma once
// EvalManagerBehaviour: the hand evaluator of a poker scene (one per scene). It keeps the evaluation tables of the
// active paytable and answers the hands' requests on the in-game bus: each request walks the chosen table in
// paytable order and is answered with the first category whose test holds, or Nothing. Game families subclass it
// and override GetPCat (their own category codes), Evaluate and EvaluateDeal.
//
// Bus contract:
//   hears (in-game)  EvaluateThisHand -> Evaluate, EvaluateThisHand_Deal -> EvaluateDeal,
//                    EvaluateSpecificPaycat -> EvaluateSpecificPaycat, OnPaytableSet -> OnPaytableSet;
//                    added when the component is enabled, removed when it is disabled (a disabled manager answers
//                    nothing); a subclass that overrides OnEnable or OnDisable calls the base.
//   sends after every Evaluate and EvaluateDeal, in this order: the request's callback, BrondelEvaluationComplete
//                    (app-wide, the evaluator's side-check record, or false/-1/-1 without a match), then
//                    UnbeatableHandDealt or BeatableHandDealt (in-game, true).
// All of it runs inside the sender's broadcast, on the main thread. Answering a request allocates nothing; it logs
// only a request whose table is empty (before any paytable was announced, or a list without rows): it gets Nothing.
//
// The round engine answers two questions for the manager (whether the game pays on the deal, whether a hand's
// bonus bet is active) and names the active paytable; the round state machine and the betting system install
// those readers when they start. Until then no game pays on the deal, no bonus bet is active and there is no
// active paytable.
#include <functional>
#include <span>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "poker/core/side/BrondelInfo.h"
#include "poker/core/cards/EvaluationHand.h"
#include "poker/core/cards/EvaluationTableEntry.h"
#include "poker/core/cards/HandCategoryTable.h"
#include "poker/core/cards/HandResultType.h"
#include "poker/core/cards/PCatPollandy.h"
#include "poker/core/paytables/Paytable.h"

namespace Poker {

class EvalManagerBehaviour : public Engine::Behaviour {
 public:
  // The wild list that makes no card wild.
  std::vector<int> NullWildcards{-1};
  PCatPollandy Eval;
  // The standard, bonus and deal tables of the active paytable. A table not built for the current paytable keeps
  // what it held before.
  std::vector<EvaluationTableEntry> EvaluationTable;
  std::vector<EvaluationTableEntry> BonusEvaluationTable;
  std::vector<EvaluationTableEntry> DealEvaluationTable;
  // The paytable last announced with OnPaytableSet.
  Engine::Ref<Paytable> activePaytable;

  void OnPaytableSet(Paytable* paytable);
  // Standard rows always; bonus rows when the paytable uses a bonus family; deal rows when the game pays on the
  // deal (the standard rows, with a warning, when the paytable has no deal family).
  virtual void CreateEvaluationTables();
  // One entry per row, in row order.
  static std::vector<EvaluationTableEntry> GetEvaluationTableForPaytableVals(
      const std::vector<PaytableValue>& paytableValues);

  // The evaluation code of a category (the base mapping of PayCategories); sets unbeatable for the categories no
  // draw can improve and leaves it untouched otherwise.
  virtual int GetPCat(HandResultType category, bool& unbeatable);
  // Whether the cards make the code, the composite codes by their two tests. Game families call this directly.
  bool Evaluate(std::span<const int> Cards, std::span<const int> Wilds, int iPCat);

  // The answers to EvaluateThisHand (the bonus table while the hand's bonus bet is active, else the standard
  // table), EvaluateThisHand_Deal (the deal table) and EvaluateSpecificPaycat (the one category, no broadcast).
  virtual void Evaluate(const EvaluationHand& H);
  virtual void EvaluateDeal(const EvaluationHand& H);
  void EvaluateSpecificPaycat(const SpecificEvaluationHand& H);
  // The first entry of the table that H's cards make, with its unbeatable flag; nullptr (and false) when none
  // does. Nothing is broadcast and H's callback is not called: for looking at cards before they are dealt.
  const EvaluationTableEntry* FirstMatch(const std::vector<EvaluationTableEntry>& table, const EvaluationHand& H,
                                         bool& unbeatable);

  // A table of the first row each five-card hand of a pack meets, built from this manager's own category codes:
  // for callers that classify hands by the million. Row i of the table is row i of paytableValues.
  HandCategoryTable CreateCategoryTable(const std::vector<PaytableValue>& paytableValues, std::span<const int> wilds,
                                        bool withJoker);

  // The display name of a category; the paytable (the active one when none is given) decides the joker-game
  // wording of the wild royal flushes.
  static std::string_view GetHandName(HandResultType category, const Paytable* paytable = nullptr);
  // Whether the paytable's standard family is a Joker Poker game; without a paytable the active one is asked, and
  // without an active one the answer is false.
  static bool IsJokerFamily(const Paytable* paytable = nullptr);
  // The pays of one to five credits for the category (Paytable::GetValsForResult); without a paytable it logs
  // "Null PT" and gives an empty list.
  static std::vector<int> GetVals(HandResultType category, Paytable* paytable);

  // The round engine's readers (see the top of this file).
  static void SetWinOnDealSource(std::function<bool()> source);
  static void SetBonusBetActiveSource(std::function<bool(int handIndex)> source);
  static void SetActivePaytableSource(std::function<const Paytable*()> source);
  static bool GetWinOnDeal();
  static bool IsBonusBetActive(int handIndex);
  static const Paytable* ActivePaytable();

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  // Walks the table and answers H: the callback, the side-check report, and (unless told not to) the beatable
  // report; a game whose hand is read several ways sends that one itself, once, for the reading it is paid on.
  void AnswerFromTable(const std::vector<EvaluationTableEntry>& table, const EvaluationHand& H,
                       bool tellsBeatable = true);

 private:
  void Listen(bool add);
};

}  // namespace Poker
