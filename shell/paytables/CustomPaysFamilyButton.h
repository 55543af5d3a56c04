#pragma once
// CustomPaysFamilyButton: one game type in the custom paytable chooser: its button (name and number of custom
// paytables) and its panel of paytable buttons, which opens when the button is pressed. The desktop panel has 12
// places, three to a row; a family with more custom paytables shows its first 12 (and says so in the log).
//
// The button and the panel are separate objects under this one, so hiding the family buttons keeps the chosen
// family's panel in sight.
//
// Lifecycle: wakes -> its click wired, the places filled, its panel hidden. Subclasses that override a virtual
// keep its contract.
#include <array>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "poker/core/paytables/CustomPaytableRequest.h"

namespace Common::Core::UI {

class CustomPaysFamilyButton : public Engine::Behaviour {
 public:
  static constexpr int maxPaytables = 12;
  static constexpr std::array<Engine::Vector2, maxPaytables> kPositions = {{
      {0, -200}, {260, -200}, {520, -200}, {0, -300}, {260, -300}, {520, -300},
      {0, -400}, {260, -400}, {520, -400}, {0, -500}, {260, -500}, {520, -500}}};

  int familyPriority = 0;
  // ---- set in the scene
  Engine::Prefab paytableButtonPrefab;  // its root carries a CustomPaysPaytableButton
  Engine::Ref<Engine::Button> button;
  Engine::Ref<Engine::Text> familyNameText;
  Engine::Ref<Engine::Text> numPaysText;
  Engine::Ref<Engine::GameObject> panel;

  std::array<Engine::Vector2, maxPaytables> paytablePositions{};

  virtual void SetupButton(const Poker::FamilyPaytable& family);
  virtual void SetPanelActive(bool isActive);
  void SetButtonActive(bool isActive);
  void ButtonClicked();

 protected:
  void Awake() override;
  void OnCloned(const Engine::CloneMap& map) override;
  // The two texts of a family button, shared by both forms.
  void SetTexts(const Poker::FamilyPaytable& family);
};

}  // namespace Common::Core::UI
