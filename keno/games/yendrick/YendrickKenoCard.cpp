/*
 * Runs one card of the game: its marks, its quick pick, its hits and payout during a draw, and the
 * storing of its marks. A change of marks updates Picks, then the buttons and the pay column, and
 * the card manager passes the new count on. Drawn balls raise Draws, from which the payout and the
 * card's overview row follow. Start loads the stored marks and OnDestroy writes them back, both
 * under a key built from the manager's prefix and the object's name.
 */
#include "keno/games/yendrick/YendrickKenoCard.h"

#include <algorithm>
#include <array>
#include <charconv>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/io/Json.h"
#include "engine/io/Prefs.h"
#include "engine/ui/CanvasGroup.h"
#include "keno/core/KenoGame.h"
#include "keno/core/KenoGameStateManager.h"
#include "keno/display/KenoDrawAnimation.h"
#include "keno/games/yendrick/YendrickKenoBettingSystem.h"
#include "keno/games/yendrick/YendrickKenoCardManager.h"
#include "keno/games/yendrick/YendrickKenoCardValue.h"
#include "keno/games/yendrick/YendrickKenoPaytableBoard.h"
#include "keno/games/yendrick/YendrickKenoPaytableBoardManager.h"
#include "keno/games/yendrick/YendrickKenoPlayBar.h"

// Index: showing; marking; quick pick; the draw and the payout; the stored marks; lifecycle.

