#pragma once
// LutteramHelpScreen: the dice game's help, whose return and wild-card texts follow the paytable: the return
// line names the paytable's return, and the wild-card line tells of the wild deuces in the deuces games only
// (it stays as it was for Joker Poker and a paytable of no game type). The formats take the value at "{0}".
#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "shell/help/HelpScreen.h"

namespace Poker {
class Paytable;
}

namespace Poker::Lutteram {

class LutteramHelpScreen : public Common::Core::UI::HelpScreen {
 public:
  // ---- set in the scene
  std::string deucesFormatText = "{0}";
  std::string deucesAdditionalText = "All 2s(Deuces) are wild and can be subsitute for any other card.";
  std::string gameReturnFormatText = "{0}";
  Engine::Ref<Engine::Text> deucesText;
  Engine::Ref<Engine::Text> gameReturnText;

  void SetPaytable(Poker::Paytable* paytable);
  // The format with its "{0}" replaced by the value.
  static std::string Format(const std::string& format, const std::string& value);

 protected:
  void OnEnableHook() override;
  void OnDisableHook() override;

 private:
  void ListenPaytable(bool add);
};

}  // namespace Poker::Lutteram
