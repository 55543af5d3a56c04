/*
 * Runs the wheel bonus from the dealt hand that earns it to the return to the game. Each stage
 * hands its successor to an animation, the wheel or a counter as a callback, and where that object
 * is missing it calls the successor directly, so the round still reaches ContinueGame.
 * OnSpinPressed settles the segment and the win before the wheel turns; the later stages only
 * present wheelWins. A first spin that lands on the respin segment sets awaitingRespin, which
 * sends the sequence through a touch, the wheel's flip and one more spin before the win is counted
 * up.
 */
#include "poker/games/ossiric/OssiricBonusManager.h"

#include <numeric>

#include "engine/core/GameObject.h"
#include "engine/core/InstanceSlot.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/ui/Input.h"
#include "foundation/startup/GaffChecker.h"
#include "poker/core/bets/BettingSystem.h"
#include "poker/core/paytables/Paytable.h"
#include "poker/core/round/BusWiring.h"
#include "poker/core/round/GameStateController.h"
#include "poker/core/round/GameStateManagerBehaviour.h"
#include "poker/core/round/RoundServices.h"
#include "poker/games/ossiric/DigitCounter.h"
#include "poker/games/ossiric/OssiricAnimationController.h"
#include "poker/games/ossiric/OssiricAudio.h"
#include "poker/games/ossiric/OssiricBonusWeights.h"
#include "poker/games/ossiric/OssiricPlayScreen.h"
#include "poker/games/wheels/OssiricWheel.h"

