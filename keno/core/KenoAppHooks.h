#pragma once
// KenoAppHooks: fills the foundation's AppHooks::keno with the keno state machine's begin event, so that the
// app-wide services below keno (the idle time-out of the keno and sales editions) can follow a keno round without
// including it. The app installs it when it is wired.
namespace Keno {

class KenoAppHooks {
 public:
  static void Install();
};

}  // namespace Keno
