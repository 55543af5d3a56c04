/*
 * Steps one number, Bet, through the coin columns and the bonus levels, and keeps the marks, the
 * bonus highlight, the two buttons and the label in line with it. Open derives Bet from the placed
 * bets; BetUp and BetDown move it by one and repaint just what changes, so they rely on the
 * display already matching Bet. OnPaytableSet starts again at bet 1 and refills the bonus column
 * from the dealing system's bonus paytable. Nothing here writes back to the betting system.
 */
#include "poker/games/luvenor/LuvenorSeePays.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "poker/core/paytables/Paytable.h"
#include "poker/core/round/EvalManagerBehaviour.h"
#include "poker/core/round/GameStateManagerBehaviour.h"
#include "poker/core/round/RoundServices.h"
#include "poker/games/luvenor/LuvenorBettingSystem.h"
#include "poker/games/luvenor/LuvenorDealingSystem.h"

namespace Poker::Luvenor {

namespace {
constexpr const char* kBonusDots = "............................................";
void Click() { RoundServices::Get().PlayButtonClick(); }
Paytable* DealersBonusPaytable() {
  Luvenor_DealingSystem* dealer = Luvenor_DealingSystem::GetInstance();
  return dealer != nullptr ? dealer->GetBonusPaytable() : nullptr;
}
}  // namespace

void Luvenor_SeePays::Awake() {
  SeePaysTable::Awake();
  dotString.append(20, '.');
}

void Luvenor_SeePays::ShowHighlight(bool shown) {
  if (Engine::GameObject* highlight = bonusColumnHighlight.Get()) highlight->SetActive(shown);
}

void Luvenor_SeePays::ShowBet() {
  Engine::Text* label = betLabel.Get();
  if (label == nullptr) return;
  // The level's price follows from Bet: 6 gives 5 * 6 - 25 = 5, 7 gives 10 and 8 gives 15.
  label->text = Bet <= kCoins ? "Bet " + std::to_string(Bet) : "Bet 5 + " + std::to_string(5 * Bet - 25);
}

void Luvenor_SeePays::Open(float) {
  // A first-hand bet of 5 with a level price of 10 opens on 5 + 10 / 5 = 7; without a betting
  // system both count as 0 and the window opens on 1.
  Luvenor_BettingSystem* bets = Luvenor_BettingSystem::GetInstance();
  const int hands = bets != nullptr ? bets->GetCurrentBetWithoutBonus(0) : 0;
  const int price = bets != nullptr ? bets->getBonusAmount() : 0;
  // No column stands for a bet of nothing, and a price past the top level reads as the top level.
  Bet = std::clamp(hands + price / 5, 1, kTopBet);
  // All marks go off first, since the window may have been left on another column.
  for (int i = 0; i < MarkCount(); ++i) ShowMark(i, false);
  if (Bet < kCoins + 1) {
    ShowHighlight(false);
    ShowMark(Bet - 1, true);
  } else {
    ShowHighlight(true);
    ShowMark(kCoins - 1, true);
  }
  GameStateManagerBehaviour::Pause();
  if (Engine::GameObject* w = window.Get()) w->SetActive(true);
  ShowButton(buttonBetDown, Bet != 1);
  ShowButton(buttonBetUp, Bet != kTopBet);
  ShowBet();
}

void Luvenor_SeePays::BetUp() {
  if (Bet >= kTopBet) return;
  Click();
  if (Bet > kCoins) {
    ++Bet;
    if (Bet == kTopBet) {
      ShowButton(buttonBetUp, false);
      ShowButton(buttonBetDown, true);
    }
  } else {
    ShowMark(Bet - 1, false);
    ++Bet;
    if (Bet > kCoins) {
      ShowHighlight(true);
      // Mark 4 was hidden a few steps above for the move from 5 to 6; the bonus levels keep the
      // fifth coin lit, so it comes back on.
      ShowMark(kCoins - 1, true);
    } else {
      ShowMark(Bet - 1, true);
      ShowButton(buttonBetDown, true);
    }
  }
  ShowBet();
}

void Luvenor_SeePays::BetDown() {
  if (Bet <= 1) return;
  Click();
  if (Bet <= kCoins) {
    ShowMark(Bet - 1, false);
    --Bet;
    ShowMark(Bet - 1, true);
    if (Bet == 1) {
      ShowButton(buttonBetDown, false);
      ShowButton(buttonBetUp, true);
    }
  } else if (Bet == kCoins + 1) {
    ShowHighlight(false);
    Bet = kCoins;
    ShowMark(kCoins - 1, true);
  } else {
    --Bet;
    // Leaving 8 has to bring the up button back; from 7 it is showing already.
    ShowButton(buttonBetUp, true);
  }
  ShowBet();
}

void Luvenor_SeePays::OnPaytableSet(Paytable* paytable) {
  // The bonus paytable is refused here because it fills the side column, not the main table.
  if (paytable == nullptr || paytable == DealersBonusPaytable()) return;
  bonusPaytable = DealersBonusPaytable();
  SeePaysTable::OnPaytableSet(paytable);
  Bet = 1;
  for (int i = 0; i < MarkCount(); ++i) ShowMark(i, i == 0);
  ShowHighlight(false);
  RebuildBonusColumn();
}

void Luvenor_SeePays::RebuildBonusColumn() {
  Engine::Text* nameModel = bonusColumnText.Get();
  Engine::Text* payModel = bonusPayText.Get();
  // The templates are blanked because the copy for row 0 lands exactly on them.
  if (nameModel != nullptr) nameModel->text.clear();
  if (payModel != nullptr) payModel->text.clear();
  for (const Engine::Ref<Engine::Text>& ref : bonusTextList) {
    if (Engine::Text* text = ref.Get()) Engine::Destroy(text->gameObject());
  }
  bonusTextList.clear();
  Paytable* bonus = bonusPaytable.Get();
  if (bonus == nullptr || nameModel == nullptr || payModel == nullptr) return;
  const auto copy = [this](const Engine::Text& model, int row, const std::string& text) {
    Engine::GameObject* made = Engine::Instantiate(*model.gameObject(), model.gameObject()->parent());
    auto& rect = Engine::RectTransform::On(*made);
    const Engine::Vector2 at = Engine::RectTransform::On(*model.gameObject()).anchoredPosition();
    // Rows step down by 1.2 font sizes: at size 20, row 2 sits 48 units below the template.
    rect.SetAnchoredPosition({at.x, at.y - static_cast<float>(row) * static_cast<float>(model.fontSize) * 1.2f});
    auto* label = made->GetComponent<Engine::Text>();
    label->text = text;
    made->SetActive(true);
    bonusTextList.emplace_back(label);
  };
  const std::vector<PaytableValue>& rows = bonus->GetValues(Paytable::PaytableType::Standard);
  for (size_t i = 0; i < rows.size(); ++i) {
    const HandResultType category = rows[i].eval;
    copy(*nameModel, static_cast<int>(i), std::string(EvalManagerBehaviour::GetHandName(category, bonus)) + kBonusDots);
    copy(*payModel, static_cast<int>(i),
         std::to_string(bonus->CalculateWinnings(category, kCoins, Paytable::PaytableType::Standard)));
  }
}

}  // namespace Poker::Luvenor
