/*
 * Holds the four shared hook groups and registers a statics reset that assigns empty ones, so
 * callbacks wired before a reset are not called after it.
 */
#include "shell/frame/InGameUIHooks.h"

#include "engine/core/Statics.h"

namespace Common::Core::AppUI {

InGameUIHooks::Leaderboard InGameUIHooks::leaderboard;
InGameUIHooks::Review InGameUIHooks::review;
InGameUIHooks::Panels InGameUIHooks::panels;
InGameUIHooks::Chat InGameUIHooks::chat;

namespace {
const bool registered = Engine::Statics::Register([] {
  InGameUIHooks::leaderboard = {};
  InGameUIHooks::review = {};
  InGameUIHooks::panels = {};
  InGameUIHooks::chat = {};
});
}  // namespace

}  // namespace Common::Core::AppUI
