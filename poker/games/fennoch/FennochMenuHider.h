#pragma once
// FennochMenuHider: on a picture of the animal-bank table; it hides the picture (its image switched off) while the
// pays, the players-club points or the about view is open, and shows it again when those or the help close.
#include "shell/layout/MenuHider.h"

namespace Poker::Fennoch {

class FennochMenuHider : public Common::Core::UI::MenuHider {
 public:
  void HidePicture(float ignored);
  void RevealPicture(float ignored);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void ListenPicture(bool add);
};

}  // namespace Poker::Fennoch
