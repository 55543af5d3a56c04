/*
 * Decides whether a round rolls two dice and holds the round while they run. InterceptGameState
 * picks the moment and RollDice makes the dice, which report back through the static
 * DiceRollAnimationComplete and DiceAnimationComplete; once both have arrived, SetMultiplier shows
 * the panel, and its tweens end in OnMoveToMultiplierDone, which releases the round. A dealt top
 * award enters by OnHandleTopAward and takes the same path, but hands back to the dealing system.
 * Both faces must be settled before RollDice, since the hands, the dice and the panel each work
 * from dice1Roll and dice2Roll separately.
 */
#include "poker/games/lutteram/LutteramGameStateController.h"

#include "engine/anim/Tweens.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "foundation/Messenger.h"
#include "foundation/PublicMessenger.h"
#include "foundation/startup/GaffChecker.h"
#include "poker/core/bets/BettingSystem.h"
#include "poker/core/paytables/Paytable.h"
#include "poker/core/round/BusWiring.h"
#include "poker/core/round/RoundServices.h"
#include "poker/core/views/DealingSystemInterfaceBehaviour.h"
#include "poker/games/lutteram/LutteramAudioManager.h"
#include "poker/games/lutteram/LutteramDealingSystem.h"
#include "poker/games/lutteram/LutteramHandInterface.h"

