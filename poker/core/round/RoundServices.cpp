/*
 * Decides who answers the round engine's requests and supplies the default answers that need a
 * body. A single pointer holds the installed object; while it is null, Get hands out a plain
 * RoundServices kept here, so a caller can always use the reference. The defaults keep no state of
 * their own and pass sounds, volume and the low-credits alert on to the foundation's audio manager
 * and alert.
 */
#include "poker/core/round/RoundServices.h"

#include "engine/core/Statics.h"
#include "foundation/alerts/UserAlert.h"
#include "foundation/audio/AudioManagerBehaviour.h"

namespace Poker {

namespace {
RoundServices defaults;
RoundServices* installed = nullptr;
// The reset only forgets the pointer; the object belongs to whoever installed it.
const bool registered = Engine::Statics::Register([] { installed = nullptr; });
}  // namespace

void RoundServices::ShowLowCreditsAlert() {
  using Common::Core::AppUI::Universal::UserAlert;
  UserAlert::Show(UserAlert::AlertType::GameLowCredits);
}

namespace {
using Audio = Common::Core::Audio::AudioManagerBehaviour;
}  // namespace

void RoundServices::SetAudioVolume(int level) { Audio::SetVolume(level); }
void RoundServices::PlayDealCardSound() { Audio::PlayDealCardSound(); }
void RoundServices::PlayCardClick() { Audio::PlayCardClick(); }
void RoundServices::PlayButtonClick() { Audio::PlayButtonClick(); }
void RoundServices::PlayMissSound() { Audio::PlayMissSound(); }
void RoundServices::PlayBetMaxSound() { Audio::PlayBetMaxSound(); }
void RoundServices::PlayWinSound(int index) { Audio::PlayWinSound(index); }
void RoundServices::PlayDealWinSound() { Audio::PlayDealWinSound(); }
// The flag lives on the manager object, so without one the answer is false.
bool RoundServices::UseEvalWinSounds() { return Audio::Instance() != nullptr && Audio::Instance()->useEvalWinSounds; }
void RoundServices::PlayEvalWinSound(HandResultType result) {
  if (Audio* audio = Audio::Instance()) audio->PlayEvalWinSound(result);
}
void RoundServices::PlayCreditsRollupSound(float seconds) { Audio::PlayCreditsRollupSound(seconds); }
void RoundServices::PlayRoyalFlushSound() { Audio::PlayRoyalFlushSound(); }
void RoundServices::StopRoyalFlushSound() { Audio::SkipRoyalFlushSound(); }
void RoundServices::StopRollupSound() { Audio::SkipRollUpSound(); }
void RoundServices::SkipRollUpSound() { Audio::SkipRollUpSound(); }
void RoundServices::StopAllSounds() { Audio::StopAll(); }

bool RoundServices::IgnoreRaycasts() { return Common::Core::AppUI::Universal::UserAlert::IsOpen(); }

RoundServices::~RoundServices() {
  // If B was installed over A, A's later destruction leaves B in place; only the current object
  // clears the pointer.
  if (installed == this) installed = nullptr;
}

void RoundServices::Install(RoundServices* services) { installed = services; }

bool RoundServices::Installed() { return installed != nullptr; }

RoundServices& RoundServices::Get() { return installed != nullptr ? *installed : defaults; }

}  // namespace Poker
