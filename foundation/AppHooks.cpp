/*
 * Holds the storage of the hook groups and registers one reset that replaces each with an empty
 * one, which also releases whatever the hooks had captured.
 */
#include "foundation/AppHooks.h"

#include "engine/core/Statics.h"

namespace Common::Core {

AppHooks::Backend AppHooks::backend;
AppHooks::Ads AppHooks::ads;
AppHooks::CardAtlases AppHooks::cardAtlases;
AppHooks::Shell AppHooks::shell;
AppHooks::Hub AppHooks::hub;
AppHooks::Round AppHooks::round;
AppHooks::Keno AppHooks::keno;
AppHooks::Community AppHooks::community;

namespace {
// A new group needs its line here too, or its hooks survive the reset.
const bool registered = Engine::Statics::Register([] {
  AppHooks::backend = {};
  AppHooks::ads = {};
  AppHooks::cardAtlases = {};
  AppHooks::shell = {};
  AppHooks::hub = {};
  AppHooks::round = {};
  AppHooks::keno = {};
  AppHooks::community = {};
});
}  // namespace

}  // namespace Common::Core
