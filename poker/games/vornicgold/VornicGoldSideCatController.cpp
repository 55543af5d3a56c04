// Sections: instance and listeners - choosing the data set - set-up for a paytable - lighting - ladder look-ups -
// pays and the used list - snapshot and restore.
#include "poker/games/vornicgold/VornicGoldSideCatController.h"

#include <algorithm>

#include "engine/core/InstanceSlot.h"
#include "engine/core/Log.h"
#include "poker/core/bets/BettingSystem.h"
#include "poker/core/paytables/Paytable.h"
#include "poker/core/round/BusWiring.h"
#include "poker/core/round/GameStateManagerBehaviour.h"

namespace Poker::VornicGold {

namespace {
using M = Common::Core::MessengerMessageType;
using Manager = GameStateManagerBehaviour;
using Data = VornicGoldSideCatData;

// The pointer reaches into `data` and is good only while that set lives unchanged; null means the
// category has no ladder. For a category listed as {1, 2} and then {3, 4} this gives {1, 2}, which
// the top rung and a raised rung's multiplier are read from.
const Data::Progression* FirstLadder(const Data::HandDataSet& data, HandResultType category) {
  const auto found = std::ranges::find(data.progressions, category, &Data::Progression::eval);
  return found != data.progressions.end() ? &*found : nullptr;
}
// Searches from the back, so in a set listing {1, 2} and then {3, 4} for one category it gives {3,
// 4}. GetStartingMultiplier is its caller; with a category listed once both searches meet the same
// entry.
const Data::Progression* LastLadder(const Data::HandDataSet& data, HandResultType category) {
  const auto found = std::ranges::find(data.progressions.rbegin(), data.progressions.rend(), category,
                                       &Data::Progression::eval);
  return found != data.progressions.rend() ? &*found : nullptr;
}
// The ladder's value at a rung; a rung outside it is broken data, logged, and earns 1.
int32_t ValueAt(const Data::Progression& ladder, int32_t rung) {
  // The negative test has to come before the cast to size_t below, where -1 would turn into a huge
  // index.
  if (rung < 0 || rung >= static_cast<int32_t>(ladder.progressions.size())) {
    Engine::Log::Error("VornicGoldSideCatController: rung ", rung, " lies outside the ladder of ", ToString(ladder.eval));
    return 1;
  }
  return ladder.progressions[static_cast<size_t>(rung)];
}
}  // namespace

// ---- instance and listeners ------------------------------------------------------------------------------------

VornicGoldSideCatController* VornicGoldSideCatController::Instance() {
  return Engine::InstanceSlot<VornicGoldSideCatController>::Get();
}

// The slot is filled in Awake and released in OnDestroy, so Instance() can give null outside that
// span; callers check for it.
void VornicGoldSideCatController::Awake() { Engine::InstanceSlot<VornicGoldSideCatController>::Set(this); }
void VornicGoldSideCatController::OnDestroy() { Engine::InstanceSlot<VornicGoldSideCatController>::Release(this); }

void VornicGoldSideCatController::OnEnable() {
  SideCatController::OnEnable();
  Listen(true);
}

void VornicGoldSideCatController::OnDisable() {
  SideCatController::OnDisable();
  Listen(false);
}

// One function both adds and removes the listener, so OnEnable and OnDisable cannot come to name
// different messages.
void VornicGoldSideCatController::Listen(bool add) {
  Wire<M::OnPaytableSet>(add, {this, [this](Paytable* const& p) { OnPaytableChange(p); }});
}

// ---- choosing the data set -------------------------------------------------------------------------------------

VornicGoldSideCatController::HandDataSet VornicGoldSideCatController::GetActiveBonusDataSet(Paytable* paytable) {
  // Null stands for the active paytable. If there is none either, the result is an empty set
  // without a log entry, and look-ups in it find no ladder.
  if (paytable == nullptr) paytable = Manager::GetActivePaytable();
  if (paytable == nullptr) return {};
  const Data* data = paytable->gameObject()->GetComponent<Data>();
  Manager* manager = Manager::GetInstance();
  // 10 hands give index 2, 5 give 1, and 3 give 0. Without a manager the count is taken as 0,
  // which also selects set 0.
  const int index = GetHandAmountIndex(manager != nullptr ? manager->GetHandsToDrawTo() : 0);
  // The null test comes first because the size is read through `data`. A paytable with two sets
  // fails here at 10 hands, since index 2 needs three.
  if (data == nullptr || index >= static_cast<int>(data->handDataSets.size())) {
    Engine::Log::Error("VornicGoldSideCatController: no ladder data set ", index, " on paytable ",
                       ToString(paytable->family));
    return {};
  }
  // The caller gets its own copy, so a set kept as a member does not depend on the paytable object
  // staying alive.
  return data->handDataSets[static_cast<size_t>(index)];
}

// ---- set-up for a paytable -------------------------------------------------------------------------------------

void VornicGoldSideCatController::OnPaytableChange(Paytable*) {
  // The settings must be stored first: SetSideCatItemsStyle reads the member, not a parameter. The
  // message's paytable is not used; null makes the look-up take the active one.
  gameMultiplierSettings = GetActiveBonusDataSet(nullptr);
  SetSideCatBackgrounds(gameMultiplierSettings);
  SetSideCatItemsStyle(ActiveConfig);
  SetInitialBonusData(gameMultiplierSettings);
  // The coin positions follow in a routine, so code running later in this same frame must not
  // count on them being up to date.
  StartRoutine(WaitAndSetupBonusSidecats());
}

void VornicGoldSideCatController::SetSideCatBackgrounds(const HandDataSet& data) {
  for (VornicGoldSideCat* row : GetSideCatList()) {
    // Each container is hidden first and shown again only for a row with a ladder. Without this, a
    // row that had a ladder in the previous set would keep showing it.
    row->SetMultContainerActive(false);
    if (FirstLadder(data, row->Eval) != nullptr) row->SetMultContainerActive(true);
  }
}

void VornicGoldSideCatController::SetSideCatItemsStyle(const GameTypeConfiguration& config) {
  const std::vector<HandResultType> right = GetActiveRightSideCats(config);
  for (VornicGoldSideCat* row : GetSideCatList()) {
    // The owner of a joint ladder is found by the category in its record, and the joined category
    // is then stored on that owner row. GetMultiplierFromEval and SetMultiplierUsed later match
    // results against it.
    const auto joint = std::ranges::find(gameMultiplierSettings.jointPaycats, row->sideCatData.eval,
                                         &Data::JointPaycat::eval);
    // An entry with an empty joint list is skipped, because front() on an empty vector is
    // undefined.
    if (joint != gameMultiplierSettings.jointPaycats.end() && !joint->jointEvals.empty()) {
      row->SetJointPaycat(true, joint->jointEvals.front());
      row->SetMultiplierBackgroundJoint(true);
    }
    if (std::ranges::find(right, row->Eval) != right.end()) row->SetMultiplierBackgroundSide(true);
  }
}

void VornicGoldSideCatController::SetInitialBonusData(const HandDataSet& data) {
  for (VornicGoldSideCat* row : GetSideCatList()) {
    const int32_t rung = GetStartingMultiplierIndex(data, row->Eval);
    // The rung goes into the record before SetSideCatData is called, because IsMultiplierMaxed
    // reads it from there. With the ladder {1, 2, 3, 5} and starting rung 1, the row gets top rung
    // 3 and multiplier 2, unlit and not maxed.
    row->SetSideCatMultiplierIndex(rung);
    row->SetSideCatMaxMultiplierIndex(GetMaximumMultiplierIndex(data, row->Eval));
    row->SetSideCatData(GetStartingMultiplier(data, row->Eval, rung), false, IsMultiplierMaxed(data, *row));
    row->SetMultiplierElementsActive();
  }
}

Engine::Routine VornicGoldSideCatController::WaitAndSetupBonusSidecats() {
  // The rows are laid out by the end of the frame; only then do their coins stand where the player sees them.
  co_await Engine::EndOfFrame();
  SetSideCatAnimPositions();
}

void VornicGoldSideCatController::SetSideCatAnimPositions() {
  for (VornicGoldSideCat* row : GetSideCatList()) {
    // A row without a coin image keeps the position it had.
    if (Engine::Image* coin = row->multiplierCoin.Get()) row->SetSideCatAnimPosition(coin->gameObject()->position());
  }
}

// ---- lighting --------------------------------------------------------------------------------------------------

void VornicGoldSideCatController::OnBetChanged(bool ignored) {
  // The base class handles the change first; the lighting below touches only `active`, so rung and
  // multiplier survive any number of bet changes.
  SideCatController::OnBetChanged(ignored);
  BettingSystem* bets = BettingSystem::GetInstance();
  int bet = bets != nullptr ? bets->GetCurrentBetIncludingBonus(0) : 0;
  // A bet of 0 is compared as 1, so it counts as full only where the maximum itself is 1.
  if (bet == 0) bet = 1;
  // Without a betting system no ladder is lit. Rows without a ladder get the flag too, but their
  // multiplier of 1 leaves their pay unchanged.
  const bool full = bets != nullptr && bet == bets->GetMaximumBetPerHand(true);
  for (VornicGoldSideCat* row : GetSideCatList()) {
    row->sideCatData.active = full;
    row->SetMultiplierElementsActive();
  }
}

// ---- ladder look-ups -------------------------------------------------------------------------------------------

int32_t VornicGoldSideCatController::GetStartingMultiplierIndex(const HandDataSet& data, HandResultType category) {
  const auto found = std::ranges::find(data.startingIndices, category, &Data::StartingIndex::eval);
  // The index is handed on unchecked; ValueAt tests it against the ladder when the multiplier is
  // read.
  return found != data.startingIndices.end() ? found->index : 0;
}

int32_t VornicGoldSideCatController::GetMaximumMultiplierIndex(const HandDataSet& data, HandResultType category) {
  const Data::Progression* ladder = FirstLadder(data, category);
  // Four multipliers give a top rung of 3. The empty test keeps an empty ladder at 0, where size -
  // 1 would give -1.
  return ladder != nullptr && !ladder->progressions.empty() ? static_cast<int32_t>(ladder->progressions.size()) - 1 : 0;
}

int32_t VornicGoldSideCatController::GetStartingMultiplier(const HandDataSet& data, HandResultType category,
                                                          int32_t rung) {
  // The rung is a parameter because two callers need different ones: set-up passes the starting
  // rung, ResetSideCatData passes 0.
  const Data::Progression* ladder = LastLadder(data, category);
  return ladder != nullptr ? ValueAt(*ladder, rung) : 1;
}

int32_t VornicGoldSideCatController::GetMultiplierFromCurrentIndex(const VornicGoldSideCat& sideCat,
                                                                  const HandDataSet& data) {
  // Rung and category both come from the row's record, so a caller that moves the rung must store
  // it before asking.
  const Data::Progression* ladder = FirstLadder(data, sideCat.sideCatData.eval);
  return ladder != nullptr ? ValueAt(*ladder, sideCat.sideCatData.currentProgressionIndex) : 1;
}

bool VornicGoldSideCatController::IsMultiplierMaxed(const HandDataSet& data, const VornicGoldSideCat& sideCat) {
  const Data::Progression* ladder = FirstLadder(data, sideCat.sideCatData.eval);
  if (ladder == nullptr) return false;
  // On a ladder of four, rung 3 is maxed and rung 2 is not; a ladder with a single multiplier is
  // maxed at rung 0. A category without a ladder is never maxed.
  return sideCat.sideCatData.currentProgressionIndex >= static_cast<int32_t>(ladder->progressions.size()) - 1;
}

std::vector<HandResultType> VornicGoldSideCatController::GetActiveRightSideCats(const GameTypeConfiguration& config) {
  std::vector<HandResultType> right;
  for (const SideCatInfo& info : config.rightSideCatConfig) right.push_back(info.eval);
  return right;
}

// ---- pays and the used list ------------------------------------------------------------------------------------

std::vector<VornicGoldSideCat*> VornicGoldSideCatController::GetSideCatList() const {
  std::vector<VornicGoldSideCat*> rows;
  for (const Engine::Ref<SideCat>& ref : sideCats) {
    // Empty references and rows of another type fail the cast and are left out. The pointers own
    // nothing and the list is built anew on each call, so don't keep it across a rebuild of the
    // rows.
    if (auto* row = dynamic_cast<VornicGoldSideCat*>(ref.Get())) rows.push_back(row);
  }
  return rows;
}

VornicGoldSideCat* VornicGoldSideCatController::FindByEval(HandResultType category) const {
  for (VornicGoldSideCat* row : GetSideCatList()) {
    if (row->sideCatData.eval == category) return row;
  }
  return nullptr;
}

int32_t VornicGoldSideCatController::GetMultiplierFromEval(HandResultType result) const {
  // The joint owners are searched first, so a joined category is paid from its owner's ladder even
  // if it has a row of its own. With the owner lit at 3 the result earns 3, and unlit it earns 1.
  // An empty jointPaycat equals no result.
  const std::vector<VornicGoldSideCat*> rows = GetSideCatList();
  for (const VornicGoldSideCat* row : rows) {
    if (row->sideCatData.jointPaycat == result) return row->sideCatData.active ? row->sideCatData.mult : 1;
  }
  for (const VornicGoldSideCat* row : rows) {
    if (row->Eval == result) return row->sideCatData.active ? row->sideCatData.mult : 1;
  }
  return 1;
}

void VornicGoldSideCatController::SetMultiplierUsed(HandResultType result) {
  HandResultType used = result;
  for (const VornicGoldSideCat* row : GetSideCatList()) {
    // A joined category is replaced by its owner, since the owner's ladder is the one to reset.
    // Two hands ending on the owner and on its joined category therefore leave one entry.
    if (row->sideCatData.jointPaycat == used) used = row->sideCatData.eval;
  }
  if (std::ranges::find(usedMultipliers, used) == usedMultipliers.end()) usedMultipliers.push_back(used);
}

void VornicGoldSideCatController::ResetUsedSideCatsData() {
  const std::vector<VornicGoldSideCat*> rows = GetSideCatList();
  for (HandResultType used : usedMultipliers) {
    const auto row = std::ranges::find(rows, used, [](const VornicGoldSideCat* r) { return r->Eval; });
    // A used category that no row shows now is skipped, and its entry still goes with the clear
    // below.
    if (row != rows.end()) ResetSideCatData(**row);
  }
  usedMultipliers.clear();
}

void VornicGoldSideCatController::ResetSideCatData(VornicGoldSideCat& sideCat) {
  // Only the record changes here, so the row shows its old number until it is redrawn, for example
  // by UpdateAllSideCatGraphics.
  sideCat.SetSideCatMultiplierIndex(0);
  const int32_t mult = GetStartingMultiplier(gameMultiplierSettings, sideCat.Eval, 0);
  // Whether the ladder stays lit depends on its first multiplier: {1, 2, 3} drops to 1 and goes
  // dark, {2, 4, 8} drops to 2 and stays lit.
  sideCat.SetSideCatData(mult, mult > 1, false);
}

void VornicGoldSideCatController::UpdateAllSideCatGraphics() {
  for (VornicGoldSideCat* row : GetSideCatList()) row->SetMultiplierElementsActive();
}

// ---- snapshot and restore --------------------------------------------------------------------------------------

VornicGoldSideCatController::Snapshot VornicGoldSideCatController::GetCurrentMultipliers() const {
  Snapshot snapshot;
  for (const VornicGoldSideCat* row : GetSideCatList()) {
    // The lit flag is not part of the pair, so a restore cannot bring it back. If two rows share a
    // category, the later row's pair is kept.
    snapshot.insert_or_assign(row->Eval, std::pair{row->sideCatData.mult, row->sideCatData.currentProgressionIndex});
  }
  return snapshot;
}

void VornicGoldSideCatController::OnSavedMultipliersLoaded(const Snapshot& saved) {
  const std::vector<VornicGoldSideCat*> rows = GetSideCatList();
  for (const auto& [category, pair] : saved) {
    const auto found = std::ranges::find(rows, category, [](const VornicGoldSideCat* r) { return r->Eval; });
    // A stored category without a row now is passed over silently.
    if (found == rows.end()) continue;
    VornicGoldSideCat& row = **found;
    const auto [mult, rung] = pair;
    // A stored pair the ladder cannot show (an edited store, or a ladder changed since) would draw past the
    // ladder or without a number: the row keeps its starting rung.
    const bool inLadder = rung >= 0 && rung <= row.sideCatData.maximumProgressionIndex;
    // A multiplier of 5 needs entry 4 in both sprite lists, because the row may be drawn lit or
    // unlit. A multiplier of 1 shows no number and needs no sprite, while 0 and negative values
    // are refused.
    const bool drawable = mult == 1 || (mult >= 2 && static_cast<size_t>(mult - 1) < row.multiplierNumbersActive.size() &&
                                        static_cast<size_t>(mult - 1) < row.multiplierNumbersInactive.size());
    if (!inLadder || !drawable) {
      Engine::Log::Warning("VornicGoldSideCatController: stored ladder ", mult, ".", rung, " of ", ToString(category),
                           " ignored");
      continue;
    }
    // The rung is stored first because IsMultiplierMaxed on the next line reads it. The ladder
    // comes back unlit, and OnBetChanged is what lights it at the full bet.
    row.SetSideCatMultiplierIndex(rung);
    row.SetSideCatData(mult, false, IsMultiplierMaxed(gameMultiplierSettings, row));
  }
  // The loop changes records only, so one redraw at the end covers them all.
  UpdateAllSideCatGraphics();
}

}  // namespace Poker::VornicGold
