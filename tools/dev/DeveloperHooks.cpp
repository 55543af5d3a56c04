/*
 * Holds the hook slots and registers a reset that empties them.
 */
#include "tools/dev/DeveloperHooks.h"

#include "engine/core/Statics.h"

namespace Common::Testing {

DeveloperHooks::Ads DeveloperHooks::ads;
DeveloperHooks::SubmitGameDataHook DeveloperHooks::SubmitGameData;

namespace {
// The constant exists only to run the registration during static initialisation.
const bool registered = Engine::Statics::Register([] {
  DeveloperHooks::ads = {};
  DeveloperHooks::SubmitGameData = {};
});
}  // namespace

}  // namespace Common::Testing
