#include "poker/trainer/mobile/MobileStoplightInterface.h"

#include "engine/anim/Tweens.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "foundation/ui/WindowController.h"
#include "poker/core/round/BusWiring.h"
#include "poker/core/round/GameStateManagerBehaviour.h"
#include "poker/core/round/RoundServices.h"
#include "poker/trainer/training/TrainingInterface.h"

namespace Common::Mobile {

namespace {
using M = Common::Core::MessengerMessageType;
using Manager = Poker::GameStateManagerBehaviour;
using State = Common::Stoplight::StopLightBehaviour::StopLightState;

// Every tween of the icon carries this id, so a new showing stops the old one wherever it is.
constexpr const char* kTouchIconTween = "MobileStoplightInterface.touchIcon";
}  // namespace

Common::UI::WindowController* MobileStoplightInterface::Window() const {
  return gameObject()->GetComponentInChildren<Common::UI::WindowController>(true);
}

// ---- lifecycle

void MobileStoplightInterface::Start() {
  // Does the whole setup itself and does not call the base Start, so a setup step added there has
  // to be added here too.
  const bool use = UseStoplight();
  SetShown(stoplightEnabledContent, use);
  SetShown(stoplightDisabledContent, !use);
  if (use) {
    stopLightEnabled = true;
    SetLabel(enabledStoplightButtonText, kDisableLabel);
    if (Engine::Button* button = enableStoplightButton.Get()) {
      // Clearing first leaves a single toggle listener; two would switch the light on and straight
      // off again with one tap.
      button->onClick.RemoveAllListeners();
      button->onClick.AddListener([this] { toggleStopLight(); });
    }
  } else {
    stopLightEnabled = false;
    SetShown(enableStoplightButton.Get(), false);
    SetLabel(disabledStoplightText, stoplightNotAvailableTextGame);
  }
  SetCurrentStopLightHidden(State::Off, true);
  if (Engine::Button* exit = exitTrainingModeButton.Get()) {
    exit->onClick.RemoveAllListeners();
    exit->onClick.AddListener([this] { ExitTrainingMode(); });
  }
  TakeMiniCardManager();
  if (MiniCardManager == nullptr) Engine::Log::Error("Broken MiniCardManager");
  OnStart();
  HideTouchIcon();
  const Common::UI::WindowController* window = Window();
  // A panel without a window counts as expanded, so it gets the shrink text and the icon
  // animation.
  OnTrainingModeWindowStateChange(window == nullptr || !window->isMinimized);
}

void MobileStoplightInterface::OnEnable() {
  if (Common::UI::WindowController* window = Window()) {
    // The window is remembered so that OnDisable removes the handler from the very object it was
    // added to, even if a new search would find another.
    window_ = window;
    windowHandle_ = window->OnWindowStateChange.Add([this](bool open) { OnTrainingModeWindowStateChange(open); });
  }
  StopLightInterfaceBehaviour::OnEnable();
}

void MobileStoplightInterface::OnDisable() {
  if (Common::UI::WindowController* window = window_.Get()) window->OnWindowStateChange.Remove(windowHandle_);
  window_ = {};
  // Stops the icon's sequence, which could otherwise run on after the panel is disabled.
  Engine::Tweens::Kill(kTouchIconTween);
  StopLightInterfaceBehaviour::OnDisable();
}

// ---- the window and its icon

void MobileStoplightInterface::OnTrainingModeWindowStateChange(bool expanded) {
  SetLabel(subheadingText, expanded ? shrinkSubheading : expandSubheading);
  // Collapsing changes only the text; an icon animation already running is left to finish.
  if (expanded) ShowTouchIcon();
}

void MobileStoplightInterface::HideTouchIcon() {
  Engine::RectTransform* icon = touchIcon.Get();
  if (icon == nullptr) return;
  // Only x is reset, so the height set in the scene survives. Running tweens are not stopped here,
  // which is why ShowTouchIcon kills them before calling this.
  icon->SetAnchoredPosition({touchIconStartX, icon->anchoredPosition().y});
  if (auto* image = icon->gameObject()->GetComponent<Engine::Image>()) image->color.a = 0;
}

void MobileStoplightInterface::ShowTouchIcon() {
  Engine::Tweens::Kill(kTouchIconTween);
  HideTouchIcon();
  Engine::RectTransform* icon = touchIcon.Get();
  if (icon == nullptr) return;
  auto* image = icon->gameObject()->GetComponent<Engine::Image>();
  Engine::SequenceHandle sequence = Engine::Tweens::NewSequence();
  sequence.SetId(kTouchIconTween);
  // Steps run one after another: 0.6 + 1 + 2 + 2 + 2 + 1 = 8.6 seconds with an image. Without one
  // both fades drop out and 6.6 seconds remain.
  sequence.AppendInterval(0.6f);
  if (image != nullptr) sequence.Append(Engine::Tweens::Fade(image, 1, 1));
  sequence.Append(Engine::Tweens::AnchorPosX(icon, touchIconEndX, 2));
  sequence.Append(Engine::Tweens::AnchorPosX(icon, touchIconStartX, 2));
  sequence.Append(Engine::Tweens::AnchorPosX(icon, touchIconEndX, 2));
  if (image != nullptr) sequence.Append(Engine::Tweens::Fade(image, 0, 1));
}

// ---- the panel's steps, phone style

void MobileStoplightInterface::CardDealt(int slot, const Poker::Card& card) {
  if (!UseStoplight()) return;
  Poker::RoundServices& services = Poker::RoundServices::Get();
  // Without an in-game UI manager there is no mode to ask about, so the card is dealt.
  if (services.HasInGameUIManager() && !services.IsTrainingGameMode()) return;
  // Clears the slot before the base class deals into it, so a redrawn card does not lie on top of
  // the old face.
  DestroyFace(slot);
  StopLightInterfaceBehaviour::CardDealt(slot, card);
}

void MobileStoplightInterface::CheckIfStoplightEnabled() {
  // During tracked play nothing is touched, not even by the base class.
  if (Poker::RoundServices::Get().IsTrackingPlay()) return;
  // Goes first, so that the cover flag is read below as the base check leaves it.
  StopLightInterfaceBehaviour::CheckIfStoplightEnabled();
  if (disabledPanelActiveState) {
    // Below the maximum only the cover shows.
    SetShown(stoplightEnabledContent, false);
    SetShown(stoplightDisabledContent, false);
    return;
  }
  const bool enabled = UseStoplight() && StoplightAvailable(Manager::GetActivePaytable());
  SetShown(stoplightEnabledContent, enabled);
  SetShown(stoplightDisabledContent, !enabled);
}

void MobileStoplightInterface::ShowTrainingModePanel() {
  stopLightActiveStatus = true;
  const bool use = UseStoplight();
  const Engine::GameObject* self = gameObject();
  const Engine::GameObject* toggle = enableStoplightButton.Get() ? enableStoplightButton.Get()->gameObject() : nullptr;
  const Engine::GameObject* exit = exitTrainingModeButton.Get() ? exitTrainingModeButton.Get()->gameObject() : nullptr;
  // Every object below the panel, at any depth, active or not.
  std::vector<Engine::GameObject*> below;
  for (const auto& child : self->children()) below.push_back(child.get());
  // The list grows while it is walked, giving children, then grandchildren and so on. The index
  // stays valid when push_back moves the storage, where an iterator would not.
  for (size_t i = 0; i < below.size(); ++i) {
    Engine::GameObject* object = below[i];
    // Children are queued before the name test, so objects under a skipped heading picture are
    // still activated.
    for (const auto& child : object->children()) below.push_back(child.get());
    const std::string& name = object->name();
    if (name.find("IMG_Min") != std::string::npos || name.find("IMG_Max") != std::string::npos) continue;
    // Without the light, the toggle and exit buttons keep whatever state they had.
    if ((object == toggle || object == exit) && !use) continue;
    object->SetActive(true);
  }
  // Showing everything also showed what the training window keeps hidden below the maximum bet (its best-hold
  // backs and statistics, over the cover): it chooses again, as the desktop panel leaves it to.
  Common::Mother::Universal::Game::Training::TrainingInterface::OnWindowEnabled();
  SetShown(disabledStoplightPanel, disabledPanelActiveState);
  if (disabledPanelActiveState) SetShown(stoplightEnabledContent, false);
  // Comes last because it overrides the cover: with the flag set but no table for the paytable,
  // the cover is hidden again and the disabled content shows instead.
  if (!use || !StoplightAvailable(Manager::GetActivePaytable())) {
    SetShown(enableStoplightButton.Get(), false);
    SetShown(disabledStoplightPanel, false);
    SetShown(stoplightEnabledContent, false);
    SetShown(stoplightDisabledContent, true);
  }
  ShowTouchIcon();
}

void MobileStoplightInterface::OnPaytableSet(Poker::Paytable* paytable) {
  if (StoplightAvailable(paytable)) SetLabel(disabledStoplightText, "");
  StopLightInterfaceBehaviour::OnPaytableSet(paytable);
}

// ---- no panel

void NoStoplightOverride::OnEnable() { Invoke("CheckIfStoplightExists", [this] { CheckIfStoplightExists(); }, 0.5f); }

void NoStoplightOverride::OnDisable() {
  // Disabling within the half second drops the pending check, which would otherwise start
  // listening on a disabled component.
  CancelInvoke("CheckIfStoplightExists");
  if (listenerActive) {
    Listen(false);
    listenerActive = false;
  }
}

void NoStoplightOverride::Listen(bool add) {
  Poker::Wire<M::CheckStopLight>(add, {this, [this](const float& f) { OverrideStoplight(f); }});
}

void NoStoplightOverride::CheckIfStoplightExists() {
  // The listenerActive test prevents a second subscription, which would answer one check with two
  // draws.
  if (Common::Stoplight::StopLightInterfaceBehaviour::GetInstance() != nullptr || listenerActive) return;
  listenerActive = true;
  Listen(true);
}

// The incoming number is not used; the answer carries 0 whatever was sent.
void NoStoplightOverride::OverrideStoplight(float) {
  Common::Core::MessengerMessage<M::ReallyDraw>::Broadcast(0.0f);
}

}  // namespace Common::Mobile
