#pragma once
// AllGamesGameGroup: the games still to be downloaded. Its title follows the count and the connection: empty
// with no games, else the invitation to add games, or to connect first when the backend is unreachable.
#include <string>

#include "engine/core/Event.h"
#include "engine/ui/Text.h"
#include "hub/rewrite/MotherGameGroup.h"

namespace Common::Mother::Rewrite {

class AllGamesGameGroup : public MotherGameGroup {
 public:
  static constexpr const char* kOnlineTitle = "More Video Poker Games - Touch a game to add it to Your Library";
  static constexpr const char* kOfflineTitle =
      "More Video Poker Games - Connect to the Internet to add games to Your Library";

  // ---- set in the scene
  Engine::Ref<Engine::Text> titleLabel;

  static std::string TitleFor(int gameCount, bool connected);
  void OnGameCountUpdated() override { UpdateTitle(); }
  void UpdateTitle();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  Engine::EventHandle onNetwork_;
};

}  // namespace Common::Mother::Rewrite
