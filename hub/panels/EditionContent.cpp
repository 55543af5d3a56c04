/*
 * Fits objects and text to an edition: objects by separate equality tests, text by a two-way
 * choice with a fallback.
 */
#include "hub/panels/EditionContent.h"

#include "engine/ui/Text.h"

namespace Common::Core::AppUI {

// ---- AppSpecificObject

void AppSpecificObject::Apply(App::AppType appType) {
  if (qvObject) qvObject->SetActive(appType == App::AppType::Quendral);
  if (vnObject) vnObject->SetActive(appType == App::AppType::Varnello);
  if (orvixObject) orvixObject->SetActive(appType == App::AppType::OrvixSales);
}

// ---- AppSpecificText

void AppSpecificText::Apply(App::AppType appType) {
  // For OrvixSales this picks vnText, even though vnObject is switched off there.
  if (auto* label = GetComponent<Engine::Text>()) label->text = appType == App::AppType::Quendral ? qvText : vnText;
}

}  // namespace Common::Core::AppUI
