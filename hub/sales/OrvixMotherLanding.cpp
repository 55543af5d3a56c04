/*
 * Sends the visitor from the landing page to the login or registration page by asking the
 * OrvixMother instance to switch. Bindings are made on enable and cleared on disable, so showing
 * the page again does not stack handlers.
 */
#include "hub/sales/OrvixMotherLanding.h"

#include "hub/sales/OrvixMother.h"

namespace Common::Orvix {

void OrvixMotherLanding::OnEnable() {
  bindings_.Bind(loginBtn, [this] { OpenLogin(); });
  bindings_.Bind(registerBtn, [this] { OpenRegistration(); });
}

void OrvixMotherLanding::OnDisable() {
  bindings_.Clear();
}

void OrvixMotherLanding::OpenLogin() {
  if (OrvixMother* mother = OrvixMother::Instance()) mother->SetMotherPage(OrvixMother::MotherPage::Login);
}

void OrvixMotherLanding::OpenRegistration() {
  if (OrvixMother* mother = OrvixMother::Instance()) mother->SetMotherPage(OrvixMother::MotherPage::Registration);
}

}  // namespace Common::Orvix
