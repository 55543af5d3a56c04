#include "keno/games/chappow/ChappowKenoPays.h"

#include "engine/core/Str.h"
#include "keno/core/KenoBettingSystem.h"
#include "keno/core/KenoGame.h"
#include "keno/core/KenoPaytable.h"
#include "keno/core/KenoPaytableValues.h"
#include "keno/display/KenoAudio.h"
#include "keno/games/chappow/ChappowKenoBoards.h"
#include "keno/games/chappow/ChappowKenoRound.h"

namespace Keno::Chappow {

namespace {

constexpr Engine::Color kWinYellow{1, 0.92156863f, 0.015686275f, 1};

const std::vector<int>& Row(int picks) {
  static const std::vector<int> kNone;
  const KenoPaytable* table = KenoPaytableValues::GetPaytable(KenoPaytable::Key::Chappow);
  return table != nullptr ? table->GetWinsForPick(picks) : kNone;
}

int PerBoardBet() {
  const KenoBettingSystem* betting = KenoBettingSystem::instance();
  return betting != nullptr ? betting->GetCurrentBet() : 0;
}

void SetText(const Engine::Ref<Engine::Text>& text, const std::string& value) {
  if (text) text->text = value;
}

}  // namespace

// ---------------------------------------------------------------- a board's pays strip

void ChappowKenoBoardPays::Awake() {
  if (currentPays) currentPays->color = kWinYellow;
  Reset();
}

void ChappowKenoBoardPays::OnEnable() {
  cleared_ = KenoGame::OnClearLastGame.Add([this] {
    Reset();
    OnUpdatePicks();
  });
  multiplied_ = ChappowKenoVornic::OnMultiplierChanged.Add([this](int index, int) {
    if (index == boardIndex) OnHit(Hits());
  });
  betChanged_ = KenoBettingSystem::OnBetChanged.Add([this](int bet) {
    Reset();
    if (const int marks = GetNumPicked(); marks > 0) SetNextHits(0, marks, bet, 1);
  });
}

void ChappowKenoBoardPays::OnDisable() {
  KenoGame::OnClearLastGame.Remove(cleared_);
  ChappowKenoVornic::OnMultiplierChanged.Remove(multiplied_);
  KenoBettingSystem::OnBetChanged.Remove(betChanged_);
}

void ChappowKenoBoardPays::Reset() {
  if (currentHits) {
    currentHits->text = "0";
    currentHits->color = Engine::Color::white();
  }
  SetText(currentPays, "");
  SetText(nextHits, "");
  SetText(nextPays, "");
  for (const auto& background : currentWinBgs) {
    if (background) background->SetActive(false);
  }
  hasWin = false;
}

int ChappowKenoBoardPays::GetNumPicked() const {
  const ChappowKenoMainBoard* main = ChappowKenoMainBoard::GetInstance();
  if (main == nullptr) return 0;
  if (boardIndex <= 0) return main->numPicked;
  const ChappowKenoSlaveBoard* slave = main->GetSlaveAtIndex(boardIndex - 1);
  return slave != nullptr ? slave->numPicked : 0;
}

int ChappowKenoBoardPays::Hits() const {
  const ChappowKenoMainBoard* main = ChappowKenoMainBoard::GetInstance();
  if (main == nullptr) return 0;
  if (boardIndex <= 0) return main->Hits();
  const ChappowKenoSlaveBoard* slave = main->GetSlaveAtIndex(boardIndex - 1);
  return slave != nullptr ? slave->numHits : 0;
}

void ChappowKenoBoardPays::SetNextHits(int hits, int picks, int bet, int multiplier) {
  const std::vector<int>& row = Row(picks);
  for (int catches = hits + 1; catches < 10 && catches <= static_cast<int>(row.size()); ++catches) {
    const int pay = row[static_cast<size_t>(catches - 1)];
    if (pay <= 0) continue;
    SetText(nextHits, std::to_string(catches));
    SetText(nextPays, std::to_string(multiplier * (bet / 2) * pay));
    return;
  }
}

void ChappowKenoBoardPays::OnUpdatePicks() {
  Reset();
  if (const int marks = GetNumPicked(); marks > 0) SetNextHits(0, marks, PerBoardBet(), 1);
}

void ChappowKenoBoardPays::OnHit(int hits) {
  (void)hits;  // the board's own count is read, so a multiplier change can rewrite the strip too
  const int caught = Hits();
  const int marks = GetNumPicked();
  const int bet = PerBoardBet();
  const std::vector<int>& row = Row(marks);
  if (currentHits) currentHits->text = std::to_string(caught);
  const int basePay = caught < 1 || caught > static_cast<int>(row.size()) ? 0 : row[static_cast<size_t>(caught - 1)] * (bet / 2);
  const int multiplier = ChappowKenoVornic::Instance != nullptr ? ChappowKenoVornic::Instance->GetCurrentMultiplierForBoard(boardIndex) : 1;
  SetText(nextHits, "");
  SetText(nextPays, "");
  if (caught != 10) SetNextHits(caught >= 4 ? caught : 0, marks, bet, multiplier);
  const int pay = basePay * multiplier;
  if (pay > 0) {
    SetText(currentPays, std::to_string(pay));
    if (!hasWin) {
      hasWin = true;
      if (currentHits) currentHits->color = kWinYellow;
      for (const auto& background : currentWinBgs) {
        if (background) background->SetActive(true);
      }
    }
  } else {
    SetText(currentPays, "");
    if (currentHits) currentHits->color = Engine::Color::white();
    for (const auto& background : currentWinBgs) {
      if (background) background->SetActive(false);
    }
  }
}

void ChappowKenoPaysTable::Awake() {
  const KenoPaytable* table = KenoPaytableValues::GetPaytable(KenoPaytable::Key::Chappow);
  paysRow = table != nullptr ? table->GetWinsForPick(picks) : std::vector<int>();
  size_t first = paysRow.size();
  for (size_t i = 0; i < paysRow.size(); ++i) {
    if (paysRow[i] > 0) {
      first = i;
      break;
    }
  }
  // Only as many rows as catches from the first paying one up.
  const size_t needed = paysRow.size() - first;
  for (size_t row = 0; row < hitTexts.size(); ++row) {
    const bool shown = row < needed;
    if (hitTexts[row]) hitTexts[row]->gameObject()->SetActive(shown);
    if (row < paysTexts.size() && paysTexts[row]) {
      paysTexts[row]->gameObject()->SetActive(shown);
      paysTexts[row]->alignment = Engine::TextAnchor::MiddleRight;
    }
  }
  Fill(ChappowKenoSeePays::kMaxBet);
}

void ChappowKenoPaysTable::Fill(int bet) {
  size_t row = 0;
  for (size_t i = 0; i < paysRow.size() && row < paysTexts.size() && row < hitTexts.size(); ++i) {
    if (paysRow[i] < 1) continue;
    if (paysTexts[row]) paysTexts[row]->text = std::to_string(bet / 2 * paysRow[i]);
    if (hitTexts[row]) hitTexts[row]->text = std::to_string(i + 1);
    ++row;
  }
}

ChappowKenoSeePays* ChappowKenoSeePays::Instance = nullptr;

void ChappowKenoSeePays::Awake() {
  Instance = this;
  if (panel && !panel->activeSelf()) panel->SetActive(true);
}

void ChappowKenoSeePays::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}

