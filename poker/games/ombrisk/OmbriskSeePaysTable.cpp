/*
 * Rebuilds the pay window's rows when a paytable arrives and rewrites its coin columns when the
 * window opens. OnPaytableSet picks the text size, turns the bonus list into PayList and copies a
 * template text for every cell; UpdateColumnDisplay later changes only the text of those copies.
 * The two share PayList, NumCategories and a layout of four front cells per row, so a change to
 * one needs the same change in the other. Awake must have stored the scene's sizes before a
 * paytable is set, because SetTextSize falls back on them.
 */
#include "poker/games/ombrisk/OmbriskSeePaysTable.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "poker/core/bets/BettingSystem.h"
#include "poker/core/paytables/Paytable.h"
#include "poker/core/round/EvalManagerBehaviour.h"
#include "poker/core/round/GameStateManagerBehaviour.h"
#include "poker/games/ombrisk/OmbriskHand.h"

namespace Poker::Ombrisk {

namespace {
using R = HandResultType;
using Type = Paytable::PaytableType;

bool IsBlack(R c) {
  return c == R::Ombrisk_BlackRoyalFlush || c == R::Ombrisk_BlackStraightFlush || c == R::Ombrisk_BlackFlush;
}
bool IsRed(R c) { return c == R::Ombrisk_RedRoyalFlush || c == R::Ombrisk_RedStraightFlush || c == R::Ombrisk_RedFlush; }
// The ordinary rows whose full-bet pay is the bonus list's.
bool FullBetFromBonus(R c) {
  return OmbriskHand::IsColourResult(c) || c == R::StraightFlush || c == R::FullHouse || c == R::Flush;
}
}  // namespace

bool OmbriskSeePaysTable::IsColourRow(HandResultType category) { return OmbriskHand::IsColourResult(category); }

// The scene's sizes are saved before anything can overwrite them: SetTextSize writes to the same
// two fields, and its default case needs the original values back.
void OmbriskSeePaysTable::Awake() {
  sceneFontSize_ = fontSize;
  sceneHeight_ = height;
  ScrollingSeePaysTable::Awake();
  dotString.append(kExtraDots, '.');
}

// Set after the base Start, so 6 is the value that stands.
void OmbriskSeePaysTable::Start() {
  ScrollingSeePaysTable::Start();
  bonusBet = kFullBetStep;
}

Engine::GameObject* OmbriskSeePaysTable::PayParent(const Engine::Text& model) const {
  Engine::GameObject* parent = paytableTransform.Get();
  return parent != nullptr ? parent : model.gameObject()->parent();
}

void OmbriskSeePaysTable::SetTextSize(GameType type) {
  switch (type) {
    case GameType::Jacks:
    case GameType::BonusDeluxe: fontSize = 24, height = 29; break;
    case GameType::Bonus: fontSize = 22, height = 27; break;
    case GameType::DoubleBonus:
    case GameType::DoubleDoubleBonus:
    case GameType::TripleDoubleBonus: fontSize = 19, height = 22; break;
    default: fontSize = sceneFontSize_, height = sceneHeight_; break;
  }
  // Comes last so that the templates take the new sizes; OnPaytableSet in turn calls this method
  // before it copies a row.
  PrepareTemplates();
}

// The red categories need no case here, as AmendPaylistForOmbrisk has already dropped them from
// the rows.
std::string OmbriskSeePaysTable::RowName(HandResultType category, const Paytable* paytable) {
  switch (category) {
    case R::Ombrisk_BlackFlush: return "Black & Red Flush";
    case R::Ombrisk_BlackStraightFlush: return "Black & Red Straight Flush";
    case R::Ombrisk_BlackRoyalFlush: return "Black & Red Royal Flush";
    default: return std::string(EvalManagerBehaviour::GetHandName(category, paytable));
  }
}

// Works in place in one pass. With royal, straight flush, black royal, red royal, the black royal
// at index 2 moves to index 1, giving royal, black royal, straight flush, red royal; the red royal
// at index 3 is then erased. The next black row goes to index 2, so the black rows keep their list
// order. This relies on the list starting with an ordinary row.
void OmbriskSeePaysTable::AmendPaylistForOmbrisk() {
  int counter = 0;
  for (size_t i = 0; i < PayList.size();) {
    const R category = PayList[i];
    if (IsBlack(category)) {
      PayList.erase(PayList.begin() + static_cast<std::ptrdiff_t>(i));
      const auto at = std::min(static_cast<size_t>(counter + 1), PayList.size());
      PayList.insert(PayList.begin() + static_cast<std::ptrdiff_t>(at), category);
      ++counter;
      ++i;
    } else if (IsRed(category)) {
      // The index stays put, because the next entry has just moved into this place.
      PayList.erase(PayList.begin() + static_cast<std::ptrdiff_t>(i));
    } else {
      ++i;
    }
  }
}

void OmbriskSeePaysTable::OnPaytableSet(Paytable* paytable) {
  if (paytable == nullptr) return;
  SetTextSize(paytable->GetGameType(Type::Standard));
  RemoveExistingPayColumns();
  RemoveExistingEvalNames();
  activePaytable = paytable;

  const std::vector<PaytableValue>& bonusRows = paytable->GetValues(Type::Bonus);
  PayList.clear();
  for (const PaytableValue& row : bonusRows) PayList.push_back(row.eval);
  AmendPaylistForOmbrisk();
  // The 3 stands for the red rows taken out of PayList: 13 bonus rows give 10 categories. The two
  // limits keep the row loops inside PayList when a paytable has fewer rows.
  NumCategories = std::min(static_cast<int>(bonusRows.size()) - 3, static_cast<int>(PayList.size()));
  NumCategories = std::max(NumCategories, 0);
  // The templates remain as models for the copies, so their own text is blanked to keep it from
  // showing as well.
  Engine::Text* name = nameColumns.Get();
  if (name != nullptr) name->text.clear();
  for (const Engine::Ref<Engine::Text>& ref : payColumns)
    if (Engine::Text* pay = ref.Get()) pay->text.clear();

  for (int k = 0; k < NumCategories; ++k) {
    const R category = PayList[static_cast<size_t>(k)];
    if (name != nullptr)
      createdEvalNames.emplace_back(
          CopyRow(*name, name->gameObject()->parent(), k, RowName(category, paytable) + dotString));
    for (size_t c = 0; c < 4; ++c) {
      const Engine::Text* model = c < payColumns.size() ? payColumns[c].Get() : nullptr;
      if (model == nullptr) {
        // An empty entry keeps four cells per row, so that UpdateColumnDisplay can find row k,
        // column c at k * 4 + c.
        frontPayColumns.emplace_back(nullptr);
        continue;
      }
      const std::string text =
          IsColourRow(category) ? std::string(kBetUp) : std::to_string(Pay(category, static_cast<int>(c) + 1, false));
      frontPayColumns.emplace_back(CopyRow(*model, PayParent(*model), k, text));
    }
    if (const Engine::Text* model = payColumns.size() > 4 ? payColumns[4].Get() : nullptr) {
      // With useBonusFamily off, even the colour rows ask for their pay with the bonus flag false.
      const int pay = Pay(category, 5, FullBetFromBonus(category) && paytable->useBonusFamily);
      createdPayColumns.emplace_back(CopyRow(*model, PayParent(*model), k, std::to_string(pay)));
    }
  }
  hasCreatedNames = true;
}

void OmbriskSeePaysTable::UpdateColumnDisplay() {
  for (size_t c = 0; c < columnHeadings.size() && c < 4; ++c)
    if (Engine::Text* heading = columnHeadings[c].Get()) heading->text = std::to_string(Bet > 4 ? c + 2 : c + 1);
  for (int k = 0; k < NumCategories; ++k) {
    const R category = PayList[static_cast<size_t>(k)];
    for (int c = 0; c < 4; ++c) {
      const auto i = static_cast<size_t>(k * 4 + c);
      Engine::Text* text = i < frontPayColumns.size() ? frontPayColumns[i].Get() : nullptr;
      if (text == nullptr) continue;
      // A bet of 4 shows stakes 1 to 4; a bet of 5 or 6 shows 2 to 5.
      const int stake = Bet > 4 ? c + 2 : c + 1;
      text->text = IsColourRow(category) ? std::string(kBetUp) : std::to_string(Pay(category, stake, false));
    }
  }
}

void OmbriskSeePaysTable::ShowBet() {
  if (Engine::Text* label = betLabel.Get())
    label->text = Bet > 5 ? std::string(kFullBetCaption) : "BET " + std::to_string(Bet);
}

void OmbriskSeePaysTable::Open(float) {
  BettingSystem* bets = BettingSystem::GetInstance();
  // A full bet of 5 plus 5 arrives as 10 and is clamped to step 6. Without a betting system the
  // window opens at 1.
  Bet = std::clamp(bets != nullptr ? bets->GetCurrentBetIncludingBonus(0) : 1, 1, kFullBetStep);
  Engine::Log::Info("Bet is ", Bet);
  GameStateManagerBehaviour::Pause();
  if (Engine::GameObject* w = window.Get()) w->SetActive(true);
  for (int i = 0; i < MarkCount(); ++i) ShowMark(i, Bet == kFullBetStep ? i == 4 : i == Bet - 1);
  ShowButton(buttonBetDown, Bet != 1);
  ShowButton(buttonBetUp, Bet < MarkCount());
  ShowBet();
  UpdateColumnDisplay();
}

}  // namespace Poker::Ombrisk