namespace Poker::Ossiric {

namespace {
using M = Common::Core::MessengerMessageType;
using P = Common::Core::PublicMessengerMessageType;
using Manager = GameStateManagerBehaviour;
using R = HandResultType;
constexpr const char* kInvokeSpin = "InvokeSpin";

OssiricAudio* Audio() { return OssiricAudio::Instance(); }

// Looked up anew for each draw, so the weights follow the active paytable. They sit on the
// paytable's own object; with no paytable or no such component the result is null and the draw
// falls back to equal weights.
const OssiricBonusWeights* ActiveWeights() {
  Paytable* paytable = Manager::GetActivePaytable();
  return paytable != nullptr ? paytable->gameObject()->GetComponent<OssiricBonusWeights>() : nullptr;
}
}  // namespace

OssiricBonusManager* OssiricBonusManager::Instance() { return Engine::InstanceSlot<OssiricBonusManager>::Get(); }
void OssiricBonusManager::Awake() { Engine::InstanceSlot<OssiricBonusManager>::Set(this); }
void OssiricBonusManager::OnDestroy() { Engine::InstanceSlot<OssiricBonusManager>::Release(this); }

void OssiricBonusManager::Start() {
  if (Engine::Image* logo = handsLogoImage.Get()) logo->SetSprite(OssiricBonusWeights::IsThreeHandGame() ? handsLogo_3 : handsLogo_5);
  if (DigitCounter* counter = betNagCounter.Get()) counter->Hide();
}

void OssiricBonusManager::Listen(bool add) {
  WirePublic<P::DealEvaluationReceived>(add, {this, [this](const HandResultType& r) { OnDealEvaluationReceived(r); }});
  WirePublic<P::FinalEvaluationReceived>(add, {this, [this](const HandResultType& r) { OnDrawEvaluationReceived(r); }});
  Wire<M::OnPaytableSet>(add, {this, [this](Paytable* const& p) { OnPaytableSet(p); }});
}

// ---- the rules -------------------------------------------------------------------------------------------------

bool OssiricBonusManager::BonusActive() const {
  BettingSystem* bets = BettingSystem::GetInstance();
  return bets != nullptr && bets->IsBonusBetActive();
}

GameStateType OssiricBonusManager::CurrentGameState() { return Manager::GetState(); }

OssiricAnimationController* OssiricBonusManager::AnimationController() { return OssiricAnimationController::Instance(); }

bool OssiricBonusManager::IsDeucesGame(const Paytable* paytable) {
  // No paytable counts as not deuces, so DoesEvalAwardBonus then uses the rule for the other
  // games.
  if (paytable == nullptr) return false;
  const GameType type = paytable->GetGameType(Paytable::PaytableType::Standard);
  return type == GameType::Deuces || type == GameType::DeucesWildBonus;
}

bool OssiricBonusManager::IsEightsCategory(HandResultType eval) {
  return eval == R::FourEights || eval == R::FullHouseWithThreeEights || eval == R::ThreeEights || eval == R::FiveEights;
}

bool OssiricBonusManager::DoesEvalAwardBonus(HandResultType eval) {
  // Both rules list the results that earn nothing, so a result not named earns the wheel,
  // including one newly added to the enum. ThreeEights shows the difference: it earns the wheel in
  // the other games but not in a deuces game.
  if (IsDeucesGame(Manager::GetActivePaytable())) {
    return eval != R::Straight && eval != R::ThreeOfAKind && eval != R::ThreeEights && eval != R::Nothing;
  }
  return eval != R::TwoPair && eval != R::JacksOrBetter && eval != R::Nothing;
}

void OssiricBonusManager::OnDealEvaluationReceived(HandResultType eval) {
  // BonusInitiated lets only the first earning hand of a deal start the bonus; further hands would
  // set wheelWins back and restart the opening clip.
  if (CurrentGameState() == GameStateType::Dealing && !BonusInitiated && BonusActive() && DoesEvalAwardBonus(eval)) {
    InitiateBonus();
  }
  // Independent of the bonus: an eights hand is heard without a bonus bet too.
  if (IsEightsCategory(eval)) {
    if (OssiricAudio* audio = Audio()) audio->PlayBonusEvalSound(eval);
  }
}

void OssiricBonusManager::OnDrawEvaluationReceived(HandResultType eval) {
  if (!IsEightsCategory(eval)) return;
  if (OssiricAudio* audio = Audio()) audio->PlayBonusEvalSound(eval);
}

void OssiricBonusManager::OnPaytableSet(Paytable* paytable) {
  // Only the first paytable sets the nag's type; later ones leave it alone.
  if (betNagInitialised) return;
  betNagInitialised = true;
  if (OssiricAnimationController* animation = AnimationController()) animation->SetBetNagType(IsDeucesGame(paytable));
}

void OssiricBonusManager::InitiateBonus() {
  BonusInitiated = true;
  wheelWins = 0;
  if (OssiricAudio* audio = Audio()) audio->OnBonusInitialised();
}

// ---- the weights and the draw ----------------------------------------------------------------------------------

std::vector<int32_t> OssiricBonusManager::UsableWeights(const std::vector<int32_t>& weights, const char* which) {
  const Wheel* wheel = Instance() != nullptr ? Instance()->bonusWheel.Get() : nullptr;
  // The list must match the wheel in use; kSegments stands in when there is no wheel or it reports
  // no segments.
  const size_t segments = static_cast<size_t>(wheel != nullptr && wheel->numberSegments > 0 ? wheel->numberSegments : kSegments);
  bool usable = weights.size() == segments;
  // Summed in 64 bits so that large weights cannot overflow before the range check below.
  int64_t sum = 0;
  for (int32_t w : weights) {
    usable = usable && w >= 0;
    sum += w;
  }
  // The sum must fit an int because GetWeightedSegment passes it to Random::Range. A wrong length,
  // a negative weight or a sum of 0 also rejects the whole list, and the equal weights returned
  // instead keep the draw possible.
  if (usable && sum > 0 && sum <= INT32_MAX) return weights;
  Engine::Log::Warning("OssiricBonusManager: unusable ", which, " weights (", weights.size(), " entries, sum ", sum,
                       "); every segment weighs the same");
  return std::vector<int32_t>(segments, 1);
}

std::vector<int32_t> OssiricBonusManager::WheelSegmentWeights() const {
  const OssiricBonusWeights* weights = ActiveWeights();
  return UsableWeights(weights != nullptr ? weights->GetSegmentWeights(false) : std::vector<int32_t>{}, "base");
}

std::vector<int32_t> OssiricBonusManager::WheelRespinSegmentWeights() const {
  const OssiricBonusWeights* weights = ActiveWeights();
  return UsableWeights(weights != nullptr ? weights->GetSegmentWeights(true) : std::vector<int32_t>{}, "respin");
}

// Lays the weights end to end and finds the stretch the drawn number falls in, taking off each
// weight it passes. With weights 2, 0, 3 a draw of 3 passes the first (3 - 2 = 1), passes the
// second (1 is not below 0) and stops at the third, so segment 2 is returned. A weight of 0 can
// never be picked.
int32_t OssiricBonusManager::GetWeightedSegment(const std::vector<int32_t>& weights) {
  const int64_t sum = std::accumulate(weights.begin(), weights.end(), int64_t{0});
  if (sum <= 0 || sum > INT32_MAX) return -1;
  int32_t r = Engine::Random::Range(0, static_cast<int>(sum));
  for (size_t i = 0; i < weights.size(); ++i) {
    if (r < weights[i]) return static_cast<int32_t>(i);
    r -= weights[i];
  }
  return -1;
}

int32_t OssiricBonusManager::GetWinForSegment(int32_t segment, bool isRespin) {
  // A segment outside the tables, such as the -1 of a failed draw, pays nothing.
  if (segment < 0 || segment >= kSegments) return 0;
  return isRespin ? kWheelRespinSegmentValues[static_cast<size_t>(segment)] : kWheelSegmentValues[static_cast<size_t>(segment)];
}

// Both divisions are whole-number ones, so fractions are dropped: a win of 250 gives 250 / 30 = 8,
// then 8 / 2 = 4. The divisor grows with the win to hold back the time, which makes the result
// drop at a step: 300 gives 10 / 2 = 5, but 301 gives 10 / 5 = 2. A win below 30 gives 0.
float OssiricBonusManager::GetRollupDuration(int32_t w) {
  int32_t t = 100;
  if (w <= 100) {
    t = 1;
  } else if (w <= 300) {
    t = 2;
  } else if (w <= 1000) {
    t = 5;
  } else if (w <= 5000) {
    t = 10;
  } else if (w <= 10000) {
    t = 50;
  }
  return static_cast<float>((w / 30) / t);
}

// ---- the sequence ----------------------------------------------------------------------------------------------

void OssiricBonusManager::PromptToStartBonus() {
  if (OssiricAudio* audio = Audio()) audio->PlayBonusMusic();
  if (OssiricAnimationController* animation = AnimationController()) {
    // The round begins from the prompt's callback, so nothing moves on until the prompt reports
    // back.
    animation->ShowPressToSpinAnimator([this] { BeginBonusRound(); });
    animation->PlayFlamesAnimators();
  } else {
    BeginBonusRound();
  }
}

void OssiricBonusManager::BeginBonusRound() {
  if (DigitCounter* counter = bonusWheelCounter.Get()) counter->Hide();
  if (OssiricAnimationController* animation = AnimationController()) {
    animation->ShowBonusScreen([this] { OnBonusScreenRevealComplete(); });
  } else {
    OnBonusScreenRevealComplete();
  }
}

void OssiricBonusManager::OnBonusScreenRevealComplete() { Invoke(kInvokeSpin, [this] { InvokeSpin(); }, kSpinDelay); }

void OssiricBonusManager::OnSpinPressed(bool isRespin) {
  Wheel* wheel = bonusWheel.Get();
  if (wheel != nullptr) {
    // Removing the old handler first keeps one registration; two would run OnSpinComplete twice
    // for one stop.
    wheel->OnSpinComplete.Remove(spinComplete_);
    spinComplete_ = wheel->OnSpinComplete.Add([this] { OnSpinComplete(); });
  }
  // The first spin draws with the second set and the respin with the first: the machine's own order.
  int32_t segment = GetWeightedSegment(isRespin ? WheelSegmentWeights() : WheelRespinSegmentWeights());
  // The permission is checked again here, since play may have become tracked after GaffWheelAward
  // stored the index.
  if (gaffedWheelIndex >= 0 && ForcingAllowed()) {
    Engine::Log::Info("Do gaff - gaffed: ", gaffedWheelIndex);
    if (!isRespin && gaffTriggerRespin) {
      // The forced respin is used up by the first spin, while gaffedWheelIndex stays set, so the
      // respin that follows lands on it.
      segment = WheelRespinSegment;
      gaffTriggerRespin = false;
    } else {
      segment = gaffedWheelIndex;
    }
  }
  // Assigned, not added: a respin's win replaces whatever the first spin stored.
  wheelWins = GetWinForSegment(segment, isRespin);
  Engine::Log::Info("Chosen Segment = ", segment, " - amounts to ", wheelWins);
  Manager::SetGameSpecificWinnings(wheelWins);
  Engine::Log::Info("Wheel Wins added to. SegmentWin ", wheelWins, " Total Now ", wheelWins);
  // Only a first spin can lead to a respin. On the respin the same index counts as an ordinary
  // segment, so a bonus has at most two spins.
  awaitingRespin = segment == WheelRespinSegment && !isRespin;
  if (OssiricAnimationController* animation = AnimationController()) animation->PlayDragonSpinAnimator();
  if (wheel != nullptr) {
    wheel->SpinWithDelay(segment, kTurnDelay);
  } else {
    // With no wheel to report its stop, the spin ends at once.
    OnSpinComplete();
  }
}

void OssiricBonusManager::OnSpinComplete() {
  if (Wheel* wheel = bonusWheel.Get()) wheel->OnSpinComplete.Remove(spinComplete_);
  spinComplete_ = {};
  if (OssiricAnimationController* animation = AnimationController()) {
    animation->PlaySparkleAnimator([this] { OnWheelSparkleAnimationComplete(); });
  }
  if (OssiricAudio* audio = Audio()) audio->OnWheelStop(awaitingRespin);
  // Called last because OnWheelSparkleAnimationComplete clears awaitingRespin, which OnWheelStop
  // above still has to read.
  if (AnimationController() == nullptr) OnWheelSparkleAnimationComplete();
}

void OssiricBonusManager::OnWheelSparkleAnimationComplete() {
  if (awaitingRespin) {
    // Cleared before the respin is offered, so that the next stop goes on to the win unless its
    // own spin sets it again.
    awaitingRespin = false;
    ShowRespinIcon();
    return;
  }
  if (OssiricAnimationController* animation = AnimationController()) {
    animation->ShowBonusWinAnimator();  // its end calls RollupBonusWins
  } else {
    RollupBonusWins();
  }
}

void OssiricBonusManager::ShowRespinIcon() {
  if (OssiricAnimationController* animation = AnimationController()) animation->ShowRespin();
  // The wait also runs out by itself after kRespinTimeout, so an unanswered prompt cannot hold up
  // the round.
  StartRoutine(ListenForTouch([this] { OnRespinPressed(); }, kRespinTimeout));
}

void OssiricBonusManager::OnRespinPressed() {
  if (OssiricAnimationController* animation = AnimationController()) {
    animation->HideRespin(false);
    animation->FlipWheel([this] { InvokeRespin(); });
  } else {
    InvokeRespin();
  }
}

// The callback is taken by value so that it lives in the routine across the frames it waits; a
// reference could outlast the caller's function object.
Engine::Routine OssiricBonusManager::ListenForTouch(std::function<void()> callback, float timeout) {
  float waited = 0;
  while (true) {
    const bool touched = Engine::Input::GetMouseButtonDown(0) ||
                         (Engine::Input::touchCount() > 0 && Engine::Input::GetTouch(0).phase == Engine::TouchPhase::Began);
    // Checked before the first wait, so a press in the starting frame counts and a timeout of 0
    // ends at once. Time is added per frame: with a timeout of 1 and frames of 0.4, waited goes
    // 0.4, 0.8, 1.2 and the callback runs after the third frame. The return makes it run just
    // once.
    if (touched || waited >= timeout) {
      callback();
      co_return;
    }
    co_await Engine::NextFrame();
    waited += Engine::Time::deltaTime();
  }
}

void OssiricBonusManager::RollupBonusWins() {
  // The sound and the counter get the same duration so that they finish together, though each
  // keeps its own time.
  const float d = GetRollupDuration(wheelWins);
  if (OssiricAudio* audio = Audio()) audio->PlayBonusRollupSound(d);
  if (DigitCounter* counter = bonusWheelCounter.Get()) {
    counter->RunDigitCounter(0, wheelWins, d, [this] { OnBonusRollupComplete(); });
  } else {
    OnBonusRollupComplete();
  }
}

void OssiricBonusManager::OnBonusRollupComplete() {
  // Set before the bonus screen starts to hide, so the nag already carries the win when the game
  // behind comes back.
  ShowBetNagWins();
  if (OssiricAnimationController* animation = AnimationController()) {
    animation->HideBonusScreen([this] { OnBonusScreenHidden(); });
  } else {
    OnBonusScreenHidden();
  }
}

void OssiricBonusManager::OnBonusScreenHidden() {
  if (OssiricAnimationController* animation = AnimationController()) {
    // The flames, the fireball and the wheel go back to rest only after the screen has reported
    // itself hidden.
    animation->StopFlamesAnimators();
    animation->ResetFireballAnimator();
  }
  if (Wheel* wheel = bonusWheel.Get()) wheel->ResetWheel();
  const float d = GetRollupDuration(wheelWins);
  if (OssiricPlayScreen* screen = OssiricPlayScreen::Instance()) {
    StartRoutine(screen->BonusRollup(wheelWins, d, [this] { ContinueGame(); }));
  } else {
    // With no play screen to roll up the win, it is paid here in one step, before the game goes
    // on.
    Manager::AddCash(wheelWins);
    ContinueGame();
  }
}

void OssiricBonusManager::ContinueGame() {
  // Forced values are dropped before the controller continues, so they cannot carry over into a
  // later bonus.
  gaffTriggerRespin = false;
  gaffedWheelIndex = -1;
  if (GameStateController* controller = GameStateController::GetInstance()) controller->Continue();
}

// ---- the bet nag's last win ------------------------------------------------------------------------------------

void OssiricBonusManager::ShowBetNagWins() {
  betNagShowingWins = true;
  if (OssiricAnimationController* animation = AnimationController()) animation->ShowBetNagWins();
  // Shows wheelWins as it stands, so it belongs after the last spin and before InitiateBonus sets
  // it to 0 again.
  if (DigitCounter* counter = betNagCounter.Get()) counter->SetDigits(wheelWins);
}

void OssiricBonusManager::HideBetNagWins() {
  betNagShowingWins = false;
  if (DigitCounter* counter = betNagCounter.Get()) counter->Hide();
  if (OssiricAnimationController* animation = AnimationController()) animation->HideBetNagWins();
}

// ---- forced awards ---------------------------------------------------------------------------------------------

bool OssiricBonusManager::ForcingAllowed() {
  // Both conditions must hold: forcing has to be enabled and the play must not be tracked.
  return Common::Core::GaffChecker::CanGaff() && !RoundServices::Get().IsTrackingPlay();
}

void OssiricBonusManager::GaffWheelAward(int32_t index) {
  if (!ForcingAllowed()) {
    Engine::Log::Warning("OssiricBonusManager: a forced wheel award is not taken here");
    return;
  }
  Engine::Log::Info("Gaff Wheel Index ", index);
  // 0 asks for a random award rather than for segment 0, drawn from both the direct and the respin
  // range.
  if (index == 0) index = Engine::Random::Range(0, 2 * kSegments);
  gaffedWheelIndex = index;
  // Indexes from kSegments up mean a respin first, then a landing: kSegments + 3 forces the respin
  // segment on the first spin and segment 3 on the respin.
  if (index >= kSegments) {
    gaffTriggerRespin = true;
    gaffedWheelIndex = index - kSegments;
  }
  Engine::Log::Info("Final Gaffed Wheel Index ", index, " TriggerRespin ", gaffTriggerRespin ? "True" : "False");
}

void OssiricBonusManager::ResetGaffIndex() {
  // -1 stands for no forced award, since OnSpinPressed takes only an index of 0 or more.
  gaffedWheelIndex = -1;
  gaffTriggerRespin = false;
}

}  // namespace Poker::Ossiric
