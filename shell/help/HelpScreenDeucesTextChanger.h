#pragma once
// HelpScreenDeucesTextChanger: a help label that reads differently for the deuces-wild paytables; whenever it is
// enabled it looks at the active paytable and, for Deuces or Deuces Wild Bonus, shows deucesString.
// A label without a paytable yet, or with another game type, keeps its scene text.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace Common::Core::UI {

class HelpScreenDeucesTextChanger : public Engine::Behaviour {
 public:
  std::string deucesString;  // set in the scene
  Engine::Ref<Engine::Text> textComponent;

 protected:
  void Awake() override;
  void OnEnable() override;
};

}  // namespace Common::Core::UI
