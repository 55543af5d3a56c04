/*
 * Owns the multiplier offer: its ladder step, its value and whether it is applied. Bet, paytable
 * and game state events drive it. With the bonus bet on, a deal either rolls for a first offer or
 * moves a held one up a step; taps on the box flip wasMultiplierUsed while the round waits for the
 * draw, and Drawing writes the multiplier to the hands if the flag is up. An applied offer is
 * cleared at the next WaitingForDeal, while one left unused stays for the next deal.
 */
#include "poker/games/melquade/MelquadeBonusManager.h"

#include <cmath>
#include <sstream>

#include "engine/core/InstanceSlot.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "poker/core/bets/BettingSystem.h"
#include "poker/core/dealing/DealingSystem.h"
#include "poker/core/dealing/Hand.h"
#include "poker/core/paytables/Paytable.h"
#include "poker/core/round/GameStateManagerBehaviour.h"
#include "poker/games/melquade/MelquadeAnimationManager.h"
#include "poker/games/melquade/MelquadeAudioManager.h"
#include "poker/games/melquade/MelquadeBonusBoxManager.h"
#include "poker/games/melquade/MelquadePaytableData.h"

namespace Poker::Melquade {

namespace {
using Manager = GameStateManagerBehaviour;

double RoundTo4(double value) { return std::nearbyint(value * 10000.0) / 10000.0; }

void ForEachHand(const std::function<void(Hand&)>& step) {
  DealingSystem* dealer = DealingSystem::GetInstance();
  if (dealer == nullptr) return;
  for (const Engine::Ref<Hand>& ref : dealer->Hands) {
    if (Hand* hand = ref.Get()) step(*hand);
  }
}
}  // namespace

MelquadeBonusManager* MelquadeBonusManager::Instance() { return Engine::InstanceSlot<MelquadeBonusManager>::Get(); }

bool MelquadeBonusManager::WinsAt(float rate, float draw) {
  // Compared as whole ten-thousandths so that a draw that rounds to the rate is a tie, not a float near-miss.
  return std::llround(RoundTo4(draw) * 10000.0) <= std::llround(RoundTo4(rate) * 10000.0);
}

std::string MelquadeBonusManager::RateText(float rate) {
  std::ostringstream out;
  // Scaled to percent before rounding, which drops float noise: 0.1f prints as 10% and 0.125f as
  // 12.5%.
  out << RoundTo4(static_cast<double>(rate) * 100.0) << "%";
  return out.str();
}

// More than a question: a win also sets the offer and starts the sparkle, banner and sound. No
// random number is drawn without a bonus bet or while an offer is held.
bool MelquadeBonusManager::HasMultiplierBeenWon() {
  if (!bonusBetActive || currentOfferedMultiplier > 0) return false;
  const float draw = Engine::Random::value();
  if (!WinsAt(multiplierWinRate, draw)) return false;
  SetNextMultiplier();
  multipliersActive = true;
  if (Engine::GameObject* sparkle = backgroundSparkleAnimation.Get()) sparkle->SetActive(true);
  if (MelquadeAnimationManager* animations = MelquadeAnimationManager::Instance()) animations->PlayMultiplierAwardedAnimation();
  if (MelquadeAudioManager* audio = MelquadeAudioManager::Instance()) audio->PlayBonusWonSound();
  return true;
}

void MelquadeBonusManager::SetNextMultiplier() {
  // Without a bonus bet a held offer keeps its step and waits.
  if (!bonusBetActive) return;
  currentMultiplierIndex = currentMultiplierIndex + 1 > kLastIndex ? 0 : currentMultiplierIndex + 1;
  currentOfferedMultiplier = availableMultiplierList[static_cast<size_t>(currentMultiplierIndex)];
  MelquadeAnimationManager* animations = MelquadeAnimationManager::Instance();
  if (animations != nullptr) animations->SetHandMultiplierNumberImages(currentOfferedMultiplier);
  // The last step applies itself, so no tap is needed; any other step starts unapplied.
  wasMultiplierUsed = currentOfferedMultiplier == availableMultiplierList[kLastIndex];
  if (wasMultiplierUsed && animations != nullptr) animations->PlayBonusBoxBorderAnimations();
  Engine::Log::Info("Current Multi: " + std::to_string(currentOfferedMultiplier));
}

void MelquadeBonusManager::ResetMultiplier() {
  currentMultiplierIndex = 0;
  currentOfferedMultiplier = 0;
  multipliersActive = false;
  wasMultiplierUsed = false;
  if (Engine::GameObject* sparkle = backgroundSparkleAnimation.Get()) sparkle->SetActive(false);
  UnsetHandMultipliers();
}

void MelquadeBonusManager::UnsetHandMultipliers() {
  wasMultiplierUsed = false;
  ForEachHand([](Hand& hand) { hand.SetHandMultiplier(1); });
}

// Runs when the state turns to Drawing, so taps before then can be undone: an offer of 5 taken and
// given back never reaches the hands.
void MelquadeBonusManager::ApplyMultipliersToHands() {
  wasMultiplierUsed = true;
  const int m = currentOfferedMultiplier;
  ForEachHand([m](Hand& hand) { hand.Multiplier = m; });
}

void MelquadeBonusManager::SetBonusVariables(Paytable* paytable) {
  float rate = 0;
  MelquadePaytableData* data = paytable != nullptr ? paytable->gameObject()->GetComponent<MelquadePaytableData>() : nullptr;
  if (data != nullptr) {
    rate = data->multiplierWinRate;
  } else {
    // A paytable set up without the game's data still plays, at the default rate, rather than stopping the change.
    Engine::Log::Warning("Melquade: the paytable carries no MelquadePaytableData; the default rate applies");
  }
  Engine::Log::Info("Multiplier win rate: " + std::to_string(rate));
  // Zero counts as no rate given, so a paytable that carries 0 also plays at the default. The log
  // line above shows the rate before this replacement.
  multiplierWinRate = rate == 0 ? MelquadePaytableData::kDefaultRate : rate;
  if (Engine::Text* text = multiRateText.Get()) text->text = RateText(multiplierWinRate);
}

void MelquadeBonusManager::RefreshBox(GameStateType state) {
  if (MelquadeBonusBoxManager* box = MelquadeBonusBoxManager::Instance()) box->OnBonusBoxGameStateChanged(state);
}

void MelquadeBonusManager::OnBetChanged() {
  MelquadeAnimationManager* animations = MelquadeAnimationManager::Instance();
  if (animations != nullptr) {
    animations->OnHandMultipliersAnimationComplete();
    animations->OnBonusBoxBorderAnimationComplete();
  }
  BettingSystem* bets = BettingSystem::GetInstance();
  // Hand 0 alone arms the offer, by its bet with the bonus included; the value has to be fresh
  // before the box call that takes it.
  bonusBetActive = bets != nullptr && bets->GetCurrentBetIncludingBonus(0) > kArmingBet;
  if (MelquadeBonusBoxManager* box = MelquadeBonusBoxManager::Instance()) box->SetBonusBoxState(bonusBetActive, GameStateType::None);
  if (bets != nullptr) {
    if (MelquadeAudioManager* audio = MelquadeAudioManager::Instance()) {
      audio->PlayBetSound(bets->GetCurrentBetIncludingBonus(bets->GetNumberOfHandsAvailable() - 1));
    }
  }
}

void MelquadeBonusManager::OnPaytableChanged(Paytable* paytable) {
  // An offer won at the old paytable's rate is not carried to the new one.
  ResetMultiplier();
  SetBonusVariables(paytable);
}

void MelquadeBonusManager::OnGameStateChanged(GameStateType state) {
  MelquadeAnimationManager* animations = MelquadeAnimationManager::Instance();
  switch (state) {
    case GameStateType::WaitingForDeal:
      // Drawn before the reset so that the box keeps the applied look of the finished round; after
      // it the offer would be 0 and the box would fall back to a plain look. The early return
      // avoids a second refresh, which would do just that.
      RefreshBox(state);
      if (wasMultiplierUsed) ResetMultiplier();
      return;
    case GameStateType::Dealing:
      // Lowered before SetNextMultiplier, which raises it again at the last step; the other order
      // would lose that. The displays are likewise ended first, so the border it may start is not
      // stopped at once.
      wasMultiplierUsed = false;
      if (animations != nullptr) {
        animations->OnHandMultipliersAnimationComplete();
        animations->OnBonusBoxBorderAnimationComplete();
      }
      if (currentOfferedMultiplier > 0) {
        SetNextMultiplier();
      } else if (bonusBetActive) {
        HasMultiplierBeenWon();
      }
      break;
    case GameStateType::Drawing:
      if (animations != nullptr) animations->OnMultiplierAwardedAnimationComplete();
      if (MelquadeAudioManager* audio = MelquadeAudioManager::Instance()) audio->StopAllSounds();
      if (wasMultiplierUsed) ApplyMultipliersToHands();
      break;
    default:
      break;
  }
  RefreshBox(state);
}

void MelquadeBonusManager::Awake() { Engine::InstanceSlot<MelquadeBonusManager>::Set(this); }

void MelquadeBonusManager::OnDestroy() { Engine::InstanceSlot<MelquadeBonusManager>::Release(this); }

void MelquadeBonusManager::OnEnable() {
  betHandle_ = BettingSystem::onBetChanged.Add([this] { OnBetChanged(); });
  paytableHandle_ = Manager::OnPaytableChange.Add([this](Paytable* paytable) { OnPaytableChanged(paytable); });
  stateHandle_ = Manager::onStateChanged.Add([this](GameStateType state) { OnGameStateChanged(state); });
}

// The handlers capture this, so all three are removed with the handles kept from OnEnable.
void MelquadeBonusManager::OnDisable() {
  BettingSystem::onBetChanged.Remove(betHandle_);
  Manager::OnPaytableChange.Remove(paytableHandle_);
  Manager::onStateChanged.Remove(stateHandle_);
}

}  // namespace Poker::Melquade
