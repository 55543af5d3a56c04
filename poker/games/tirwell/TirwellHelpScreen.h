#pragma once
// TirwellHelpScreen: the joker game's help. Between rounds the paged help; during a hand (any state but
// waiting-for-deal) the draw help page. The joker chance text shows the active paytable's chance of a bonus round
// without face-down jokers: (first weight + 1) / the table's total, its last weight (not a fixed 10,000, which a
// table of another total would misstate).
//
// Lifecycle: enabled -> the base help's listeners, GameStateBegins and OnPaytableSet; disabled -> removed.
#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "poker/core/round/GameStateBehaviour.h"
#include "shell/help/HelpScreen.h"

namespace Poker {
class Paytable;
}

namespace Poker::Tirwell {

class TirwellHelpScreen : public Common::Core::UI::HelpScreen {
 public:
  // ---- set in the scene
  Engine::Ref<Engine::Text> textPercentage;
  std::string stringPercentage = "{0}";  // one placeholder, the chance
  Engine::Ref<Engine::GameObject> drawHelpScreen;

  // ---- state
  bool enableDrawHelp = false;

  void Open(float unused = 0) override;
  void HideAllPages() override;
  void OnGameStateBegins(GameStateType state) { enableDrawHelp = state != GameStateType::WaitingForDeal; }
  void OnPaytableSet(::Poker::Paytable* paytable);

  // The chance as the text shows it: at most two decimals, trailing zeros dropped (6999 of 10,000: "0.7").
  static std::string ChanceText(double chance);

 protected:
  void OnEnableHook() override;
  void OnDisableHook() override;

 private:
  void ListenOwn(bool add);
};

}  // namespace Poker::Tirwell
