/*
 * Layers the farm table's win display and Jam button timing over the base play screen, whose own
 * steps still run in most overrides. A positive win first switches on the win label object, then
 * either rolls up through the base or is written at once, as text or as digit sprites. The sprites
 * are cloned once per place and digit and afterwards only switched on and off, with WinMoneyDigits
 * remembering which digit each place shows. CreateWinMoneySprites therefore has to run before a
 * sprite amount can appear.
 */
#include "poker/games/fennoch/FennochPlayScreenInterfaceBehaviour.h"

#include <algorithm>
#include <string>

#include "backend/APIInterface.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "poker/core/round/GameStateManagerBehaviour.h"
#include "poker/games/fennoch/FennochBonusManager.h"

namespace Poker::Fennoch {

namespace {
using Manager = GameStateManagerBehaviour;
using Engine::GameObject;
}

void FennochPlayScreenInterfaceBehaviour::SetupButtons() {
  PlayScreenInterfaceBehaviour::SetupButtons();
  if (GameObject* label = winLabelObject.Get()) label->SetActive(false);
}

void FennochPlayScreenInterfaceBehaviour::CreateWinMoneySprites() {
  // Zeros keep the first HideWinMoneyLabel call inside the ten-digit rows, before a win has been
  // shown.
  WinMoneyDigits.fill(0);
  Engine::Image* parent = winImage.Get();
  if (parent == nullptr) return;
  const float width = parent->rectTransform()->size().x;
  for (int place = 0; place < kPlaces; ++place) {
    for (int d = 0; d < 10; ++d) {
      const Engine::Image* source = numberImages[static_cast<size_t>(d)].Get();
      if (source == nullptr) continue;
      Engine::GameObject* digit = Engine::Instantiate(*source->gameObject(), parent->gameObject());
      digit->SetActive(false);
      digit->transform.localScale = {1, 1, 1};
      const float digitWidth = source->rectTransform()->size().x;
      // Places run rightwards from the parent's width in steps of 1.2 digit widths: with a width
      // of 200 and digits 20 wide, place 0 sits at 224 and place 1 at 248.
      digit->transform.localPosition = {width + 1.2f * digitWidth * static_cast<float>(place + 1), 0,
                                        digit->transform.localPosition.z};
      winMoneySprites[static_cast<size_t>(place)][static_cast<size_t>(d)] = digit;
    }
  }
}

void FennochPlayScreenInterfaceBehaviour::HideWinMoneyLabel() {
  for (int place = 0; place < kPlaces; ++place) {
    const auto& shown = winMoneySprites[static_cast<size_t>(place)][static_cast<size_t>(WinMoneyDigits[static_cast<size_t>(place)])];
    if (GameObject* digit = shown.Get()) digit->SetActive(false);
  }
}

void FennochPlayScreenInterfaceBehaviour::ShowWinMoneyLabel(int iCash) {
  if (!UseSpritesForNumbers) {
    if (Engine::Text* label = textWinLabel.Get()) label->text = std::to_string(iCash);
    return;
  }
  // The old digits must go dark before WinMoneyDigits is overwritten below, or their sprites could
  // no longer be found and would stay lit under the new amount.
  HideWinMoneyLabel();
  const std::string text = std::to_string(iCash).substr(0, kPlaces);
  const int count = static_cast<int>(text.size());
  for (int place = 0; place < count; ++place) {
    const int d = text[static_cast<size_t>(place)] - '0';
    if (d < 0 || d > 9) continue;
    WinMoneyDigits[static_cast<size_t>(place)] = d;
    GameObject* digit = winMoneySprites[static_cast<size_t>(place)][static_cast<size_t>(d)].Get();
    if (digit == nullptr) continue;
    digit->SetActive(true);
    if (bCenterWinText) {
      Engine::Vector3 at = digit->position();
      // The row counts as 20 + 25 per further digit, so three digits make 70 and land at bCenterX
      // - 35, - 10 and + 15. The shift depends on the digit count, so it is worked out anew for
      // each amount.
      at.x = bCenterX - (20.0f + 25.0f * static_cast<float>(count - 1)) / 2 + 25.0f * static_cast<float>(place);
      digit->SetPosition(at);
    }
  }
}

void FennochPlayScreenInterfaceBehaviour::HideJam() {
  SetJamButtonDisabled(0);
  if (Engine::Button* jam = buttonJam.Get()) jam->gameObject()->SetActive(false);
}

void FennochPlayScreenInterfaceBehaviour::EnableDealButton(float ignored) {
  // While a score response is pending this call changes nothing: Deal is not enabled and Jam keeps
  // its state.
  if (Common::Core::API::APIInterface::AwaitingScoreResponse()) return;
  PlayScreenInterfaceBehaviour::EnableDealButton(ignored);
  HideJam();
}

void FennochPlayScreenInterfaceBehaviour::EnableDrawButton(float ignored) {
  PlayScreenInterfaceBehaviour::EnableDrawButton(ignored);
  HideJam();
}

void FennochPlayScreenInterfaceBehaviour::ShowWinLabelObject() {
  if (GameObject* label = winLabelObject.Get()) label->SetActive(true);
}

void FennochPlayScreenInterfaceBehaviour::RollUpWinnings(const WinningsInfo& info) {
  Engine::Log::Warning("RollupWinnings ", info.Win);
  if (info.Win <= 0) return;
  ShowWinLabelObject();
  PlayScreenInterfaceBehaviour::RollUpWinnings(info);
}

void FennochPlayScreenInterfaceBehaviour::ShowWinnings(int Win) {
  if (Win <= 0) return;
  ShowWinLabelObject();
  ShowWinMoneyLabel(Win);
}

void FennochPlayScreenInterfaceBehaviour::ReallyDraw(float ignored) {
  PlayScreenInterfaceBehaviour::ReallyDraw(ignored);
  SetJamButtonEnabled(0);
}

void FennochPlayScreenInterfaceBehaviour::Deal() {
  Engine::Log::Info("Clicked");
  if (!bInitialized) return;
  if (!bonusManager) bonusManager = FennochBonusManager::GetInstance();
  if (FennochBonusManager* manager = bonusManager.Get()) manager->DestroySplitMultipliers();
  // Read before the base Deal, which moves the state on and would make this test fail afterwards.
  // Credits equal to the bet are enough: 30 against a bet of 30 deals, 29 does not.
  const bool dealing = Manager::GetState() == GameStateType::WaitingForDeal && Manager::GetCash() >= Manager::GetTotalBet();
  // The engine's Deal makes the state change (and logs any other state); Jam comes with the cards.
  PlayScreenInterfaceBehaviour::Deal();
  if (dealing) SetJamButtonEnabled(0);
}

}  // namespace Poker::Fennoch