namespace Keno::Yendrick {

namespace {

// The keno game's values, or a new keno game's when the scene has none.
int MinimumPicks() {
  const KenoGame* game = KenoGame::Instance();
  return game != nullptr ? game->minimumPicks : 2;
}

int MaximumPicks() {
  const KenoGame* game = KenoGame::Instance();
  return game != nullptr ? game->maximumPicks : 10;
}

int DefaultQuickPicks() {
  const KenoGame* game = KenoGame::Instance();
  return game != nullptr ? game->defaultNumQuickPicks : YendrickKenoCard::kEmptyQuickPicks;
}

float GameMultiplier() {
  const KenoGame* game = KenoGame::Instance();
  return game != nullptr ? game->Multiplier() : 1.0f;
}

int BetOf(int cardIndex) {
  const YendrickKenoBettingSystem* betting = YendrickKenoBettingSystem::GetInstance();
  return betting != nullptr ? betting->GetBetAtIndex(cardIndex) : 0;
}

void RefreshPayColumn() {
  if (YendrickKenoPaytableBoard* column = YendrickKenoPaytableBoard::GetInstance()) column->CallUpdateDisplay();
}

// The value index of a stored key: "0".."79" in plain decimal, nothing else.
std::optional<int> StoredIndex(const std::string& key) {
  int index = -1;
  const char* end = key.data() + key.size();
  const auto [at, error] = std::from_chars(key.data(), end, index);
  // from_chars stops at the first character that does not fit, so "5x" ends short and is refused.
  // "07" parses but fails on its leading zero, and "80" falls to the range test below.
  if (error != std::errc() || at != end || key.empty() || (key.size() > 1 && key[0] == '0')) return std::nullopt;
  if (index < 0 || index >= YendrickKenoCard::kNumbers) return std::nullopt;
  return index;
}

}  // namespace

// ---------------------------------------------------------------- showing

void YendrickKenoCard::ShowContent(bool display) {
  // Recorded before the search for Content, because Start reads it to decide whether the card must
  // still be hidden.
  shown_ = display;
  if (Engine::GameObject* content = gameObject()->Find("Content")) {
    if (auto* fade = content->GetComponent<Engine::CanvasGroup>()) {
      fade->alpha = display ? 1.0f : 0.0f;
      fade->blocksRaycasts = display;
    }
    // A hidden view also leaves the draw and the pointer's walks: its cells hold no listeners.
    content->SetActive(display);
  }
}

// With a minimum of 2, a bet of 3 and one mark gives true; without a bet the marks do not matter.
bool YendrickKenoCard::NeedsMarks() const { return BetOf(cardIndex) > 0 && Picks < MinimumPicks(); }

void YendrickKenoCard::Display(bool display) {
  ShowContent(display);
  if (display && NeedsMarks()) {
    if (YendrickKenoCardManager* manager = YendrickKenoCardManager::Instance()) manager->DisableAllButtonsExceptActive();
  }
}

// ---------------------------------------------------------------- marking

void YendrickKenoCard::OnPicked(bool picked) {
  // Picks is a running count, not a recount of the cells, so a change of mark must be reported
  // here exactly once. QuickPicks follows it, and the next quick pick marks as many numbers as the
  // player last had.
  Picks += picked ? 1 : -1;
  QuickPicks = Picks;
  YendrickKenoCardManager* manager = YendrickKenoCardManager::Instance();
  YendrickKenoPlayBar* playBar = YendrickKenoPlayBar::GetInstance();
  if (Picks < MinimumPicks()) {
    if (manager != nullptr) manager->DisableAllButtonsExceptActive();
    if (playBar != nullptr) {
      playBar->ShowPickButtons(true, Picks > 0);
      playBar->ShowStartButton(false);
    }
  } else if (manager != nullptr) {
    manager->EnableAllButtons(true);
  }
  const YendrickKenoBettingSystem* betting = YendrickKenoBettingSystem::GetInstance();
  // This call settles the start button for both branches above. It weighs all the bets, so a card
  // reaching its minimum does not open the round while another card with a bet is short of marks.
  if (playBar != nullptr) playBar->ShowStartButton(betting != nullptr && betting->CanStartRound());
  RefreshPayColumn();
  if (manager != nullptr) manager->OnValuePicked(Picks);
}

void YendrickKenoCard::ClearPicks() {
  for (const auto& value : cardValues) {
    if (value) value->ClearPick();
  }
  Picks = 0;
  // QuickPick clears the old marks through here with the flag up. The count of 0 is then held
  // back, and listeners hear just the final count. QuickPicks is left alone, so the size of the
  // last pick survives a clear.
  if (!isQuickPicking) {
    if (YendrickKenoCardManager* manager = YendrickKenoCardManager::Instance()) manager->OnValuePicked(0);
  }
  RefreshPayColumn();
}

std::vector<int> YendrickKenoCard::MarkedNumbers() const {
  std::vector<int> marked;
  for (const auto& value : cardValues) {
    if (value && value->Picked) marked.push_back(value->Value);
  }
  return marked;
}

// ---------------------------------------------------------------- quick pick

void YendrickKenoCard::QuickPick(std::function<void()> callback) {
  // A remembered count below the minimum gives way to the game's default: a card left with one
  // mark, where two are needed, gets the default number instead of one.
  if (QuickPicks < MinimumPicks()) QuickPicks = DefaultQuickPicks();
  // The upper limit is what lets the loop end, since it waits for that many different numbers and
  // only kNumbers exist.
  const int wanted = std::clamp(QuickPicks, 0, kNumbers);
  // One entry more than there are numbers, so a number is its own index and entry 0 stays unused.
  std::array<bool, kNumbers + 1> chosen{};
  for (int count = 0; count < wanted;) {
    const int number = Engine::Random::Range(1, kNumbers + 1);
    // A repeated number is drawn again without being counted: 5, 12, 5, 40 takes four draws to
    // give three marks.
    if (chosen[static_cast<size_t>(number)]) continue;
    chosen[static_cast<size_t>(number)] = true;
    ++count;
  }
  isQuickPicking = true;
  ClearPicks();
  for (const auto& value : cardValues) {
    if (value && value->Value >= 1 && value->Value <= kNumbers && chosen[static_cast<size_t>(value->Value)]) {
      value->PickSilent();
      // Counted from the cells actually marked, so a chosen number with no cell does not add to
      // Picks.
      ++Picks;
    }
  }
  if (YendrickKenoCardManager* manager = YendrickKenoCardManager::Instance()) manager->OnValuePicked(Picks);
  // Lowered before the callback, so a ClearPicks made from it reports its 0 as usual.
  isQuickPicking = false;
  if (callback) callback();
}

// ---------------------------------------------------------------- the draw and the payout

YendrickKenoCardValue* YendrickKenoCard::ValueOf(int number) const {
  // Number n is expected at index n - 1. A cell carrying another number gives null; there is no
  // search through the rest, unlike the overview board's lookup.
  if (number < 1 || number > static_cast<int>(cardValues.size())) return nullptr;
  YendrickKenoCardValue* value = cardValues[static_cast<size_t>(number - 1)].Get();
  return value != nullptr && value->Value == number ? value : nullptr;
}

void YendrickKenoCard::ValueDrawn(int number) {
  if (YendrickKenoCardValue* value = ValueOf(number)) {
    value->Draw();
    // Draws counts hits, not balls. It is raised before the row is refreshed, so GetPayout below
    // already includes this ball; a miss refreshes the row too.
    if (value->Picked) ++Draws;
  }
  if (YendrickKenoPaytableBoardManager* rows = YendrickKenoPaytableBoardManager::Instance()) {
    rows->RefreshField(cardIndex, BetOf(cardIndex), Picks, Draws, GetPayout());
  }
}

void YendrickKenoCard::ClearDrawn() {
  for (const auto& value : cardValues) {
    if (value) value->ClearDraw();
  }
  // Without hits the payout is 0 again; the marks and Picks stay for the next round.
  Draws = 0;
}

int YendrickKenoCard::GetPayout() const { return PayoutAt(GameMultiplier()); }

int YendrickKenoCard::PayoutAt(float multiplier) const {
  // A card without hits pays 0 without asking the paytable.
  if (Draws == 0) return 0;
  KenoGameStateManager* manager = KenoGameStateManager::Instance();
  if (manager == nullptr) return 0;
  return KenoGameStateManager::WinningsRule(manager->GetPaytable(), Picks, Draws, BetOf(cardIndex), multiplier);
}

// ---------------------------------------------------------------- the stored marks

std::string YendrickKenoCard::Label() const {
  const std::string& name = gameObject()->name();
  // The cut is at the first underscore: "Card_2" gives "2", "A_B_C" gives "B_C", and a name
  // without one is used whole. The label is part of the storage key, so renaming the object loses
  // sight of its stored marks.
  const size_t underscore = name.find('_');
  return underscore == std::string::npos ? name : name.substr(underscore + 1);
}

std::string YendrickKenoCard::StorageKey() const {
  const std::string prefix = YendrickKenoCardManager::StorageKey();
  // A scene torn down manager first still stores under the key the card started with.
  if (prefix.empty()) return startKey_;
  return prefix + "_Card_" + Label();
}

void YendrickKenoCard::LoadCard() {
  // Set before the early returns, so a card with nothing stored, or with unreadable marks, still
  // has a starting count.
  QuickPicks = kEmptyQuickPicks;
  const std::string key = StorageKey();
  if (key.empty() || !Engine::Prefs::HasKey(key)) return;
  const std::optional<Engine::JsonValue> stored = Engine::Json::Parse(Engine::Prefs::GetString(key));
  // The marks are gathered here and reach the cells only after the whole entry has been checked,
  // so a bad key halfway through leaves the card untouched.
  std::array<bool, kNumbers> marks{};
  int count = 0;
  bool readable = stored && stored->is_object();
  if (readable) {
    for (const auto& [name, flag] : stored->items()) {
      const std::optional<int> index = StoredIndex(name);
      if (!index || !flag.is_boolean()) {
        readable = false;
        break;
      }
      marks[static_cast<size_t>(*index)] = flag.get<bool>();
    }
    count = static_cast<int>(std::count(marks.begin(), marks.end(), true));
  }
  // Too many marks are treated like broken data: 11 stored where the maximum is 10 clears the
  // entry. Deleting the key keeps the next load from meeting it again.
  if (!readable || count > MaximumPicks()) {
    Engine::Log::Warning("YendrickKenoCard: the stored marks under ", key, " are unreadable and are cleared");
    Engine::Prefs::DeleteKey(key);
    return;
  }
  // The stored index is the cell's position, as SaveCard writes it, so with cells in number order
  // index 0 is number 1.
  for (size_t i = 0; i < marks.size() && i < cardValues.size(); ++i) {
    if (marks[i] && cardValues[i]) cardValues[i]->Toggle(true, true);
  }
  if (count > 0) {
    // Assigned, not added, so the result is the stored count whatever the counter held after the
    // toggles.
    Picks = count;
    QuickPicks = count;
  }
}

void YendrickKenoCard::SaveCard() const {
  const std::string key = StorageKey();
  if (key.empty()) return;
  Engine::JsonValue marks = Engine::JsonValue::object();
  // Unmarked cells are written as false, and a missing cell counts as unmarked, so the entry
  // replaces the old one in full.
  for (size_t i = 0; i < cardValues.size(); ++i) marks[std::to_string(i)] = cardValues[i] && cardValues[i]->Picked;
  Engine::Prefs::SetString(key, Engine::Json::Write(marks));
}

// ---------------------------------------------------------------- lifecycle

void YendrickKenoCard::Start() {
  // Taken first, so StorageKey can fall back on it once the manager no longer gives a prefix.
  startKey_ = StorageKey();
  LoadCard();
  // Laid out hidden (and awake); a card not shown by now stays out of the walks.
  if (!shown_) ShowContent(false);
}

// The subscription belongs to the card, while ShowContent switches off just its Content child, so
// a hidden card goes on counting its hits.
void YendrickKenoCard::OnEnable() {
  // Through the virtual slot, so a variant's override is what counts the balls.
  drawn_ = KenoDrawAnimation::OnChosenDrawn.Add([this](int number) { ValueDrawn(number); });
}

// The handler captures this and must go with the card; a disabled card counts no balls.
void YendrickKenoCard::OnDisable() { KenoDrawAnimation::OnChosenDrawn.Remove(drawn_); }

// Into memory only: the manager writes every card in one save (a card destroyed after the manager is already in
// that save; one destroyed before it is in the manager's).
void YendrickKenoCard::OnDestroy() { SaveCard(); }

}  // namespace Keno::Yendrick
