/*
 * Shows the training panel: lamps, small cards, labels, the light's toggle and the exit button. It
 * decides from the game, the paytable and the bet whether the light can be used, and reports that
 * through the on and off callbacks, which StopLightBehaviour fills in. That class in turn calls
 * back here to light lamps and show cards. stopLightEnabled holds the choice made with the toggle,
 * while stopLightActiveStatus says whether training mode is on. Small faces are created hidden as
 * cards are dealt, revealed with the advice, and destroyed when the lights are hidden.
 */
#include "poker/trainer/light/StopLightInterfaceBehaviour.h"

#include "engine/core/InstanceSlot.h"
#include "poker/core/bets/BettingSystem.h"
#include "poker/core/round/BusWiring.h"
#include "poker/core/dealing/DealingSystem.h"
#include "poker/core/round/GameStateManagerBehaviour.h"
#include "poker/core/round/RoundServices.h"
#include "poker/trainer/light/MiniCardManagerBehaviour.h"
#include "poker/trainer/light/StoplightUse.h"

namespace Common::Stoplight {

namespace {
using M = Common::Core::MessengerMessageType;
using Manager = Poker::GameStateManagerBehaviour;
constexpr Engine::Color kDim(0.5f, 0.5f, 0.5f, 1);
constexpr float kExitLift = 20;  // the exit button sits higher when the panel has no light to show

bool WaitingForDeal() { return Manager::GetState() == Poker::GameStateType::WaitingForDeal; }
}  // namespace

StopLightInterfaceBehaviour* StopLightInterfaceBehaviour::GetInstance() {
  return Engine::InstanceSlot<StopLightInterfaceBehaviour>::Get();
}

bool StopLightInterfaceBehaviour::UseStoplight() const { return UsesStoplight(); }

bool StopLightInterfaceBehaviour::StoplightAvailable(const Poker::Paytable* paytable) const {
  return PaytableHasStoplight(paytable);
}

// ---- helpers

void StopLightInterfaceBehaviour::SetShown(const Engine::Ref<Engine::GameObject>& object, bool shown) {
  // An unset reference is skipped, so a scene may leave out parts of the panel.
  if (Engine::GameObject* o = object.Get()) o->SetActive(shown);
}

void StopLightInterfaceBehaviour::SetShown(const Engine::Component* component, bool shown) {
  if (component != nullptr) component->gameObject()->SetActive(shown);
}

void StopLightInterfaceBehaviour::SetLabel(const Engine::Ref<Engine::Text>& label, const std::string& text) {
  if (Engine::Text* t = label.Get()) t->text = text;
}

void StopLightInterfaceBehaviour::InvokeOn() const {
  if (StopLightOnButtonClicked) StopLightOnButtonClicked();
}

void StopLightInterfaceBehaviour::InvokeOff() const {
  if (StopLightOffButtonClicked) StopLightOffButtonClicked();
}

void StopLightInterfaceBehaviour::PlaceExit(bool enabled) {
  if (Engine::RectTransform* rect = exitRectTransform.Get()) {
    rect->SetAnchoredPosition(enabled ? exitTrainingEnabledPos : exitTrainingDisabledPos);
  }
}

Engine::Image* StopLightInterfaceBehaviour::Lamp(StopLightState state) const {
  switch (state) {
    case StopLightState::Green:
      return stopLightGreen.Get();
    case StopLightState::Yellow:
      return stopLightYellow.Get();
    case StopLightState::Red:
      return stopLightRed.Get();
    // None, Off and On have no lamp. SetShown ignores the null, so callers need no check of their
    // own.
    default:
      return nullptr;
  }
}

// ---- lifecycle

void StopLightInterfaceBehaviour::Awake() {
  Engine::InstanceSlot<StopLightInterfaceBehaviour>::Set(this);
  if (Engine::Button* exit = exitTrainingModeButton.Get()) {
    if (!exitRectTransform) exitRectTransform = &Engine::RectTransform::On(*exit->gameObject());
    // The scene's position is read before PlaceExit first moves the button, so the lift is
    // measured from the laid-out place. A button at y 100 gets 120 as its position without a
    // light.
    exitTrainingEnabledPos = exitRectTransform.Get()->anchoredPosition();
    exitTrainingDisabledPos = {exitTrainingEnabledPos.x, exitTrainingEnabledPos.y + kExitLift};
    exit->onClick.AddListener([this] { ExitTrainingMode(); });
  }
}

void StopLightInterfaceBehaviour::TakeMiniCardManager() {
  MiniCardManager = gameObject()->GetComponent<MiniCardManagerBehaviour>();
  // Five empty slots, one per card of the hand. Without backs the list is left alone, and
  // CardDealt makes no faces.
  if (!miniBacks.empty()) miniFronts.assign(5, {});
}

void StopLightInterfaceBehaviour::Start() {
  Reset();
  TakeMiniCardManager();
  OnStart();
}

void StopLightInterfaceBehaviour::OnDestroy() { Engine::InstanceSlot<StopLightInterfaceBehaviour>::Release(this); }

void StopLightInterfaceBehaviour::Listen(bool add) {
  Poker::Wire<M::UpdateBetPreviews>(add, {this, [this](const float&) { CheckIfStoplightEnabled(); }});
  Poker::Wire<M::OnPaytableSet>(add, {this, [this](Poker::Paytable* const& p) { OnPaytableSet(p); }});
}

// ---- the panel's look

void StopLightInterfaceBehaviour::Reset() {
  const bool use = UseStoplight();
  SetShown(stoplightEnabledContent, use);
  SetShown(stoplightDisabledContent, !use);
  if (use) {
    stopLightEnabled = true;
    PlaceExit(true);
    SetLabel(enabledStoplightButtonText, kDisableLabel);
    if (Engine::Button* button = enableStoplightButton.Get()) {
      // Clearing first keeps one listener however often Reset runs; two would toggle the light
      // twice per click and cancel out.
      button->onClick.RemoveAllListeners();
      button->onClick.AddListener([this] { toggleStopLight(); });
    }
  } else {
    stopLightEnabled = false;
    SetShown(enableStoplightButton.Get(), false);
    PlaceExit(false);
    SetLabel(disabledStoplightText, stoplightNotAvailableTextGame);
  }
  // Off darkens all three lamps, whatever the second argument.
  SetCurrentStopLightHidden(StopLightState::Off, true);
}

void StopLightInterfaceBehaviour::OnPaytableSet(Poker::Paytable* paytable) {
  // A paytable change counts only between hands, so the panel does not switch its content in the
  // middle of one.
  if (!UseStoplight() || !WaitingForDeal()) return;
  if (StoplightAvailable(paytable)) {
    HideLights();
    SetShown(stoplightDisabledContent, false);
    SetShown(stoplightEnabledContent, true);
    InvokeOn();
    // With training mode off the button stays hidden; ShowTrainingModePanel decides about it
    // later.
    if (stopLightActiveStatus) SetShown(enableStoplightButton.Get(), true);
  } else {
    SetLabel(disabledStoplightText, stoplightNotAvailableTextPaytable);
    SetShown(stoplightDisabledContent, true);
    SetShown(stoplightEnabledContent, false);
    InvokeOff();
    SetShown(enableStoplightButton.Get(), false);
  }
}

// Compares the whole bet with the highest possible one and covers the light when it falls short.
// The callbacks are called on every pass, even when nothing has changed since the last.
void StopLightInterfaceBehaviour::CheckIfStoplightEnabled() {
  Poker::RoundServices& services = Poker::RoundServices::Get();
  if (services.IsTrackingPlay()) return;
  Poker::BettingSystem* bets = Poker::BettingSystem::GetInstance();
  if (bets == nullptr) return;
  const Poker::DealingSystem* dealer = Poker::DealingSystem::GetInstance();
  const int hands = bets->GetNumberOfHandsAvailable();
  int maximum = 0;
  int bet = 0;
  if (dealer != nullptr && dealer->LineBetting) {
    // With 9 lines, 3 hands and 5 credits as the limits, the maximum is 9 * 3 * 5 = 135; the bet
    // multiplies the values now chosen in the same way.
    maximum = bets->GetMaximumLinesPerHand() * hands * bets->GetMaximumBetPerHand(false);
    bet = bets->GetLinesBet() * bets->GetBetPerHand() * bets->GetHandsBet();
  } else {
    maximum = bets->GetMaximumBetPerHand(false) * hands;
    // Hands may carry different bets, so they are added one by one. With 3 hands available at 5
    // each the maximum is 15; betting 5 on only two of them gives 10, and the light is covered.
    for (int hand = 0; hand < bets->GetHandsBet(); ++hand) bet += bets->GetCurrentBet(hand);
  }
  if (bet < maximum) {
    SetShown(disabledStoplightPanel, true);
    // Turns the light off without touching stopLightEnabled, so the player's choice survives a
    // smaller bet and is restored below once the bet is back at the maximum.
    InvokeOff();
    ShowBacks();
    TintBacks(kDim);
  } else {
    ShowBacks();
    TintBacks(Engine::Color::white());
    SetShown(disabledStoplightPanel, false);
    if (stopLightEnabled) {
      InvokeOn();
    } else {
      InvokeOff();
    }
  }
  // ShowTrainingModePanel switches on every child, this cover included, and uses the state kept
  // here to set it right again.
  const Engine::GameObject* cover = disabledStoplightPanel.Get();
  disabledPanelActiveState = cover != nullptr && cover->activeInHierarchy();
}

void StopLightInterfaceBehaviour::toggleStopLight() {
  Poker::RoundServices& services = Poker::RoundServices::Get();
  // The light cannot be switched during a hand. Where the in-game UI exists the player is told to
  // finish the hand first; otherwise the press does nothing.
  if (!WaitingForDeal()) {
    if (services.HasInGameUIManager()) services.ShowFinishHandPrompt();
    return;
  }
  services.PlayButtonClick();
  if (stopLightEnabled) {
    // The label names what the next press will do, not the present state.
    SetLabel(enabledStoplightButtonText, kEnableLabel);
    InvokeOff();
  } else {
    SetLabel(enabledStoplightButtonText, kDisableLabel);
    InvokeOn();
  }
  stopLightEnabled = !stopLightEnabled;
}

// ---- training mode

void StopLightInterfaceBehaviour::ActivateTrainingMode() {
  if (!stopLightActiveStatus) ShowTrainingModePanel();
  // Runs even when the panel was already showing; only the panel step depends on the status.
  if (Manager::GetInstance() != nullptr) Manager::ActivateOfflineCredits();
}

void StopLightInterfaceBehaviour::DeactivateTrainingMode(bool ignoreCurrentState) {
  // ignoreCurrentState forces both the hiding and the credits call when the status already says
  // training mode is off.
  if (!stopLightActiveStatus && !ignoreCurrentState) return;
  HidePanel();
  if (Manager::GetInstance() != nullptr) Manager::DeactivateOfflineCredits();
}

void StopLightInterfaceBehaviour::HidePanel() {
  // Clearing the status also stops the judging, since StopLightBehaviour::CheckScenario tests it
  // and then lets draws through.
  stopLightActiveStatus = false;
  TempHideTrainingModePanel();
}

void StopLightInterfaceBehaviour::TempHideTrainingModePanel() {
  // Leaves stopLightActiveStatus as it is, so training mode still counts as on while the panel is
  // out of sight.
  for (const auto& child : gameObject()->children()) child->SetActive(false);
}

void StopLightInterfaceBehaviour::ShowTrainingModePanel() {
  stopLightActiveStatus = true;
  const bool use = UseStoplight();
  // Everything goes on first and the exceptions are put right afterwards; in the other order this
  // loop would undo them.
  for (const auto& child : gameObject()->children()) child->SetActive(true);
  SetShown(enableStoplightButton.Get(), use);
  SetShown(disabledStoplightPanel, disabledPanelActiveState);
  const bool available = StoplightAvailable(Manager::GetActivePaytable());
  if (use && !available) SetShown(enableStoplightButton.Get(), false);
  // The lower exit position is used only when the game has a light and the active paytable
  // supports it.
  PlaceExit(use && available);
}

void StopLightInterfaceBehaviour::ExitTrainingMode() {
  Poker::RoundServices& services = Poker::RoundServices::Get();
  // Either frame is a shell: in the hub-launched one the exit button did nothing at all.
  if (!services.HasInGameUIManager() && !services.HasGameUIController()) return;
  // The mode changes only between hands; at any other time the player gets the prompt instead.
  if (services.CanChangeGameMode() && WaitingForDeal()) {
    services.SetTrackingMode();
  } else {
    services.ShowFinishHandPrompt();
  }
}

// ---- small cards and lamps

void StopLightInterfaceBehaviour::DestroyFace(int slot) {
  if (slot < 0 || static_cast<size_t>(slot) >= miniFronts.size()) return;
  Engine::Ref<Engine::Image>& face = miniFronts[static_cast<size_t>(slot)];
  if (Engine::Image* image = face.Get()) Engine::Destroy(image->gameObject());
  // The slot is emptied along with the object, so later passes over miniFronts find no face there.
  face = {};
}

void StopLightInterfaceBehaviour::CardDealt(int slot, const Poker::Card& card) {
  if (miniBacks.empty() || MiniCardManager == nullptr) return;
  if (slot < 0 || static_cast<size_t>(slot) >= miniBacks.size() || static_cast<size_t>(slot) >= miniFronts.size()) return;
  // A face left from a hand whose lights were never hidden (the light was off) goes first, or it would linger.
  DestroyFace(slot);
  Engine::Image* face = MiniCardManager->LoadCard(card);
  if (face == nullptr) return;
  Engine::GameObject* object = face->gameObject();
  // The face stays hidden behind its back until ShowBestHolds reveals it.
  object->SetActive(false);
  Engine::GameObject* parent = backPanel.Get() != nullptr ? backPanel.Get() : gameObject();
  object->SetParent(parent, false);
  // The face takes over the back's anchors, pivot, position, size and scale, so it lands exactly
  // where the back was when the two are swapped. Without a back in this slot it keeps the
  // template's own layout.
  if (const Engine::Button* back = miniBacks[static_cast<size_t>(slot)].Get()) {
    const Engine::RectTransform& from = Engine::RectTransform::On(*back->gameObject());
    Engine::RectTransform& to = Engine::RectTransform::On(*object);
    to.anchorMin = from.anchorMin;
    to.anchorMax = from.anchorMax;
    to.pivot = from.pivot;
    to.SetAnchoredPosition(from.anchoredPosition());
    to.sizeDelta = from.sizeDelta;
    object->transform.localScale = back->gameObject()->transform.localScale;
  }
  face->preserveAspect = true;
  // The picture takes no pointer input, so it cannot catch clicks meant for something beneath it.
  face->raycastTarget = false;
  miniFronts[static_cast<size_t>(slot)] = face;
}

void StopLightInterfaceBehaviour::HideLights() {
  for (int slot = 0; slot < 5; ++slot) {
    // Destroys the faces, where ShowBacks merely hides them; afterwards the advice has nothing to
    // show until new cards are dealt.
    DestroyFace(slot);
    if (static_cast<size_t>(slot) < miniBacks.size()) {
      if (Engine::Button* back = miniBacks[static_cast<size_t>(slot)].Get()) {
        back->gameObject()->SetActive(true);
        back->interactable = false;
      }
    }
  }
}

void StopLightInterfaceBehaviour::ShowBestHolds(const StopLightBehaviour::Holds& best) {
  for (size_t slot = 0; slot < 5 && slot < miniBacks.size(); ++slot) {
    // The back goes even when the slot has no face, which leaves that place empty.
    SetShown(miniBacks[slot].Get(), false);
    if (slot >= miniFronts.size()) continue;
    if (Engine::Image* face = miniFronts[slot].Get()) {
      face->gameObject()->SetActive(true);
      // Cards to hold stay bright and the rest are dimmed. With best = {true, true, false, false,
      // false}, slots 0 and 1 are white and slots 2 to 4 half grey.
      face->color = best[slot] ? Engine::Color::white() : kDim;
    }
  }
}

void StopLightInterfaceBehaviour::ShowBacks() {
  for (const auto& back : miniBacks) SetShown(back.Get(), true);
  // The faces are kept, so a later ShowBestHolds in the same hand can reveal them again.
  for (const auto& face : miniFronts) SetShown(face.Get(), false);
}

void StopLightInterfaceBehaviour::TintBacks(Engine::Color color) {
  for (const auto& back : miniBacks) {
    if (Engine::Button* b = back.Get()) {
      // A button may lack an image, and such a back keeps its look.
      if (Engine::Image* image = b->image()) image->color = color;
    }
  }
}

void StopLightInterfaceBehaviour::UndimBacks() { TintBacks(Engine::Color::white()); }
void StopLightInterfaceBehaviour::DimBacks() { TintBacks(kDim); }

void StopLightInterfaceBehaviour::OnButtonClicked() {
  Poker::RoundServices::Get().PlayButtonClick();
  // Unlike toggleStopLight, this acts in any game state and leaves stopLightEnabled and the label
  // alone.
  InvokeOn();
  ShowBacks();
  UndimBacks();
}

void StopLightInterfaceBehaviour::OffButtonClicked() {
  Poker::RoundServices::Get().PlayButtonClick();
  InvokeOff();
  ShowBacks();
  DimBacks();
}

void StopLightInterfaceBehaviour::SetCurrentStopLightHidden(StopLightState state, bool hide) {
  if (state == StopLightState::Off) {
    // Off means no lamp at all, so the hide argument is not consulted and the method returns
    // early.
    for (StopLightState lamp : {StopLightState::Green, StopLightState::Yellow, StopLightState::Red}) {
      SetShown(Lamp(lamp), false);
    }
    return;
  }
  SetShown(Lamp(state), !hide);
}

}  // namespace Common::Stoplight
