/*
 * Writes one of two scene texts into the label on its own object; without a label nothing happens.
 */
#include "hub/panels/AppSpecificText.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

namespace Common::Core::AppUI {

void AppSpecificText::Apply(App::AppType appType) {
  if (auto* label = GetComponent<Engine::Text>()) label->text = appType == App::AppType::Quendral ? qvText : vnText;
}

}  // namespace Common::Core::AppUI
