#pragma once
// ShellPanelHooks: fills the older frame's panel slots (InGameUIHooks::panels) that the frame cannot reach itself:
// the sign-up banner and the phone scaling. Called when the app is wired, after the older frame's own hooks.
namespace Common::Core::AppUI::ShellPanelHooks {

void Install();

}  // namespace Common::Core::AppUI::ShellPanelHooks
