#pragma once
// PlayersClubItem: one row of a players-club tab: a name and a value label and an info button that raises
// OnInfoPressed with the row's explanation. The rows of each tab derive from it (PlayersClubUserDataItem,
// PlayersClubEarnPointsItem, PlayersClubRedeemableItem, PlayersClubAchievementItem).
//
// Lifecycle: enabled -> the info button is wired; disabled -> unwired. Overrides call the base first.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/ButtonBindings.h"
#include "engine/ui/Text.h"

namespace Common::PlayersClub::Universal {

class PlayersClubItem : public Engine::Behaviour {
 public:
  // ---- set in the scene
  Engine::Ref<Engine::Text> nameLabel;
  Engine::Ref<Engine::Text> valueLabel;
  Engine::Ref<Engine::Button> infoBtn;
  std::string infoText;

  static Engine::Event<std::string> OnInfoPressed;

  void UpdateName(const std::string& text);
  // A row made from a template points at its own labels and buttons; overrides call the base.
  void OnCloned(const Engine::CloneMap& map) override;
  void UpdateValue(const std::string& text);

  // ---- virtual operations, in slot order
 protected:
  void OnEnable() override;
  void OnDisable() override;

  // Insets the info button's rect by 20 units on every side (the layout draws those buttons 40 larger).
  void InsetInfoButton();

 private:
  Engine::ButtonBindings infoBindings_;
};

}  // namespace Common::PlayersClub::Universal
