/*
 * Turns the round's messages into the win list. Each final result passes through
 * EvaluationReceived, where ResultIndex tells hand 0 from the others, and CreateWinIndicator then
 * opens a line for a new category or counts the hand on the open one. WinIndicators and Spots run
 * in parallel, entry k of one belonging to entry k of the other, so EvaluationsBegin empties them
 * together with the dictionary. Update turns the right column's pages.
 */
#include "poker/games/morvane/Morvane_WinIndicatorController.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <type_traits>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"
#include "poker/core/bets/BettingSystem.h"
#include "poker/core/round/BusWiring.h"
#include "poker/core/dealing/DealingSystem.h"
#include "poker/core/round/GameStateManagerBehaviour.h"
#include "poker/core/paytables/Paytable.h"

namespace Games::Poker::Morvane {

namespace {
using M = Common::Core::MessengerMessageType;
using P = Common::Core::PublicMessengerMessageType;
using R = ::Poker::HandResultType;

// The slot of each category that has one of its own; every other category (and any value past Nothing) is slot 0.
struct SlotOf {
  R result;
  int slot;
};
// Categories may share a slot: FourW and FourOfAKind_AceKicker both give 3, and so use the same
// indicator of the scene.
constexpr SlotOf kSlotTable[] = {
    {R::RoyalFlush, 2},         {R::RoyalFlush_NoWild, 1},    {R::FourTwoPlusAce, 7},      {R::FourW, 3},
    {R::RoyalFlush_Wild, 2},    {R::FiveOfAKind_Aces, 5},     {R::FiveOfAKind_3Thru5, 6},  {R::FiveOfAKind_6ThruK, 4},
    {R::FiveK_1Deuce, 0},       {R::FiveK, 4},                {R::StraightFlush, 8},       {R::FourOfAKind_AceKicker, 3},
    {R::FourOfAKind_234Kicker, 1}, {R::FourOfAKind_Aces, 5},  {R::FourOfAKind_234, 4},     {R::FourOfAKind_5ThruK, 9},
    {R::FourOfAKind, 9},        {R::FullHouse, 10},           {R::Flush, 11},              {R::Straight, 12},
    {R::ThreeOfAKind, 13},      {R::TwoPair, 14},             {R::JacksOrBetter, 15},
};
}  // namespace

int Morvane_WinIndicatorController::GetIndicatorIndex(R result) {
  if (static_cast<int>(result) > static_cast<int>(R::Nothing)) return 0;
  for (const SlotOf& entry : kSlotTable) {
    if (entry.result == result) return entry.slot;
  }
  // Nothing has no entry in the table, so it ends here with slot 0 as well.
  return 0;
}

void Morvane_WinIndicatorController::Listen(bool add) {
  ::Poker::WirePublic<P::EvaluationsBegin>(add, {this, [this](const bool& b) { EvaluationsBegin(b); }});
  ::Poker::WirePublic<P::FinalEvaluationReceived>(add, {this, [this](const R& r) { EvaluationReceived(r); }});
  ::Poker::WirePublic<P::DealEvaluationReceived>(add, {this, [this](const R& r) { DealEvaluationReceived(r); }});
  ::Poker::WirePublic<P::HideWinIndicators>(add, {this, [this](const int& hand) { HideIndicator(hand); }});
  ::Poker::WirePublic<P::HideAllWinIndicators>(add, {this, [this](const bool& b) { HideAllIndicators(b); }});
  ::Poker::Wire<M::OnPaytableSet>(add, {this, [this](::Poker::Paytable* const& p) { OnPaytableSet(p); }});
}

// A slot outside the scene's list gives nullptr, so callers must test the result before using it.
Morvane_DoubleWinIndicator* Morvane_WinIndicatorController::GetDoubleWinIndicator(int slot) const {
  return slot >= 0 && slot < static_cast<int>(DoubleWinIndicators.size()) ? DoubleWinIndicators[static_cast<size_t>(slot)].Get()
                                                                          : nullptr;
}

Morvane_SingleWinIndicator* Morvane_WinIndicatorController::GetSingleWinIndicator(int slot) const {
  return slot >= 0 && slot < static_cast<int>(SingleWinIndicators.size()) ? SingleWinIndicators[static_cast<size_t>(slot)].Get()
                                                                          : nullptr;
}

namespace {
// A reference is its object's id and nothing else, so a list of references is compared with remembered ids as
// bytes: the list asks two hundred times a round whether it is unchanged, and id by id that was a good part of it.
template <class T>
bool SameIds(const std::vector<Engine::Ref<T>>& refs, const Engine::ObjectId* ids) {
  // Comparing bytes is valid only if a reference is exactly as large as its id and the id has no
  // padding, whose bytes could differ between equal ids. A change to either type stops the build
  // here.
  static_assert(sizeof(Engine::Ref<T>) == sizeof(Engine::ObjectId) && std::is_standard_layout_v<Engine::Ref<T>>);
  static_assert(std::has_unique_object_representations_v<Engine::ObjectId>);
  // An empty vector may have a null data pointer, which memcmp must not be given. The caller must
  // make sure that ids holds at least refs.size() entries.
  return refs.empty() || std::memcmp(refs.data(), ids, refs.size() * sizeof(Engine::ObjectId)) == 0;
}
}  // namespace

bool Morvane_WinIndicatorController::UnchangedSinceHidden() const {
  // An empty memory means that no hide has been recorded yet, so the indicators have to be gone
  // through.
  if (hiddenIndicators_.empty() || WinListShows() != hiddenAtShows_) return false;
  // The total is checked before the ids, since SameIds reads as many remembered ids as there are
  // references. With 16 singles and 16 doubles, 32 ids are expected, the doubles starting at entry
  // 16.
  if (hiddenIndicators_.size() != SingleWinIndicators.size() + DoubleWinIndicators.size()) return false;
  return SameIds(SingleWinIndicators, hiddenIndicators_.data()) &&
         SameIds(DoubleWinIndicators, hiddenIndicators_.data() + SingleWinIndicators.size());
}

void Morvane_WinIndicatorController::HideAllIndicators(bool) {
  if (!UnchangedSinceHidden()) {
    hiddenIndicators_.clear();
    for (const auto& single : SingleWinIndicators) {
      if (single) single->Hide();
      // The id is stored for an unset reference too; otherwise the remembered count would never
      // match the lists and every call would hide them all again.
      hiddenIndicators_.push_back(single.id());
    }
    for (const auto& line : DoubleWinIndicators) {
      if (line) line->Hide();
      hiddenIndicators_.push_back(line.id());
    }
    hiddenAtShows_ = WinListShows();
  }
  // Runs even when the hiding was skipped, because the round's counters and places must be cleared
  // either way.
  EvaluationsBegin(true);
}

void Morvane_WinIndicatorController::HideIndicator(int hand) {
  if (hand == 0 && SelectedSingleIndicator) SelectedSingleIndicator->Hide();
}

// PageIndex and FlipPageTime are left as they are, so a new round can begin on a later page;
// LineOpened moves the page when a new one starts.
void Morvane_WinIndicatorController::EvaluationsBegin(bool) {
  IndicatorsDisplayed = 0;
  ResultIndex = 0;
  WinIndicatorDictionary.clear();
  WinIndicators.clear();
  Spots.clear();
  for (const auto& ref : DoubleWinIndicators) {
    if (Morvane_DoubleWinIndicator* line = ref.Get()) line->ZeroInstances();  // one registry look-up, not two
  }
}

int Morvane_WinIndicatorController::OneHandPay(R result) const {
  // A list that missed the paytable's announcement reads the active one rather than failing.
  ::Poker::Paytable* table = paytable != nullptr ? paytable : ::Poker::GameStateManagerBehaviour::GetActivePaytable();
  ::Poker::BettingSystem* bets = ::Poker::BettingSystem::GetInstance();
  // With no table or no betting system the pay is 0, and the result is still shown with that
  // amount.
  if (table == nullptr || bets == nullptr) return 0;
  return table->CalculateWinnings(result, bets->GetCurrentBet(0), ::Poker::Paytable::PaytableType::Standard, true);
}

// The dealt hand touches the single indicator alone: it opens no line and leaves ResultIndex at
// its value, so the first final result still counts as hand 0.
void Morvane_WinIndicatorController::DealEvaluationReceived(R result) {
  if (result != R::Nothing) ShowHandZeroWinIndicator(result, OneHandPay(result));
}

bool Morvane_WinIndicatorController::TakeResultIndex(R result) {
  const ::Poker::DealingSystem* dealer = ::Poker::DealingSystem::GetInstance();
  const int hands = dealer != nullptr ? dealer->HandCount() : 0;
  // Checks the index without advancing it; EvaluationReceived does that. With 100 hands, indexes 0
  // to 99 pass and 100 is refused; without a dealing system the count is 0 and every result is
  // refused.
  if (ResultIndex >= hands) {
    Engine::Log::Warning("Result Index too large", ResultIndex, " ", ::Poker::ToString(result));
    return false;
  }
  return true;
}

void Morvane_WinIndicatorController::EvaluationReceived(R result) {
  if (!TakeResultIndex(result)) return;
  result = CheatResults(result);
  if (result != R::Nothing) {
    const int amount = OneHandPay(result);
    if (ResultIndex == 0) ShowHandZeroWinIndicator(result, amount);
    CreateWinIndicator(result, amount);
  }
  // A losing hand advances the index too. If hand 0 gives Nothing and hand 1 a Flush, the Flush
  // arrives at index 1, so it opens a line but leaves the single indicator alone.
  ++ResultIndex;
}

void Morvane_WinIndicatorController::ShowHandZeroWinIndicator(R result, int amount) {
  const int slot = MapResultToIndex(result);
  Engine::Log::Info("Single:", slot);
  // Remembered so that HideIndicator(0) can take down this indicator without knowing the category.
  SelectedSingleIndicator = GetSingleWinIndicator(slot);
  if (SelectedSingleIndicator) SelectedSingleIndicator->Show(result, amount);
}

void Morvane_WinIndicatorController::Place(Morvane_DoubleWinIndicator& line, float x, float y) {
  if (Engine::RectTransform* rect = line.gameObject()->GetComponent<Engine::RectTransform>()) {
    rect->SetAnchoredPosition({x, y});
  }
}

void Morvane_WinIndicatorController::CreateWinIndicator(R result, int winnings) {
  // The look-up inserts an empty entry for a new category. It is filled once the line is open, or
  // erased below if the slot has no line, so the reference must not be used after the erase.
  Engine::Ref<Morvane_DoubleWinIndicator>& open = WinIndicatorDictionary[result];
  if (!open) {
    Morvane_DoubleWinIndicator* line = GetDoubleWinIndicator(MapResultToIndex(result));
    if (line == nullptr) {
      WinIndicatorDictionary.erase(result);
      Engine::Log::Error("Morvane_WinIndicatorController: no line for slot ", MapResultToIndex(result));
      return;
    }
    const int n = IndicatorsDisplayed;
    // The order matters: Show writes the name that FitLine measures, FitLine settles the height
    // that PlaceLine reads, and PlaceLine trims Spots to the lines opened before this one, so the
    // line joins WinIndicators only afterwards.
    line->Show(result, winnings);
    FitLine(*line);
    PlaceLine(*line, n);
    open = line;
    WinIndicators.emplace_back(line);
    ++IndicatorsDisplayed;
    LineOpened();
  }
  open->AddInstance(false);
  InstanceAdded();
}

namespace {
// The break of a name on two lines: at the space that leaves the wider of its two halves narrowest.
std::string Balanced(Engine::Text& name, const std::string& one) {
  // The label serves as a scratch pad for measuring, so the caller has to write the returned text
  // into it. A name without a space comes back unbroken.
  std::string best = one;
  float widest = 0;
  for (size_t at = one.find(' '); at != std::string::npos; at = one.find(' ', at + 1)) {
    name.text = one.substr(0, at);
    const float left = name.preferredWidth();
    name.text = one.substr(at + 1);
    const float wider = std::max(left, name.preferredWidth());
    // While best still equals the whole name, no break has been taken yet. If all characters were
    // equally wide, "Royal Flush No Deuces" would give 15, 11 and 14 for its three spaces, and the
    // break would fall after "Flush".
    if (best == one || wider < widest) {
      best = one.substr(0, at) + "\n" + one.substr(at + 1);
      widest = wider;
    }
  }
  return best;
}
}  // namespace

void Morvane_WinIndicatorController::FitLine(Morvane_DoubleWinIndicator& line) {
  line.SetInstancesLabelX(kCountX);
  line.SetResultLabelX(kNameX);
  line.SetWinLabelX(kNameX);
  FitName(line);
}

void Morvane_WinIndicatorController::FitName(Morvane_DoubleWinIndicator& line) {
  float grow = 0;
  if (Engine::Text* name = line.ResultLabel.Get()) {
    std::string one = name->text;
    // Any break already in the text is removed first, so the width measured is that of the whole
    // name on one line.
    std::replace(one.begin(), one.end(), '\n', ' ');
    name->text = one;
    name->lineSpacing = 1;
    if (name->preferredWidth() > kNameWidth) {
      name->text = Balanced(*name, one);
      name->lineSpacing = kTwoLineSpacing;
      // A second line makes the name's field 16 + 13 = 29 high and the plate 31 + 13 = 44.
      grow = kSecondLine;
    }
    name->rectTransform()->sizeDelta = {kNameWidth, kNameHeight + grow};
  }
  if (Engine::Text* win = line.WinLabel.Get()) {
    Engine::RectTransform& pay = *win->rectTransform();
    // Half the growth lies below the plate's centre, so the pay moves from -8 to -14.5 on a tall
    // line.
    pay.SetAnchoredPosition({pay.anchoredPosition().x, kWinY - grow / 2});
  }
  line.SetScale(kLineWidth, kLineHeight + grow);
}

const Morvane_WinIndicatorController::LineSpot& Morvane_WinIndicatorController::NextSpot(float height, int firstPage) {
  // The places of this round's earlier lines (a line not opened, for want of its slot, left none).
  Spots.resize(std::min(Spots.size(), WinIndicators.size()));
  LineSpot spot{firstPage, 0, height};
  if (!Spots.empty()) {
    const LineSpot& last = Spots.back();
    int inColumn = 0;
    for (const LineSpot& other : Spots) inColumn += other.page == last.page ? 1 : 0;
    // With the default room of 114, three lines of 31 have tops 0, 35 and 70 and end at 101. Lines
    // of 44 have tops 0 and 48, and a third would end at 140, so it opens the next page.
    const float top = last.top + last.height + kLineGap;
    // A hair's slack: a column filled exactly to its room still holds its last line.
    if (inColumn < kLinesPerColumn && top + height <= columnRoom + 0.01f) {
      spot = {last.page, top, height};
    } else {
      spot = {last.page + 1, 0, height};
    }
  }
  Spots.push_back(spot);
  // The reference points into Spots and holds only until that list next changes.
  return Spots.back();
}

void Morvane_WinIndicatorController::PlaceLine(Morvane_DoubleWinIndicator& line, int) {
  const float height = Engine::RectTransform::On(*line.gameObject()).sizeDelta.y;
  const LineSpot& spot = NextSpot(height, 0);
  // The first line, 31 high, gets its centre at -69.5 - 15.5 = -85 with the default column top.
  Place(line, spot.page == 0 ? leftX : rightX, CentreY(spot));
}

void Morvane_WinIndicatorController::LineOpened() {
  // A line that starts a right-column page after the first shows its page at once, so a page left turned by the
  // last round does not hide the new line.
  const size_t n = Spots.size();
  if (n >= 2 && n == WinIndicators.size() && Spots[n - 1].page >= 2 && Spots[n - 2].page < Spots[n - 1].page) {
    PageIndex = Spots[n - 1].page;
  }
}

void Morvane_WinIndicatorController::InstanceAdded() {
  // A line opened or counted while another page is up has to be hidden again, so the page is
  // applied anew after each hand.
  if (Pages() >= 2) SetPage(PageIndex);
}

void Morvane_WinIndicatorController::SetPage(int page) {
  for (size_t k = 0; k < WinIndicators.size() && k < Spots.size(); ++k) {
    Morvane_DoubleWinIndicator* line = WinIndicators[k].Get();
    if (line == nullptr || Spots[k].page == 0) continue;  // the left column stands on every page
    if (Spots[k].page == page) {
      line->Show(R::Nothing, 0);
    } else {
      line->Hide();
    }
  }
}

void Morvane_WinIndicatorController::Update() {
  if (Pages() < 2) return;
  FlipPageTime += Engine::Time::deltaTime();
  // The time gathers only while there are two right pages or more, and the excess over
  // kPageSeconds is dropped at a turn.
  if (FlipPageTime <= kPageSeconds) return;
  FlipPageTime = 0;
  // With three pages the order is 1, 2, 3, 1; page 0 is left out because the left column stays in
  // view.
  PageIndex = PageIndex >= Pages() ? 1 : PageIndex + 1;
  SetPage(PageIndex);
}

}  // namespace Games::Poker::Morvane
