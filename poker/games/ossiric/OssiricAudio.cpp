/*
 * Plays the sounds of the wheel bonus by putting one clip at a time on a source: a new clip takes
 * the place of the last one there, while clips on different sources can sound together. Two steps
 * wait on named delayed calls, the music's return to full volume and the end of the roll-up, and
 * the names let a later step take them back.
 */
#include "poker/games/ossiric/OssiricAudio.h"

namespace Poker::Ossiric {

namespace {
constexpr const char* kRollupComplete = "OnBonusRollupComplete";
constexpr const char* kResetBonusVolume = "ResetBonusVolume";
constexpr float kHalf = 0.5f;
}  // namespace

OssiricAudio* OssiricAudio::Instance() { return dynamic_cast<OssiricAudio*>(AudioManagerBehaviour::Instance()); }

float OssiricAudio::MainVolume() const {
  const Engine::AudioSource* main = Source.Get();
  return main != nullptr ? main->volume : currentVolume;
}

// A missing source or a clip without a name leaves the source as it was, so whatever it was
// playing goes on.
void OssiricAudio::PlayOn(Engine::AudioSource* source, const Engine::AudioClip& clip, bool loop) {
  if (source == nullptr || clip.name.empty()) return;
  source->clip = clip;
  source->loop = loop;
  source->Play();
}

void OssiricAudio::OnVolumeChanged() {
  const float v = MainVolume();
  for (Engine::AudioSource* source : {spinSource.Get(), dragonSource.Get(), wheelSource.Get(), rollupSource.Get(), evalSource.Get()}) {
    if (source != nullptr) source->volume = v;
  }
  if (Engine::AudioSource* bonus = bonusSource.Get()) bonus->volume = isBonusVolumeHalved ? v * kHalf : v;
}

void OssiricAudio::SetBonusVolume(bool halfVolume) {
  isBonusVolumeHalved = halfVolume;
  if (Engine::AudioSource* bonus = bonusSource.Get()) bonus->volume = halfVolume ? MainVolume() * kHalf : MainVolume();
}

void OssiricAudio::OnBonusInitialised() {
  // A reset still pending from an earlier respin stop would otherwise fire during this bonus and
  // could undo a halving made by then.
  CancelInvoke(kResetBonusVolume);
  ResetBonusVolume();
  PlayOn(bonusSource.Get(), bonusInit, false);
}

void OssiricAudio::PlayBonusMusic() { PlayOn(bonusSource.Get(), bonusMusic, true); }

void OssiricAudio::PlayBonusEnd() {
  // Stopped here because PlayOn does nothing for a clip without a name, and the looping music
  // would then play on.
  if (Engine::AudioSource* bonus = bonusSource.Get()) bonus->Stop();
  PlayOn(bonusSource.Get(), bonusEnd, false);
}

void OssiricAudio::OnWheelStop(bool landedOnRespin) {
  PlayOn(wheelSource.Get(), landedOnRespin ? wheelRespinWedge : wheelWedge, false);
  SetBonusVolume(true);
  if (landedOnRespin) Invoke(kResetBonusVolume, [this] { ResetBonusVolume(); }, wheelRespinWedge.length);
}

void OssiricAudio::PlayBonusRollupSound(float duration) {
  PlayOn(rollupSource.Get(), bonusRollup, true);
  // A roll-up started over another drops the earlier end, so only the new duration closes it.
  CancelInvoke(kRollupComplete);
  Invoke(kRollupComplete, [this] { OnBonusRollupComplete(); }, duration);
}

void OssiricAudio::OnBonusRollupComplete() {
  if (Engine::AudioSource* rollup = rollupSource.Get()) rollup->Stop();
  PlayOn(rollupSource.Get(), bonusRollupTerm, false);
  // The end clip goes to bonusSource, so it replaces the music and sounds together with the
  // closing clip on rollupSource.
  PlayBonusEnd();
}

void OssiricAudio::CancelBonusRollup() {
  // The delayed end is taken back before it is run at once; left pending, it would play the
  // closing clips a second time.
  CancelInvoke(kRollupComplete);
  OnBonusRollupComplete();
}

void OssiricAudio::PlayBonusEvalSound(HandResultType eval) {
  const Engine::AudioClip* clip = nullptr;
  switch (eval) {
    case HandResultType::FourEights: clip = &eval_four8s; break;
    case HandResultType::FullHouseWithThreeEights: clip = &eval_fullHouse8s; break;
    case HandResultType::ThreeEights: clip = &eval_three8s; break;
    case HandResultType::FiveEights: clip = &eval_five8s; break;
    // Returning here keeps clip from being null where it is dereferenced below.
    default: return;
  }
  PlayOn(evalSource.Get(), *clip, false);
}

void OssiricAudio::PlaySpinPrompt() { PlayOn(spinSource.Get(), spinPrompt, false); }
void OssiricAudio::OnSpinPressed() { PlayOn(spinSource.Get(), spinInit, false); }
void OssiricAudio::PlayDragonSwirl() { PlayOn(dragonSource.Get(), dragonSwirl, false); }
void OssiricAudio::PlayDragonFireball() { PlayOn(dragonSource.Get(), dragonFireball, false); }
void OssiricAudio::PlayWheelClick() { PlayOn(wheelSource.Get(), wheelClick, false); }
void OssiricAudio::PlayWheelFlip() { PlayOn(wheelSource.Get(), wheelFlip, false); }

}  // namespace Poker::Ossiric
