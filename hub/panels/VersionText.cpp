/*
 * Writes the version into a label once, at start; the static Label functions build the text
 * without needing an instance, and both components share Show to put it on screen.
 */
#include "hub/panels/VersionText.h"

#include "engine/core/GameObject.h"
#include "engine/core/Str.h"
#include "engine/ui/Text.h"
#include "foundation/startup/AppConstants.h"

namespace Common::Core::AppUI {

namespace {
// An object without a Text component is left as it is.
void Show(const Engine::Component& component, std::string text) {
  if (auto* label = component.GetComponent<Engine::Text>()) label->text = std::move(text);
}
}  // namespace

std::string VersionText::Label() { return Engine::Str("version ", AppConstants::Version, "    "); }
void VersionText::Start() { Show(*this, Label()); }

std::string VersionLabelTMP::Label() { return Engine::Str("Version ", AppConstants::Version); }
void VersionLabelTMP::Start() { Show(*this, Label()); }

}  // namespace Common::Core::AppUI
