/*
 * Routes the round engine's requests to the installed implementation, or to a built-in default
 * object when there is none, so Get has an object to return either way.
 */
#include "poker/core/RoundServices.h"

#include "engine/core/Statics.h"
#include "foundation/alerts/UserAlert.h"
#include "foundation/audio/AudioManagerBehaviour.h"

namespace Poker {

namespace {
RoundServices defaults;
RoundServices* installed = nullptr;
const bool registered = Engine::Statics::Register([] { installed = nullptr; });
}  // namespace

void RoundServices::ShowLowCreditsAlert() {
  using Common::Core::AppUI::Universal::UserAlert;
  UserAlert::Show(UserAlert::AlertType::GameLowCredits);
}

void RoundServices::SetAudioVolume(int level) { Common::Core::Audio::AudioManagerBehaviour::SetVolume(level); }

bool RoundServices::IgnoreRaycasts() { return Common::Core::AppUI::Universal::UserAlert::IsOpen(); }

// Only the pointer is kept, so the object must stay alive until it is uninstalled.
void RoundServices::Install(RoundServices* services) { installed = services; }

RoundServices& RoundServices::Get() { return installed != nullptr ? *installed : defaults; }

}  // namespace Poker
