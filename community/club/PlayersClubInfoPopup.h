#pragma once
// PlayersClubInfoPopup: the small panel that explains a players-club row (or says that the club needs the
// internet). Show turns every backslash-n pair of the text into a line break and shows the panel with its button
// usable; what the button does is the layout's wiring (it closes the panel).
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace Common::PlayersClub::Universal {

class PlayersClubInfoPopup : public Engine::Behaviour {
 public:
  static constexpr const char* kNoInternet = "Connect to the Internet to view Players Club.";

  // ---- set in the scene
  Engine::Ref<Engine::Text> label;

  void Show(const std::string& text);
  // The no-internet message with the panel's button not usable, so the panel stays.
  void ShowNoInternet();
  void Close();
  bool IsOpen() const;
  // The button on the panel's own object, looked up on first use.
  Engine::Button* button();

 private:
  Engine::Ref<Engine::Button> button_;
};

}  // namespace Common::PlayersClub::Universal
