/*
 * Defines the static hook groups and the availability event, and registers one reset step that
 * empties them again.
 */
#include "community/CommunityHooks.h"

#include "engine/core/Statics.h"

namespace Common::Community {

CommunityHooks::Backend CommunityHooks::backend;
CommunityHooks::Foundation CommunityHooks::foundation;
CommunityHooks::Platform CommunityHooks::platform;
CommunityHooks::Ads CommunityHooks::ads;
CommunityHooks::Popups CommunityHooks::popups;
CommunityHooks::Shell CommunityHooks::shell;
CommunityHooks::Hub CommunityHooks::hub;
Engine::Event<bool> CommunityHooks::onRewardedAdAvailabilityChanged;

namespace {
// Assigning an empty group destroys its callables along with whatever they captured, so after a
// reset the hooks have to be wired again.
const bool registered = Engine::Statics::Register([] {
  CommunityHooks::backend = {};
  CommunityHooks::foundation = {};
  CommunityHooks::platform = {};
  CommunityHooks::ads = {};
  CommunityHooks::popups = {};
  CommunityHooks::shell = {};
  CommunityHooks::hub = {};
  CommunityHooks::onRewardedAdAvailabilityChanged.Clear();
});
}  // namespace

}  // namespace Common::Community