void ChappowKenoSeePays::Start() {
  if (closeButton) closeButton->onClick.AddListener([this] { Close(); });
  if (betUpButton) betUpButton->onClick.AddListener([this] { BetUp(); });
  if (betDownButton) betDownButton->onClick.AddListener([this] { BetDown(); });
  if (panel) panel->SetActive(false);
}

void ChappowKenoSeePays::Open() {
  ChappowKenoSeePays* pays = Instance;
  if (pays == nullptr) return;
  pays->bet = kMaxBet;
  pays->Refresh();
  if (pays->panel) pays->panel->SetActive(true);
}

void ChappowKenoSeePays::BetUp() {
  if (bet != kMaxBet) {
    bet += kStep;
    Refresh();
  }
  KenoAudio::ButtonPress();
}

void ChappowKenoSeePays::BetDown() {
  if (bet != kMinBet) {
    bet -= kStep;
    Refresh();
  }
  KenoAudio::ButtonPress();
}

void ChappowKenoSeePays::Close() {
  if (panel) panel->SetActive(false);
  KenoAudio::ButtonPress();
}

void ChappowKenoSeePays::Refresh() {
  if (betText) betText->text = Engine::Str("BET ", bet);
  for (const auto& column : paysPanels) {
    if (column) column->Fill(bet);
  }
}

}  // namespace Keno::Chappow
