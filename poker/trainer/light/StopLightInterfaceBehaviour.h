#pragma once
// StopLightInterfaceBehaviour: the advice light's panel in the poker game frame, and the frame's training-mode
// panel (one per scene, GetInstance).
//
// What it shows: the three lamps, five small cards (a back each, and a face made by the mini-card manager beside
// it for every card dealt to hand 0), the light's statistics, the feature switch ("Enable Stoplight Feature" /
// "Disable Stoplight Feature"), the exit button of training mode and a cover while the bet is below the maximum.
// Every reference is optional: what the scene does not provide is skipped.
//
// While enabled it listens to UpdateBetPreviews (the bet check) and OnPaytableSet. The light installs itself in
// the two delegates at its wake; the panel calls them to switch the light on and off.
//
// Training mode: ActivateTrainingMode shows the panel (its direct children) and switches the round engine to the
// offline credits; DeactivateTrainingMode hides it and switches back. The shell reaches both through the
// instance; leaving by the exit button asks the shell (RoundServices) to go back to tracked play.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Vector.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "poker/core/cards/Card.h"
#include "poker/trainer/light/StopLightBehaviour.h"

namespace Poker {
class Paytable;
}

namespace Common::Stoplight {

class MiniCardManagerBehaviour;

class StopLightInterfaceBehaviour : public Engine::Behaviour {
 public:
  using ButtonClickDelegate = std::function<void()>;
  using StopLightState = StopLightBehaviour::StopLightState;

  static constexpr const char* kEnableLabel = "Enable Stoplight Feature";
  static constexpr const char* kDisableLabel = "Disable Stoplight Feature";

  static StopLightInterfaceBehaviour* GetInstance();

  // ---- set in the scene
  Engine::Ref<Engine::GameObject> stoplightEnabledContent;
  Engine::Ref<Engine::GameObject> stoplightDisabledContent;
  Engine::Ref<Engine::Button> enableStoplightButton;
  Engine::Ref<Engine::Text> enabledStoplightButtonText;
  Engine::Ref<Engine::Image> stopLightGreen;
  Engine::Ref<Engine::Image> stopLightYellow;
  Engine::Ref<Engine::Image> stopLightRed;
  Engine::Ref<Engine::Text> totalHandsLabel;
  Engine::Ref<Engine::Text> playedCorrectlyLabel;
  Engine::Ref<Engine::Text> percentCorrectLabel;
  Engine::Ref<Engine::GameObject> disabledStoplightPanel;  // the cover below the maximum bet
  Engine::Ref<Engine::Text> disabledStoplightText;
  std::string stoplightNotAvailableTextGame = "Stoplight Feature is not available\non this game.";
  std::string stoplightNotAvailableTextPaytable = "Stoplight Feature is not available\non this paytable.";
  std::vector<Engine::Ref<Engine::Button>> miniBacks;  // five, or none for a panel without small cards
  Engine::Ref<Engine::Button> exitTrainingModeButton;
  Engine::Ref<Engine::RectTransform> exitRectTransform;
  Engine::Ref<Engine::GameObject> backPanel;  // parent of the small faces

  std::vector<Engine::Ref<Engine::Image>> miniFronts;
  bool disabledPanelActiveState = false;
  Engine::Vector2 exitTrainingEnabledPos{};
  Engine::Vector2 exitTrainingDisabledPos{};
  MiniCardManagerBehaviour* MiniCardManager = nullptr;
  ButtonClickDelegate StopLightOffButtonClicked;
  ButtonClickDelegate StopLightOnButtonClicked;
  bool stopLightActiveStatus = false;
  bool stopLightEnabled = true;

  bool UseStoplight() const;
  bool StoplightAvailable(const Poker::Paytable* paytable) const;

  virtual void OnPaytableSet(Poker::Paytable* paytable);
  virtual void CheckIfStoplightEnabled();
  virtual void ShowTrainingModePanel();
  virtual void CardDealt(int slot, const Poker::Card& card);
  virtual void HideLights();
  virtual void ShowBestHolds(const StopLightBehaviour::Holds& best);
  virtual void ShowBacks();
  virtual void OnStart() {}
  virtual void SetCurrentStopLightHidden(StopLightState state, bool hide);

  void Reset();
  void ActivateTrainingMode();
  void DeactivateTrainingMode(bool ignoreCurrentState);
  void TempHideTrainingModePanel();
  void ExitTrainingMode();
  void toggleStopLight();
  void OnButtonClicked();
  void OffButtonClicked();
  void UndimBacks();
  void DimBacks();
  void SetHandsPlayed(const std::string& text) { SetLabel(totalHandsLabel, text); }
  void SetHandsCorrect(const std::string& text) { SetLabel(playedCorrectlyLabel, text); }
  void SetPercentageCorrect(const std::string& text) { SetLabel(percentCorrectLabel, text); }
  void SetOffButtonClickedCallback(ButtonClickDelegate callback) { StopLightOffButtonClicked = std::move(callback); }
  void SetOnButtonClickedCallback(ButtonClickDelegate callback) { StopLightOnButtonClicked = std::move(callback); }

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override { Listen(true); }
  void OnDisable() override { Listen(false); }
  void OnDestroy() override;

  // Shared by the phone panel.
  void Listen(bool add);
  void TakeMiniCardManager();
  void HidePanel();
  void TintBacks(Engine::Color color);
  void DestroyFace(int slot);
  void InvokeOn() const;
  void InvokeOff() const;
  void PlaceExit(bool enabled);
  static void SetShown(const Engine::Ref<Engine::GameObject>& object, bool shown);
  static void SetShown(const Engine::Component* component, bool shown);
  static void SetLabel(const Engine::Ref<Engine::Text>& label, const std::string& text);
  Engine::Image* Lamp(StopLightState state) const;
};

}  // namespace Common::Stoplight
