/*
 * Keeps the see-pays and help pages in step with the game's bet and pay table and answers the
 * panel's buttons. Pay-table and bet events both end in UpdateDisplay, which needs a table for the
 * pays, while the page buttons go through UpdateMode to ShowPage. The panel has its own bet,
 * currentBet_, which paging changes without telling the betting system. Awake publishes the panel
 * and its opening hook, OnEnable subscribes, and Start wires the buttons and hides the container.
 */
#include "keno/ui/KenoGameInfo.h"

#include <algorithm>

#include "engine/core/InstanceSlot.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "keno/core/KenoBettingSystem.h"
#include "keno/core/KenoGameStateManager.h"
#include "keno/core/KenoPaytable.h"
#include "keno/display/KenoAudio.h"
#include "keno/ui/KenoPlayBar.h"

namespace Keno::Classic {

namespace {

// Without a betting system the ceiling is 1, so at bet 1 UpdateDisplay leaves both bet buttons
// unusable.
int MaxBet() {
  const KenoBettingSystem* betting = KenoBettingSystem::instance();
  return betting != nullptr ? betting->maxBet : 1;
}

void SetShown(const Engine::Ref<Engine::GameObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

void SetShown(const Engine::Ref<Engine::Button>& button, bool shown) {
  if (button) button->gameObject()->SetActive(shown);
}

void SetUsable(const Engine::Ref<Engine::Button>& button, bool usable) {
  // Changes only whether the button can be pressed; the button stays on screen.
  if (button) button->interactable = usable;
}

// The button runs the panel's operation through its virtual slot.
template <class Call>
void Wire(const Engine::Ref<Engine::Button>& button, KenoGameInfo* panel, Call call) {
  if (!button) return;
  // The listener tests its reference at click time, and an empty one makes the click do nothing.
  button->onClick.AddListener([self = Engine::Ref<KenoGameInfo>(panel), call] {
    if (self) call(*self);
  });
}

}  // namespace

KenoGameInfo* KenoGameInfo::Instance() { return Engine::InstanceSlot<KenoGameInfo>::Get(); }

// ---------------------------------------------------------------- pages

void KenoGameInfo::UpdateMode(GameInfoMode newMode) {
  currentMode = newMode;
  // A value other than Help falls to the see-pays page. Both setters are virtual, so a subclass
  // can replace how a page is shown.
  if (newMode == GameInfoMode::Help) {
    SetHelpMode();
  } else {
    SetSeePaysMode();
  }
}

void KenoGameInfo::ShowPage(GameInfoMode mode, bool sound, bool helpPage) {
  const bool seePays = mode == GameInfoMode::SeePays;
  if (sound) KenoAudio::ButtonPress();
  SetShown(betUpButton, seePays);
  SetShown(betDownButton, seePays);
  if (betLabel) betLabel->gameObject()->SetActive(seePays);
  // The button of the page already showing is the unusable one: on Help, helpButton is off and
  // seePaysButton is on.
  SetUsable(helpButton, seePays);
  SetUsable(seePaysButton, !seePays);
  SetShown(seePaysContainer, seePays);
  if (helpPage) SetShown(helpContainer, !seePays);
}

void KenoGameInfo::SetSeePaysMode() { ShowPage(GameInfoMode::SeePays, true, true); }

void KenoGameInfo::SetHelpMode() { ShowPage(GameInfoMode::Help, true, true); }

void KenoGameInfo::Open() { SetShown(container, true); }

void KenoGameInfo::Close(bool playSound) {
  if (playSound) KenoAudio::ButtonPress();
  SetShown(container, false);
}

// ---------------------------------------------------------------- the bet and the pays

void KenoGameInfo::OnUpdatePaytable(const KenoPaytable* table) {
  // Keeps a pointer, not a copy, so the table has to outlive its use here. It is stored first
  // because OnBetChanged redraws from it; without a betting system the bet passed is 0, which the
  // minimum there turns into 1.
  paytable_ = table;
  const KenoBettingSystem* betting = KenoBettingSystem::instance();
  OnBetChanged(betting != nullptr ? betting->GetCurrentBet() : 0);
}

void KenoGameInfo::OnBetChanged(int bet) {
  // On a panel with a fixed bet the incoming bet is ignored and the redraw uses the bet it already
  // has.
  if (canChangeBet) currentBet_ = std::max(1, bet);
  if (paytable_ != nullptr) UpdateDisplay(currentBet_);
}

void KenoGameInfo::BetUp() {
  KenoAudio::ButtonPress();
  ++currentBet_;
  // The ceiling is kept by switching the button off: with a maximum of 4, stepping from 3 to 4
  // ends paging up until the bet drops.
  if (currentBet_ >= MaxBet()) SetUsable(betUpButton, false);
  UpdateDisplay(currentBet_);
}

void KenoGameInfo::BetDown() {
  KenoAudio::ButtonPress();
  currentBet_ = std::max(1, currentBet_ - 1);
  UpdateDisplay(currentBet_);
}

void KenoGameInfo::UpdateDisplay(int bet) {
  if (paytable_ != nullptr) {
    for (size_t i = 0; i < columns.size(); ++i) {
      // Columns count from 0 and spots from 1, so column 0 reads the pays for one spot. Within a
      // row, the index picks the mark slot: at bet 3, a pay of 12 and a multiplier of 1 write 36.
      const std::vector<int>& row = paytable_->GetWinsForPick(static_cast<int>(i) + 1);
      for (size_t j = 0; j < row.size(); ++j) {
        if (row[j] != 0 && columns[i].HasMarkSpot(static_cast<int>(j))) columns[i].WriteValue(static_cast<int>(j), bet * row[j] * PayMultiplier());
      }
    }
  }
  if (canChangeBet) {
    SetUsable(betUpButton, currentBet_ < MaxBet());
    SetUsable(betDownButton, currentBet_ > 1);
  }
  SetBetLabel(bet);
}

void KenoGameInfo::SetBetLabel(int bet) {
  if (betLabel) betLabel->text = "BET " + std::to_string(bet);
}

// ---------------------------------------------------------------- lifecycle

void KenoGameInfo::Awake() {
  Engine::InstanceSlot<KenoGameInfo>::Set(this);
  // The hook captures nothing and looks the panel up when called, so it opens whichever instance
  // holds the slot then, or none.
  KenoPlayBar::openGameInfo = [] {
    if (KenoGameInfo* panel = Instance()) panel->Open();
  };
}

void KenoGameInfo::Start() {
  // With a fixed bet the buttons get no listener and stay unusable, since UpdateDisplay leaves
  // them alone in that case.
  if (canChangeBet) {
    Wire(betDownButton, this, [](KenoGameInfo& panel) { panel.BetDown(); });
    Wire(betUpButton, this, [](KenoGameInfo& panel) { panel.BetUp(); });
  } else {
    SetUsable(betDownButton, false);
    SetUsable(betUpButton, false);
  }
  Wire(helpButton, this, [](KenoGameInfo& panel) { panel.UpdateMode(GameInfoMode::Help); });
  Wire(seePaysButton, this, [](KenoGameInfo& panel) { panel.UpdateMode(GameInfoMode::SeePays); });
  Wire(closeButton, this, [](KenoGameInfo& panel) { panel.Close(true); });
  UpdateMode(currentMode);
  OnBetChanged(1);
  Close(false);
}

void KenoGameInfo::OnEnable() {
  paytableChanged_ = KenoGameStateManager::OnUpdatePaytable.Add([this](const KenoPaytable* table) { OnUpdatePaytable(table); });
  betChanged_ = KenoBettingSystem::OnBetChanged.Add([this](int bet) { OnBetChanged(bet); });
}

void KenoGameInfo::OnDisable() {
  KenoGameStateManager::OnUpdatePaytable.Remove(paytableChanged_);
  KenoBettingSystem::OnBetChanged.Remove(betChanged_);
}

void KenoGameInfo::OnDestroy() {
  // Only the panel that holds the slot clears the hook, so a newer panel keeps its own. The test
  // has to come before Release, which gives up the slot it reads.
  if (Instance() == this) KenoPlayBar::openGameInfo = nullptr;
  Engine::InstanceSlot<KenoGameInfo>::Release(this);
}

}  // namespace Keno::Classic
