#include "hub/sales/OrvixMotherLanding.h"

#include "hub/sales/OrvixMother.h"

namespace Common::Orvix {

void OrvixMotherLanding::OnEnable() {
  if (loginBtn) login_ = loginBtn->onClick.AddListener([this] { OpenLogin(); });
  if (registerBtn) register_ = registerBtn->onClick.AddListener([this] { OpenRegistration(); });
}

void OrvixMotherLanding::OnDisable() {
  if (loginBtn) loginBtn->onClick.RemoveListener(login_);
  if (registerBtn) registerBtn->onClick.RemoveListener(register_);
}

void OrvixMotherLanding::OpenLogin() {
  if (OrvixMother* mother = OrvixMother::Instance()) mother->SetMotherPage(OrvixMother::MotherPage::Login);
}

void OrvixMotherLanding::OpenRegistration() {
  if (OrvixMother* mother = OrvixMother::Instance()) mother->SetMotherPage(OrvixMother::MotherPage::Registration);
}

}  // namespace Common::Orvix
