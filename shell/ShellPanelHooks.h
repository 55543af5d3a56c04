#pragma once
// ShellPanelHooks: fills the older frame's panel slots (InGameUIHooks::panels) with the shell's own components:
// the chooser's glass, the custom paytable chooser, the sign-up banner, the phone scaling and the phone layouts;
// and the custom paytable chooser's slots with the older frame (its game and its paytables mode). Called when the
// app is wired, after the older frame's own hooks.
namespace Common::Core::AppUI::ShellPanelHooks {

void Install();

}  // namespace Common::Core::AppUI::ShellPanelHooks
