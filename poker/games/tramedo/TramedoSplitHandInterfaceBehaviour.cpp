/*
 * Turns a four of a kind at the full bet into bonus picks and runs the timed show that goes with
 * it. ShowStandardEvaluation starts it all: it counts the picks into handPicks, gives them to the
 * bonus manager, pauses the dealing system and starts three routines. These run side by side and
 * are tied together only by their delays and by the shared handPicks and bonusIndicator. The
 * spawned indicator is reached through bonusIndicator alone, so every removal goes through
 * DestroyBonusIndicator.
 */
#include "poker/games/tramedo/TramedoSplitHandInterfaceBehaviour.h"

#include "engine/core/Log.h"
#include "engine/ui/RectTransform.h"
#include "foundation/PublicMessenger.h"
#include "foundation/audio/AudioManagerBehaviour.h"
#include "poker/core/cards/PayCategories.h"
#include "poker/core/round/BusWiring.h"
#include "poker/core/round/EvalManagerBehaviour.h"
#include "poker/core/round/GameStateManagerBehaviour.h"
#include "poker/games/superglendor/BonusManager.h"
#include "poker/games/tramedo/BonusMode.h"
#include "poker/games/tramedo/TramedoDealingSystem.h"

namespace Poker::Tramedo {

namespace {
using R = HandResultType;
using P = Common::Core::PublicMessengerMessageType;
using Manager = GameStateManagerBehaviour;
using SuperGlendor::BonusManager;

// Results too coarse to price in picks; GetNumberOfBonusPicks swaps them for the hand's specific
// category.
bool IsGeneralFour(R result) {
  return result == R::FourW || result == R::FiveK_1Deuce || result == R::FiveK || result == R::FourOfAKind_Natural ||
         result == R::FourOfAKind;
}
}  // namespace

void TramedoSplitHandInterfaceBehaviour::Listen(bool add) {
  StandardSplitHandInterfaceBehaviour::Listen(add);
  WirePublic<P::RemoveBonusIndicator>(add, {this, [this](const bool& b) { RemoveBonusIndicator(b); }});
}

void TramedoSplitHandInterfaceBehaviour::Enable() { StandardSplitHandInterfaceBehaviour::Enable(); }
void TramedoSplitHandInterfaceBehaviour::Disable() { StandardSplitHandInterfaceBehaviour::Disable(); }

int TramedoSplitHandInterfaceBehaviour::GetNumberOfBonusPicks(HandResultType result) {
  if (IsGeneralFour(result)) {
    // The lookup goes by hand index, not by the result passed in. A result that is already
    // specific skips it and is counted as it stands.
    result = BonusManager::GetSpecificPaycat(GetHandIndex());
    Engine::Log::Info("Result = ", ToString(result));
  }
  return BonusManager::GetNumberOfPicks(result);
}

void TramedoSplitHandInterfaceBehaviour::ShowStandardEvaluation(HandResultType result) {
  if (handIndicatorObject) handIndicatorObject->interactable = bGold;
  BonusManager* bonus = BonusManager::GetInstance();
  // The Drawing state keeps a four of a kind that is only dealt from earning picks before the
  // draw.
  if (Bet == kBonusBet && bonus != nullptr && BonusManager::IsFourOfAKindSpecific(GetHandIndex()) &&
      Manager::GetState() == GameStateType::Drawing) {
    // Stored before the routines start, because CreateBonusIndicator chooses its prefab from
    // handPicks.
    handPicks = GetNumberOfBonusPicks(result);
    bonus->AddPicks(handPicks);
    if (TramedoDealingSystem* dealer = TramedoDealingSystem::Get()) dealer->SetDrawingPaused(true);
    StartRoutine(CreateBonusIndicator(result));
    StartRoutine(BlinkBonusIndicator());
    // Must follow every pause set here: this routine is what lifts it again.
    StartRoutine(Unpause(Manager::GetState()));
  }
  // Runs for every hand, with the result as it came in and not the specific category used for the
  // count.
  BaseShowStandardEvaluation(result);
}

void TramedoSplitHandInterfaceBehaviour::SetBlinkIndicators(bool blink) {
  blinkIndicators = blink;
  if (blink) StartRoutine(KeepBlinkingIndicator());
}

void TramedoSplitHandInterfaceBehaviour::HideHandIndicator() {
  if (handIndicatorObject) handIndicatorObject->gameObject()->SetActive(false);
  if (dealHandIndicatorObject) dealHandIndicatorObject->gameObject()->SetActive(false);
  DestroyBonusIndicator();
  Common::Core::PublicMessengerMessage<P::HideWinIndicators>::Broadcast(GetHandIndex());
}

void TramedoSplitHandInterfaceBehaviour::RemoveBonusIndicator(bool) { DestroyBonusIndicator(); }

void TramedoSplitHandInterfaceBehaviour::DestroyBonusIndicator() {
  // The reference is cleared along with the object, so a blink routine that wakes later finds no
  // image and does nothing.
  if (Engine::Image* image = bonusIndicator.Get()) Engine::Destroy(image->gameObject());
  bonusIndicator = nullptr;
}

// The indicator blinks whole, its caption with it.
void TramedoSplitHandInterfaceBehaviour::ShowIndicatorImage(bool shown) {
  if (Engine::Image* image = bonusIndicator.Get()) image->gameObject()->SetActive(shown);
}

void TramedoSplitHandInterfaceBehaviour::PlayIndicatorSound() {
  auto* audio = Common::Core::Audio::AudioManagerBehaviour::Instance();
  if (audio != nullptr && BonusMode::instance != nullptr) audio->PlayClip(BonusMode::instance->bonusIndicatorSound);
}

// ---- routines --------------------------------------------------------------------------------------------------

Engine::Routine TramedoSplitHandInterfaceBehaviour::Unpause(GameStateType) {
  co_await Engine::Seconds(kDrawPauseSeconds);
  TramedoDealingSystem* dealer = TramedoDealingSystem::Get();
  // The dealer is looked up again after the wait, since it may have gone in the meantime.
  if (dealer == nullptr) co_return;
  dealer->drawingPaused = false;
  // The pause is lifted first, then a collect that was left waiting for it is started.
  if (dealer->collectWinningsOnUnpause) dealer->SetStateCollectWinnings();
}

Engine::Routine TramedoSplitHandInterfaceBehaviour::CreateBonusIndicator(HandResultType) {
  if (handPicks == -1) co_await Engine::NextFrame();
  co_await Engine::Seconds(0.5f);
  // Three picks use entry 2; no picks give -1, and the routine ends without an indicator.
  const int entry = handPicks - 1;
  if (entry < 0 || entry >= static_cast<int>(picks.size())) co_return;
  // An indicator still standing goes first, or the assignment below would lose the only reference
  // to it.
  DestroyBonusIndicator();
  Engine::GameObject* made = Engine::Instantiate(picks[static_cast<size_t>(entry)], gameObject());
  Engine::Vector2 at{BonusIndicatorPosition.x, BonusIndicatorPosition.y};
  // The scene offset is added to the button's position: a button at (100, 40) with offset (0, 30)
  // gives (100, 70). Without a button the offset is the position.
  if (Engine::Button* indicator = handIndicatorObject.Get()) {
    const Engine::Vector2 from = Engine::RectTransform::On(*indicator->gameObject()).anchoredPosition();
    at = {from.x + at.x, from.y + at.y};
  }
  Engine::RectTransform::On(*made).SetAnchoredPosition(at);
  bonusIndicator = made->GetComponent<Engine::Image>();
  // The flag is static and so shared by all hands: at the fastest speed the first to get here
  // plays the sound and the rest stay silent.
  if (!(Manager::IsFastestSpeed() && BonusMode::bonusAudioPlayed)) PlayIndicatorSound();
  BonusMode::bonusAudioPlayed = true;
}

Engine::Routine TramedoSplitHandInterfaceBehaviour::BlinkBonusIndicator() {
  // Counts from the same moment as CreateBonusIndicator, whose 0.5 s wait must stay shorter than
  // this one for the indicator to exist when it is hidden.
  co_await Engine::Seconds(0.8f);
  ShowIndicatorImage(false);
  co_await Engine::Seconds(0.5f);
  ShowIndicatorImage(true);
  // The repeat has a flag of its own, as the first sound has already set bonusAudioPlayed by now.
  if (!(Manager::IsFastestSpeed() && BonusMode::bonusAudioRepeat)) PlayIndicatorSound();
  BonusMode::bonusAudioRepeat = true;
}

Engine::Routine TramedoSplitHandInterfaceBehaviour::KeepBlinkingIndicator() {
  if (!bonusIndicator) co_return;
  // The flag is read once per 1.2 s cycle, so a blink that is switched off still finishes its
  // cycle and ends with the indicator shown.
  while (blinkIndicators) {
    ShowIndicatorImage(false);
    co_await Engine::Seconds(0.5f);
    ShowIndicatorImage(true);
    co_await Engine::Seconds(0.7f);
  }
  ShowIndicatorImage(true);
}

}  // namespace Poker::Tramedo
