/*
 * Tests each object against the edition by itself, so an edition that matches none leaves every
 * assigned object off.
 */
#include "hub/panels/AppSpecificObject.h"

namespace Common::Core::AppUI {

void AppSpecificObject::Apply(App::AppType appType) {
  if (qvObject) qvObject->SetActive(appType == App::AppType::Quendral);
  if (vnObject) vnObject->SetActive(appType == App::AppType::Varnello);
  if (orvixObject) orvixObject->SetActive(appType == App::AppType::OrvixSales);
}

}  // namespace Common::Core::AppUI