namespace Poker::Lutteram {

namespace {

using Common::Core::MessengerMessage;
using Common::Core::PublicMessengerMessage;
using M = Common::Core::MessengerMessageType;
using P = Common::Core::PublicMessengerMessageType;

// A ref with no object is passed over, so a scene may leave a panel out.
void SetShown(const Engine::Ref<Engine::GameObject>& object, bool shown) {
  if (Engine::GameObject* o = object.Get()) o->SetActive(shown);
}

Engine::Vector3 Lerp(Engine::Vector3 a, Engine::Vector3 b, float t) {
  return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
}

}  // namespace

// ---- the instance ----------------------------------------------------------------------------------------------

LutteramGameStateController* LutteramGameStateController::instance() {
  // The cast passes a null through, so one test by the caller covers both no controller and
  // another game's controller.
  return dynamic_cast<LutteramGameStateController*>(GameStateController::GetInstance());
}

LutteramGameStateController::DiceRollType LutteramGameStateController::diceRollType() {
  LutteramGameStateController* controller = instance();
  return controller != nullptr ? controller->selectedDiceRollType : None;
}

namespace {

// The controller a test hook may force: only where the games may be forced at all.
LutteramGameStateController* Forcible() {
  return Common::Core::GaffChecker::CanGaff() ? LutteramGameStateController::instance() : nullptr;
}

// A forced die: a face, and never in tracked play, where the dice drawn for a round due to roll on the draw are
// already its own.
bool ForcibleDie(int value) { return value >= 1 && value <= 6 && !RoundServices::Get().IsTrackingPlay(); }

}  // namespace

void LutteramGameStateController::SetCheatRollType(DiceRollType type) {
  if (LutteramGameStateController* controller = Forcible()) controller->cheatRollType = type;
}

void LutteramGameStateController::SetDice1(int value) {
  LutteramGameStateController* controller = Forcible();
  // A value outside 1 to 6 leaves the previous face in place. A face set here lasts only until the
  // next GenerateDiceRoll; a forced roll type skips that call, so the two hooks used together give
  // a chosen roll.
  if (controller != nullptr && ForcibleDie(value)) controller->dice1Roll = value;
}

void LutteramGameStateController::SetDice2(int value) {
  LutteramGameStateController* controller = Forcible();
  if (controller != nullptr && ForcibleDie(value)) controller->dice2Roll = value;
}

// ---- lifecycle -------------------------------------------------------------------------------------------------

void LutteramGameStateController::Awake() {
  GameStateController::Awake();
  // The steps are scaled in place, so a second pass would compound the factor. With timeScale 2 a
  // roll time of 5 s becomes 10 s, and the tumbling steps stretch with it.
  for (std::vector<DiceRotation>* steps : {&dice1Rotation, &dice2Rotation}) {
    for (DiceRotation& step : *steps) step.time *= timeScale;
  }
  dice2Delay *= timeScale;
  dice1RollTime *= timeScale;
  dice2RollTime *= timeScale;
  diceMoveTime *= timeScale;
  diceOrientRotateTime *= timeScale;
}

void LutteramGameStateController::Start() {
  bettingSystem = BettingSystem::GetInstance();
  dealingSystem = dynamic_cast<LutteramDealingSystem*>(DealingSystem::GetInstance());
  dice1Roll = dice2Roll = 1;
  SetShown(diceSidePanel, true);
  SetShown(activeSidePanel, false);
  if (Engine::GameObject* spawn = multiplierSpawn.Get()) {
    // Read before the destroy, and in local coordinates: SetMultiplier uses it unchanged for
    // panels made under PanelParent, so it matches the marker's spot when the marker has that same
    // parent.
    multiplierSpawnPosition = spawn->transform.localPosition;
    Engine::Destroy(spawn);
  }
  SetShown(lutteramLogo, true);
  SetShown(lastGamePlayed, false);
}

void LutteramGameStateController::OnEnable() {
  GameStateController::OnEnable();
  Listen(true);
}

void LutteramGameStateController::OnDisable() {
  // Undone in the reverse order of OnEnable.
  Listen(false);
  GameStateController::OnDisable();
}

// One list serves both directions, so a message added here is also dropped on disable.
void LutteramGameStateController::Listen(bool add) {
  WirePublic<P::LutteramHandleTopAward>(add, {this, [this](const bool& b) { OnHandleTopAward(b); }});
  WirePublic<P::BonusBetChanges>(add, {this, [this](const bool& b) { OnBonusBetChanges(b); }});
  Wire<M::OnPaytableSet>(add, {this, [this](Paytable* const& p) { OnPaytableSet(p); }});
}

// ---- the roll --------------------------------------------------------------------------------------------------

void LutteramGameStateController::SelectDiceRollType() {
  // A forced roll is for play that is not tracked: a tracked round always draws its own.
  if (cheatRollType != None && !RoundServices::Get().IsTrackingPlay()) {
    // The faces are left as they stand, because no GenerateDiceRoll follows on this way out.
    selectedDiceRollType = cheatRollType;
    return;
  }
  selectedDiceRollType = RollTypeFor(Engine::Random::Range(0, kRollOutcomes));
  // The faces are drawn with the type, even when the roll is due only on the draw: they then wait
  // in dice1Roll and dice2Roll until the Drawing case or a dealt top award uses them.
  if (selectedDiceRollType != None) GenerateDiceRoll();
}

LutteramGameStateController::DiceRollType LutteramGameStateController::RollTypeFor(int r) {
  // A draw outside the range counts as no roll. Within it, 4 still rolls on the deal, 5 to 7 roll
  // on the draw, and 8 to 47 give None.
  if (r < 0 || r >= kRollOutcomes) return None;
  if (r <= kLastRollOnDeal) return RollOnDeal;
  return r <= kLastRollOnDraw ? RollOnDraw : None;
}

void LutteramGameStateController::GenerateDiceRoll() {
  // Two separate draws, not one draw of the sum: a sum of 7 has six pairs behind it, a sum of 12
  // only one.
  dice1Roll = Engine::Random::Range(1, 7);
  dice2Roll = Engine::Random::Range(1, 7);
  Engine::Log::Info("Generate Dice 1", dice1Roll, " Dice 2", dice2Roll);
}

void LutteramGameStateController::SetOnAllHands(int m) {
  if (LutteramDealingSystem* dealer = dealingSystem.Get()) dealer->SetHandMultiplier(m);
}

void LutteramGameStateController::HideHandParts() {
  LutteramDealingSystem* dealer = dealingSystem.Get();
  if (dealer == nullptr) return;
  if (DealingSystemInterfaceBehaviour* view = dealer->GetInterface()) view->HideAllHandIndicators();
  for (const Engine::Ref<Hand>& hand : dealer->Hands) {
    // A hand that is unset or whose view is of another type has no flames to hide and is skipped.
    if (auto* handView = hand ? dynamic_cast<LutteramHandInterface*>(hand->GetInterface()) : nullptr) handView->HideFlames();
  }
  MessengerMessage<M::HideAllHeldIndicators>::Broadcast(0.0f);
}

// Panels and glows are made as siblings of the dice panel, so its localPosition can be used
// directly as their place or target.
Engine::GameObject* LutteramGameStateController::PanelParent() const {
  Engine::GameObject* panel = diceSidePanel.Get();
  return panel != nullptr ? panel->parent() : nullptr;
}

// The one slot holds either the flown panel or the glow. Clearing it before a new one is stored
// keeps the two from showing together.
void LutteramGameStateController::DestroyMultiplier() {
  if (Engine::GameObject* shown = multiplier.Get()) Engine::Destroy(shown);
  multiplier = nullptr;
}

bool LutteramGameStateController::InterceptGameState(GameStateType NextState) {
  switch (NextState) {
    case GameStateType::WaitingForDeal: {
      // A value above 1 means a roll completed in the round just ended. The value is itself the
      // index, so the size test keeps a short list from being read past its end.
      if (multiplierValue > 1 && static_cast<size_t>(multiplierValue) < multiplierGlows.size()) {
        DestroyMultiplier();
        if (Engine::GameObject* glow = Engine::Instantiate(multiplierGlows[static_cast<size_t>(multiplierValue)], PanelParent())) {
          if (Engine::GameObject* panel = diceSidePanel.Get()) glow->transform.localPosition = panel->transform.localPosition;
          glow->transform.localEulerAngles = {};
          glow->transform.localScale = multiplierGlowScale;
          multiplier = glow;
        }
      }
      if (dealingSystem) {
        if (multiplierValue > 1) {
          SetShown(lutteramLogo, false);
          SetShown(lastGamePlayed, true);
        }
        Engine::Log::Info("Resetting Multiplier!");
        SetOnAllHands(1);
        PublicMessengerMessage<P::LutteramSetMultiplier>::Broadcast(1);
        cheatRollType = selectedDiceRollType = None;
        LutteramAudioManager::StopBonusMusic();
      }
      // Reset last, because the glow and the last game display above are both chosen by the old
      // value. If this state is asked for again before another roll, the value is 1 and the glow
      // stays.
      multiplierValue = 1;
      return false;
    }
    case GameStateType::Dealing: {
      // The last round's display is cleared before the bonus bet is looked at, so it goes even
      // when this round cannot roll.
      SetShown(diceSidePanel, true);
      SetShown(lastGamePlayed, false);
      HideHandParts();
      DestroyMultiplier();
      BettingSystem* bets = bettingSystem.Get();
      // Without the bonus bet the round leaves before SelectDiceRollType, so no roll is chosen for
      // it.
      if (bets == nullptr || !bets->IsBonusBetActive()) return false;
      SelectDiceRollType();
      if (selectedDiceRollType != RollOnDeal) return false;
      // The hands take the multiplier before the dice have shown it: faces 3 and 4 set 7 here, and
      // SetMultiplier later shows the same sum, as the faces do not change in between.
      SetOnAllHands(dice1Roll + dice2Roll);
      // Must be set before the dice start: OnMoveToMultiplierDone reads it to know that this held
      // state is what has to be continued.
      rollInGameState = true;
      RollDice();
      return true;
    }
    case GameStateType::Drawing: {
      if (selectedDiceRollType != RollOnDraw) return false;
      if (LutteramDealingSystem* dealer = dealingSystem.Get()) {
        if (Hand* hand0 = dealer->GetHand(0)) hand0->HideAllUnheldCards();
      }
      SetOnAllHands(dice1Roll + dice2Roll);
      rollInGameState = true;
      RollDice();
      return true;
    }
    case GameStateType::CollectWinnings: LutteramAudioManager::StopBonusMusic(); return false;
    default: return false;
  }
}

// ---- the dice --------------------------------------------------------------------------------------------------

Engine::GameObject* LutteramGameStateController::MakeDie(LutteramDicePath* rollPath, LutteramDicePath* orientPath,
                                                         float yaw, float delay, const std::vector<DiceRotation>& steps,
                                                         int face, float rollTime, Engine::Ref<LutteramDice>& die) {
  // A missing path gives an empty list, and the die then keeps the place its template gave it.
  std::vector<Engine::Vector3> roll = rollPath != nullptr ? rollPath->Points() : std::vector<Engine::Vector3>{};
  std::vector<Engine::Vector3> orient = orientPath != nullptr ? orientPath->Points() : std::vector<Engine::Vector3>{};
  Engine::GameObject* object = Engine::Instantiate(diceTemplate, diceParent.Get());
  if (object == nullptr) return nullptr;
  if (!roll.empty()) object->transform.localPosition = roll.front();
  object->transform.localEulerAngles = {0, yaw, 0};
  auto* dice = object->GetComponent<LutteramDice>();
  // Stored before StartRoll, since the completion callbacks find the dice through this ref.
  die = dice;
  if (dice == nullptr) return object;
  dice->initialDelay = delay;
  dice->SetPath(std::move(roll), std::move(orient));
  dice->SetRotations(steps, face, diceOrientRotateTime);
  // Comes last: the delay, the paths and the turns have to be on the die before its roll begins.
  dice->StartRoll(rollTime);
  return object;
}

void LutteramGameStateController::RollDice() {
  SetShown(diceSidePanel, false);
  SetShown(lutteramLogo, true);
  Engine::Log::Info("Dice 1 ", dice1Roll, " Dice 2 ", dice2Roll);
  if (LutteramDealingSystem* dealer = dealingSystem.Get()) {
    if (DealingSystemInterfaceBehaviour* view = dealer->GetInterface()) view->HideAllHandIndicators();
  }
  dice1 = MakeDie(diceRollPath1.Get(), diceOrientPath1.Get(), 45, 0, dice1Rotation, dice1Roll, dice1RollTime, lutteramDice1);
  dice2 = MakeDie(diceRollPath2.Get(), diceOrientPath2.Get(), 0, timeScale * dice2Delay, dice2Rotation, dice2Roll,
                  dice2RollTime, lutteramDice2);
  LutteramAudioManager::PlayDiceRollSound();
}

void LutteramGameStateController::DiceRollAnimationComplete(LutteramDice* die) {
  (void)die;
  LutteramGameStateController* controller = instance();
  if (controller == nullptr) return;
  LutteramDice* first = controller->lutteramDice1.Get();
  LutteramDice* second = controller->lutteramDice2.Get();
  const auto done = [](const LutteramDice* d) { return d != nullptr && d->animationState == LutteramDice::AnimationState::RollComplete; };
  // Runs once for each die that stops. The first finds the other not yet at RollComplete and
  // returns; the second sends both off together. Testing both states makes the order of stopping
  // irrelevant.
  if (!done(first) || !done(second)) return;
  first->StartMoveToCenter(controller->diceMoveTime);
  second->StartMoveToCenter(controller->diceMoveTime);
}

void LutteramGameStateController::DiceAnimationComplete(Engine::GameObject* die) {
  LutteramGameStateController* controller = instance();
  if (controller == nullptr || die == nullptr) return;
  if (die == controller->dice1.Get()) {
    controller->lutteramDice1 = nullptr;
  } else if (die == controller->dice2.Get()) {
    controller->lutteramDice2 = nullptr;
  }
  // An arrived die has its ref cleared, so the first arrival finds the other ref still set and
  // stops here. The objects stay in dice1 and dice2 for DeleteDice.
  if (controller->lutteramDice1 || controller->lutteramDice2) return;
  controller->SetMultiplier(controller->dice1Roll + controller->dice2Roll);
  controller->StartRoutine(controller->DeleteDice());
}

Engine::Routine LutteramGameStateController::DeleteDice() {
  co_await Engine::Seconds(secondTilDiceDeletes);
  // The refs are read after the wait, so a die already gone by then is skipped.
  if (Engine::GameObject* d = dice1.Get()) Engine::Destroy(d);
  if (Engine::GameObject* d = dice2.Get()) Engine::Destroy(d);
}

// ---- the multiplier panel --------------------------------------------------------------------------------------

void LutteramGameStateController::SetMultiplier(int newMultiplier) {
  // Kept until the next WaitingForDeal, which picks the glow by it.
  multiplierValue = newMultiplier;
  LutteramAudioManager::PlayMultiplierAwardSound();
  SetShown(lutteramLogo, true);
  SetShown(lastGamePlayed, false);
  PublicMessengerMessage<P::LutteramSetMultiplier>::Broadcast(newMultiplier);
  DestroyMultiplier();
  Engine::GameObject* panel = newMultiplier >= 0 && static_cast<size_t>(newMultiplier) < multiplierPanels.size()
                                  ? Engine::Instantiate(multiplierPanels[static_cast<size_t>(newMultiplier)], PanelParent())
                                  : nullptr;
  if (panel == nullptr) {
    // A scene without the panel still goes on with the round.
    OnMoveToMultiplierDone();
    return;
  }
  panel->transform.localPosition = multiplierSpawnPosition;
  panel->transform.localEulerAngles = {};
  multiplier = panel;
  // Read before the spawn scale overwrites it, as the tween needs it for its end. From 1.5 to an
  // own scale of 1, t = 0.5 gives 1.25.
  const Engine::Vector3 own = panel->transform.localScale;
  const Engine::Vector3 from = multiplierScaleOnSpawn;
  panel->transform.localScale = from;
  Engine::Tweens::Value(0, 1, multiplierScaleDuration, [panel, from, own](float t) { panel->transform.localScale = Lerp(from, own, t); }, panel)
      .OnComplete([this] { OnScaleMultiplierDone(); });
}

void LutteramGameStateController::OnScaleMultiplierDone() {
  Engine::GameObject* panel = multiplier.Get();
  Engine::GameObject* dicePanel = diceSidePanel.Get();
  // Without a panel or a target the flight is skipped but the ending still runs; otherwise the
  // round would stay held.
  if (panel == nullptr || dicePanel == nullptr) {
    OnMoveToMultiplierDone();
    return;
  }
  // RollDice has hidden the dice panel, but a hidden object keeps its position and still serves as
  // the landing place.
  Engine::Tweens::LocalMove(panel, dicePanel->transform.localPosition, multiplierFlyToDuration).OnComplete([this] {
    OnMoveToMultiplierDone();
  });
}

void LutteramGameStateController::OnMoveToMultiplierDone() {
  // Faces 5 and 5 (10) play the voice and the music; 4 and 5 (9) do not.
  if (dice1Roll + dice2Roll > kVoiceAbove) {
    LutteramAudioManager::PlayLutteramMan();
    LutteramAudioManager::PlayBonusMusic();
  }
  if (rollInGameState) {
    Continue();
  } else if (LutteramDealingSystem* dealer = dealingSystem.Get()) {
    dealer->CompleteHandlingTopAward();
  }
  // Marks the roll as spent. After a dealt top award has used the roll due on the draw, the
  // Drawing case finds None and does not roll a second time.
  selectedDiceRollType = None;
}

// ---- messages --------------------------------------------------------------------------------------------------

void LutteramGameStateController::OnHandleTopAward(bool) {
  // Nothing is drawn here: the faces come from the deal's selection. The flag sends the ending to
  // CompleteHandlingTopAward instead of Continue.
  rollInGameState = false;
  SetOnAllHands(dice1Roll + dice2Roll);
  RollDice();
}

void LutteramGameStateController::OnBonusBetChanges(bool active) {
  if (active) {
    SetShown(staticSidePanel, false);
    SetShown(activeSidePanel, true);
    SetShown(diceSidePanel, true);
    SetShown(lutteramLogo, true);
    SetShown(lastGamePlayed, false);
  } else {
    // Only the two side panels swap back; the dice panel, logo and last game display stay as they
    // were.
    SetShown(staticSidePanel, true);
    SetShown(activeSidePanel, false);
  }
}

void LutteramGameStateController::OnPaytableSet(Paytable*) {
  SetShown(lutteramLogo, true);
  SetShown(diceSidePanel, true);
  SetShown(lastGamePlayed, false);
  HideHandParts();
  DestroyMultiplier();
  // Listening begins in OnEnable, so a paytable can arrive before Start has filled bettingSystem;
  // the instance is then asked for directly.
  BettingSystem* bets = bettingSystem ? bettingSystem.Get() : BettingSystem::GetInstance();
  OnBonusBetChanges(bets != nullptr && bets->IsBonusBetActive());
}

}  // namespace Poker::Lutteram
