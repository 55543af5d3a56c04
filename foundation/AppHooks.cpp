#include "foundation/AppHooks.h"

#include "engine/core/Statics.h"

namespace Common::Core {

AppHooks::Backend AppHooks::backend;
AppHooks::Ads AppHooks::ads;
AppHooks::CardAtlases AppHooks::cardAtlases;
AppHooks::Shell AppHooks::shell;
AppHooks::Hub AppHooks::hub;

namespace {
const bool registered = Engine::Statics::Register([] {
  AppHooks::backend = {};
  AppHooks::ads = {};
  AppHooks::cardAtlases = {};
  AppHooks::shell = {};
  AppHooks::hub = {};
});
}  // namespace

}  // namespace Common::Core
