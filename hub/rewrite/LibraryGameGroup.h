#pragma once
// LibraryGameGroup: the games fully on the device. Its title is "Your Library - Play Anywhere, Offline",
// written again on every login, logout and network change while it is enabled.
#include "backend/LoginWatch.h"
#include "engine/core/Event.h"
#include "engine/ui/Text.h"
#include "hub/rewrite/MotherGameGroup.h"

namespace Common::Mother::Rewrite {

class LibraryGameGroup : public MotherGameGroup {
 public:
  static constexpr const char* kTitle = "Your Library - Play Anywhere, Offline";

  // ---- set in the scene
  Engine::Ref<Engine::Text> titleLabel;

  void OnGameCountUpdated() override {}
  void UpdateTitle();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  Engine::EventHandle onNetwork_;
  Common::Core::API::LoginWatch loginWatch_;
};

}  // namespace Common::Mother::Rewrite
