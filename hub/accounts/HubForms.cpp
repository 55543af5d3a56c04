#include "hub/accounts/HubForms.h"

#include "hub/rewrite/Mother.h"
#include "hub/universal/Mother.h"

namespace Common::Mother::Rewrite::Login {

namespace {
using Universal = Common::Mother::Universal::App::Mother;

void Open(Rewrite::Mother::LoginInterfaceType rewriteType, Universal::UserLoginInterfaceType universalType) {
  if (Rewrite::Mother* tabs = Rewrite::Mother::Instance()) {
    tabs->OpenLoginInterface(rewriteType);
  } else if (Universal* root = Universal::Instance()) {
    root->OpenLoginInterface(universalType);
  }
}
}  // namespace

void HubForms::CloseAll() {
  if (Rewrite::Mother* tabs = Rewrite::Mother::Instance()) {
    tabs->CloseLoginInterfaces();
  } else if (Universal* root = Universal::Instance()) {
    root->CloseLoginInterfaces();
  }
}

void HubForms::OpenLogin() { Open(Rewrite::Mother::LoginInterfaceType::Login, Universal::UserLoginInterfaceType::Login); }

void HubForms::OpenSignUp() {
  Open(Rewrite::Mother::LoginInterfaceType::SignUp, Universal::UserLoginInterfaceType::SignUp);
}

}  // namespace Common::Mother::Rewrite::Login
