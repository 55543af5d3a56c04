#pragma once
// HubForms: how the account screens ask the hub root for a form: the rewrite root when one exists, else the
// universal root; nothing without either.
namespace Common::Mother::Rewrite::Login {

class HubForms {
 public:
  static void CloseAll();
  static void OpenLogin();
  static void OpenSignUp();
};

}  // namespace Common::Mother::Rewrite::Login
