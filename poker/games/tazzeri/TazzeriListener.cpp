/*
 * Draws, shows and closes the multipliers of the three hands, and holds the next deal while they
 * close. An evaluated deal enters through onAltDealReceived, which fills multiplicands and calls
 * showMultipliers; each column then runs its own wait, and the third to finish releases the held
 * wins and a waiting royal. A new paytable or the next deal leads to hideMultipliers, which zeroes
 * the same array, so a zero for hand 0 means that nothing is up.
 */
#include "poker/games/tazzeri/TazzeriListener.h"

#include "engine/core/InstanceSlot.h"
#include "engine/core/Log.h"
#include "foundation/Messenger.h"
#include "foundation/PublicMessenger.h"
#include "poker/core/dealing/DealingSystem.h"
#include "poker/core/dealing/Hand.h"
#include "poker/core/paytables/Paytable.h"
#include "poker/core/round/BusWiring.h"
#include "poker/core/views/HandInterfaceBehaviour.h"
#include "poker/games/tazzeri/TazzeriDealingSystem.h"
#include "poker/games/tazzeri/TazzeriGameStateController.h"

namespace Poker::Tazzeri {

namespace {
using M = Common::Core::MessengerMessageType;
using P = Common::Core::PublicMessengerMessageType;

// The table every paytable falls back on when its family has none of its own.
constexpr int kFallbackFamily = static_cast<int>(GameFamily::F0SF1);
constexpr int kCards = 5;

void SetMultiplier(int hand, int multiplier) {
  if (DealingSystem* dealer = DealingSystem::GetInstance()) dealer->SetHandMultiplier(hand, multiplier);
}
}  // namespace

TazzeriListener* TazzeriListener::GetInstance() { return Engine::InstanceSlot<TazzeriListener>::Get(); }

void TazzeriListener::Awake() {
  Engine::InstanceSlot<TazzeriListener>::Set(this);
  if (!gameStateController) gameStateController = gameObject()->GetComponent<TazzeriGameStateController>();
  multipliers = TazzeriMultiplierTables();
  // The fallback table is put in place at once, so a deal evaluated before the first OnPaytableSet
  // still has odds to draw from.
  multiplierGenerator = multipliers[kFallbackFamily];
  for (size_t i = 0; i < leftAnimators.size(); ++i) {
    if (Engine::Animator* left = leftAnimators[i].Get()) left->Play("LeftInitial");
    if (i < rightAnimators.size()) {
      if (Engine::Animator* right = rightAnimators[i].Get()) right->Play("RightInitial");
    }
  }
}

void TazzeriListener::Start() { ShowLogos(); }

void TazzeriListener::OnDestroy() { Engine::InstanceSlot<TazzeriListener>::Release(this); }

// Called with true on enable and false on disable, so a bonus or paytable change sent while the
// component is disabled is not picked up here.
void TazzeriListener::Listen(bool add) {
  WirePublic<P::BonusBetChanges>(add, {this, [this](const bool& b) { onBonusBetChanges(b); }});
  Wire<M::OnPaytableSet>(add, {this, [this](Paytable* const& p) { OnPaytableSet(p); }});
  WirePublic<P::HideWinIndicators>(add, {this, [this](const int& h) { onHideWinIndicators(h); }});
  WirePublic<P::VolumeChanged>(add, {this, [this](const float& v) { onVolumeChanged(v); }});
  Wire<M::HideAllHandIndicators>(add, {this, [this](const float& f) { DrawBegins(f); }});
  WirePublic<P::AltDealEvaluationReceived>(add, {this, [this](const HandResultType& r) { onAltDealReceived(r); }});
}

// ---- the draw ---------------------------------------------------------------------------------------------------

void TazzeriListener::OnPaytableSet(Paytable* paytable) {
  if (paytable == nullptr) return;
  paytableFamily = static_cast<int>(paytable->family);
  auto found = multipliers.find(paytableFamily);
  if (found == multipliers.end()) {
    // A family without odds of its own still draws, from the common table, rather than from nothing.
    Engine::Log::Warning("No multiplier table for family ", paytableFamily, ": using F0SF1");
    found = multipliers.find(kFallbackFamily);
  }
  // The new odds are copied in, and the close that follows keeps multipliers drawn from the former
  // odds from staying on the hands.
  if (found != multipliers.end()) multiplierGenerator = found->second;
  hideMultipliers();
}

void TazzeriListener::onAltDealReceived(HandResultType result) {
  if (result == HandResultType::Nothing || !isBonus) return;
  // All three values are drawn before anything is shown, because showMultipliers reads the whole
  // array.
  for (int hand = 0; hand < 3; ++hand) multiplicands[hand] = multiplierGenerator.getRandomMultiplier(hand);
  showMultipliers();
}

// Needs multiplicands filled beforehand. The active flag and the dealing system's multipliers are
// set here, before the waits end, so the hand views that resume afterwards read the new values.
void TazzeriListener::showMultipliers() {
  multipliersActive = true;
  for (int hand = 0; hand < 3; ++hand) {
    const int m = multiplicands[hand];
    if (m <= 0) continue;
    Engine::Log::Info("Multi for hand ", hand, " = ", m);
    PlayRightReelAnimator(hand, m, false);
    PlayLeftReelAnimator(hand, false, getNonArrowAnimationColour(m));
    SetMultiplier(hand, m);
    const int tier = getMultiplierSoundIndex(m);
    // A tier without a clip stays silent: with two clips in the list, a 12 (tier 2) opens without
    // a sound.
    if (Engine::AudioSource* source = audioSource.Get(); source != nullptr && tier < static_cast<int>(multiplierOpenSounds.size())) {
      source->PlayOneShot(multiplierOpenSounds[tier]);
    }
    Engine::Animator* right = hand < static_cast<int>(rightAnimators.size()) ? rightAnimators[hand].Get() : nullptr;
    StartRoutine(WaitForAnimationComplete(right));
  }
}

Engine::Routine TazzeriListener::WaitForAnimationComplete(Engine::Animator* animator) {
  if (animator != nullptr) animator->speed = 1;
  // The pause comes before the length is read, so the length is that of the state playing by then.
  // A state of 0.5 s makes 0.6 s in all; a missing animator still counts as complete after 0.1 s
  // and does not block the other columns.
  co_await Engine::Seconds(kOpenSettleSeconds);
  const float length = animator != nullptr ? animator->currentStateLength() : 0.0f;
  if (length > 0) co_await Engine::Seconds(length);
  MultiplierAnimationComplete();
}

// Three calls make one showing: the first two only count, and the third sets the counter back to 0
// for the next showing. The held wins are released first and the waiting royal is paid after them.
void TazzeriListener::MultiplierAnimationComplete() {
  if (++animationCompleteCount < 3) return;
  animationCompleteCount = 0;
  Common::Core::PublicMessengerMessage<P::ResumeProspectiveEvaluation>::Broadcast(true);
  TazzeriDealingSystem* dealer = TazzeriDealingSystem::Instance();
  if (dealer != nullptr && dealer->isWaitingToResumeRoyalFlushDealt) dealer->ResumeRoyalFlushDealt();
}

// The return value tells continueDeal whether there is a close to wait for. A repeated call finds
// hand 0 at zero and returns false, with no animation and no sound.
bool TazzeriListener::hideMultipliers() {
  multipliersActive = false;
  if (multiplicands[0] <= 0) return false;
  for (size_t i = 0; i < leftAnimators.size() && i < multiplicands.size(); ++i) {
    if (multiplicands[i] <= 0) continue;
    PlayLeftReelAnimator(static_cast<int>(i), true, "");
    PlayRightReelAnimator(static_cast<int>(i), multiplicands[i], true);
  }
  // Zeroed only after the loop, because the closing state's name is built from the old value: a 7
  // plays "Close7".
  multiplicands = {0, 0, 0};
  // Multiplier 0 is stored as 1: the hands pay plainly again.
  for (int hand = 0; hand < 3; ++hand) SetMultiplier(hand, 0);
  if (Engine::AudioSource* source = audioSource.Get()) source->PlayOneShot(mutliplierClose);
  // A showing cut short by the close never resumes late.
  animationCompleteCount = 0;
  return true;
}

// ---- the next deal ----------------------------------------------------------------------------------------------

void TazzeriListener::interceptDeal() {
  // The last round's hand and held indicators go before the routine starts, so they do not linger
  // while the columns close.
  if (DealingSystem* dealer = DealingSystem::GetInstance()) {
    for (const Engine::Ref<Hand>& hand : dealer->Hands) {
      HandInterfaceBehaviour* view = hand ? hand->GetInterface() : nullptr;
      if (view == nullptr) continue;
      view->HideHandIndicator();
      for (int card = 0; card < kCards; ++card) view->HideHeldIndicators(card);
    }
  }
  StartRoutine(continueDeal());
}

Engine::Routine TazzeriListener::continueDeal() {
  // The deal is released on both paths, and only a real close adds the wait. The controller has
  // already stopped the change to Dealing, so without the call to deal() the round would stay
  // held.
  if (hideMultipliers()) co_await Engine::Seconds(kCloseSeconds);
  if (TazzeriGameStateController* controller = gameStateController.Get()) controller->deal();
}

// ---- the columns ------------------------------------------------------------------------------------------------

void TazzeriListener::PlayLeftReelAnimator(int reel, bool closing, const std::string& colour) {
  if (reel < 0 || reel >= static_cast<int>(leftAnimators.size())) return;
  // Opening with an 8 plays "ArrowThinOpen_Purple". Closing ignores the colour, which is why
  // hideMultipliers can pass an empty one.
  if (Engine::Animator* left = leftAnimators[reel].Get()) left->Play(closing ? std::string("ArrowThinClose") : "ArrowThinOpen_" + colour);
}

void TazzeriListener::PlayRightReelAnimator(int reel, int multiplier, bool closing) {
  if (reel < 0 || reel >= static_cast<int>(rightAnimators.size())) return;
  // The multiplier is part of the state name: a 5 plays "Open5" and later "Close5", so the close
  // must be given the value that was opened.
  if (Engine::Animator* right = rightAnimators[reel].Get()) right->Play((closing ? "Close" : "Open") + std::to_string(multiplier));
}

std::string TazzeriListener::getNonArrowAnimationColour(int multiplier) {
  switch (multiplier) {
    case 1: case 2: case 3: case 4: case 5: return "Blue";
    case 7: case 8: case 10: return "Purple";
    case 12: return "Red";
    default: return "";
  }
}

// The tiers follow the colour groups above: 5 is Blue and tier 0, 10 is Purple and tier 1, 12 is
// Red and tier 2. A value moved between groups has to move in both methods.
int TazzeriListener::getMultiplierSoundIndex(int multiplier) {
  if (multiplier == 7 || multiplier == 8 || multiplier == 10) return 1;
  return multiplier == 12 ? 2 : 0;
}

// Speed 0 freezes each sprite where it stands. In this class only WaitForAnimationComplete sets a
// speed back to 1, and it does so for the right column's animator it was given.
void TazzeriListener::rollupAnimations() {
  for (const Engine::Ref<Engine::Animator>& sprite : multiplierSprites) {
    if (Engine::Animator* animator = sprite.Get()) animator->speed = 0;
  }
}

// ---- other handlers ---------------------------------------------------------------------------------------------

void TazzeriListener::ShowLogos() {
  if (Engine::GameObject* on = logo_betMax.Get()) on->SetActive(isBonus);
  if (Engine::GameObject* off = logo_notBetMax.Get()) off->SetActive(!isBonus);
}

// Multipliers already up are not touched; the new flag counts from the next evaluated deal.
void TazzeriListener::onBonusBetChanges(bool enabled) {
  isBonus = enabled;
  ShowLogos();
}

void TazzeriListener::onHideWinIndicators(int) { rollupAnimations(); }

void TazzeriListener::onVolumeChanged(float volume) {
  if (Engine::AudioSource* source = audioSource.Get()) source->volume = volume;
}

// Runs on HideAllHandIndicators and cuts off an opening clip that is still sounding.
void TazzeriListener::DrawBegins(float) {
  if (Engine::AudioSource* source = audioSource.Get()) source->Stop();
}

}  // namespace Poker::Tazzeri
