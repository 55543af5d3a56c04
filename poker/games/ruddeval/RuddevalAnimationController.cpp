/*
 * Turns bet, paytable and roll-up messages into the look of a bonus box and its info box, and
 * plays three timed lightning effects on request. Bet changes switch both boxes on or off, a
 * paytable picks the list of info texts, and the end of a roll-up puts the info box back to state
 * 0. The box tweens run under bool flags that tell the start and stop methods whether one is
 * already running. Listeners live from OnEnable to OnDisable.
 */
#include "poker/games/ruddeval/RuddevalAnimationController.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/InstanceSlot.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/Messenger.h"
#include "foundation/ui/BonusBoxController.h"
#include "poker/core/bets/BettingSystem.h"
#include "poker/core/paytables/Paytable.h"
#include "poker/core/round/BusWiring.h"
#include "poker/games/ruddeval/RuddevalAudioManager.h"
#include "poker/games/ruddeval/RuddevalBonusManager.h"

namespace Poker::Ruddeval {

namespace {
using M = Common::Core::MessengerMessageType;
namespace Tweens = Engine::Tweens;

using Engine::Show;
void SetScale(Engine::GameObject* object, float scale) {
  if (object != nullptr) object->transform.localScale = {scale, scale, 1};
}
}  // namespace

RuddevalAnimationController* RuddevalAnimationController::Instance() {
  return Engine::InstanceSlot<RuddevalAnimationController>::Get();
}

// ---- bus

void RuddevalAnimationController::OnEnable() {
  Engine::InstanceSlot<RuddevalAnimationController>::Set(this);
  // Gives SetBonusInfoBoxState a list to index before the first paytable message arrives; a list
  // already chosen survives a disable and enable.
  if (bibInfoTextSprites.empty()) bibInfoTextSprites = bibDefaultInfoTextSprites;
  Listen(true);
}

void RuddevalAnimationController::OnDisable() { Listen(false); }

// The info box sequence ends in a callback that captures this, so the tweens are killed before the
// controller goes.
void RuddevalAnimationController::OnDestroy() {
  bonusBoxAnim.Kill();
  bonusInfoBoxAnim.Kill();
  Engine::InstanceSlot<RuddevalAnimationController>::Release(this);
}

// One body adds and removes, so the two sets of listeners cannot drift apart; infoHandle_ carries
// the click listener's handle from the add to the matching remove.
void RuddevalAnimationController::Listen(bool add) {
  Wire<M::UpdateBetPreviews>(add, {this, [this](const float&) { OnBetChanged(); }});
  Wire<M::OnPaytableSet>(add, {this, [this](Paytable* const& paytable) { OnPaytableChanged(paytable); }});
  Wire<M::RollUpFinished>(add, {this, [this](const float&) { OnRollUpFinished(); }});
  if (Engine::Button* button = bonusInfoBox.Get()) {
    if (add) {
      infoHandle_ = button->onClick.AddListener([this] { OnBonusInfoBoxClicked(); });
    } else {
      button->onClick.RemoveListener(infoHandle_);
    }
  }
}

void RuddevalAnimationController::OnBetChanged() {
  BettingSystem* bets = BettingSystem::GetInstance();
  const bool bonus = bets != nullptr && bets->IsBonusBetActive(0);
  SetBonusBoxState(bonus ? 1 : 0);
  SetBonusInfoBox(bonus);
}

// Swaps the list only: the text on screen changes at the next SetBonusInfoBoxState that has a
// valid text index.
void RuddevalAnimationController::OnPaytableChanged(Paytable* paytable) {
  if (paytable == nullptr) return;
  const bool deuces = RuddevalBonusManager::IsDeucesGame(paytable->GetGameType(Paytable::PaytableType::Standard));
  bibInfoTextSprites = deuces ? bibDeucesInfoTextSprites : bibDefaultInfoTextSprites;
}

void RuddevalAnimationController::OnRollUpFinished() { SetBonusInfoBoxState(0, 0); }

// ---- the boxes

void RuddevalAnimationController::SetPicture(Engine::Image* image, const std::vector<std::string>& sprites, int index) {
  // An index outside the list leaves the current picture and caption alone.
  if (image == nullptr || index < 0 || index >= static_cast<int>(sprites.size())) return;
  const std::string& sprite = sprites[static_cast<size_t>(index)];
  image->SetSprite(sprite);
  // The desktop draws pictures without lettering: the caption carries the words of a text picture.
  if (Engine::GameObject* caption = image->gameObject()->Find("Caption")) {
    if (auto* text = caption->GetComponent<Engine::Text>()) {
      // A sprite without an entry blanks the caption, so words from the previous picture do not
      // linger.
      auto it = pictureCaptions.find(sprite);
      text->text = it != pictureCaptions.end() ? it->second : "";
    }
  }
}

void RuddevalAnimationController::SetBonusBoxState(int state) {
  switch (state) {
    case 0:
      StopBonusBoxAnimations();
      SetBoxParticlesAnimation(false);
      break;
    case 1:
      StartBonusBoxGlowExpand();
      SetBoxParticlesAnimation(true);
      break;
    // State 2 leaves glow and particles as they were and changes just the light, picture and
    // animator state; an unknown state returns before bonusBoxState is touched.
    case 2: break;
    default: return;
  }
  bonusBoxState = state;
  // The box is lit while the bonus bet is on and through an award.
  if (Common::Core::UI::BonusBoxController* box = Common::Core::UI::BonusBoxController::Instance()) box->SetBonusBoxState(state != 0);
  SetPicture(bbInfoText.Get(), bbInfoTextSprites, state);
  if (Engine::Animator* animator = bonusBoxAnimator.Get()) animator->Play("State" + std::to_string(state));
}

void RuddevalAnimationController::SetBonusInfoBox(bool active) {
  if (active) {
    // Picture, text and scale are reset before the box is activated, so it does not appear
    // mid-zoom or with an old win text.
    SetBonusInfoBoxState(0, 0);
    StopBonusInfoBoxAnimating(true);
  }
  if (Engine::Button* box = bonusInfoBox.Get()) box->gameObject()->SetActive(active);
}

void RuddevalAnimationController::SetBonusInfoBoxState(int stateIndex, int winInfoTextIndex) {
  bonusInfoBoxState = stateIndex;
  SetPicture(bibBG.Get(), bibBGSprites, stateIndex);
  SetPicture(bibHeader.Get(), bibHeaderSprites, stateIndex);
  // An index of -1, or one past the list, still changes the background and header but keeps the
  // current text and currentInfoTextIndex.
  if (winInfoTextIndex != -1 && winInfoTextIndex >= 0 && winInfoTextIndex < static_cast<int>(bibInfoTextSprites.size())) {
    SetPicture(bibInfoText.Get(), bibInfoTextSprites, winInfoTextIndex);
    currentInfoTextIndex = winInfoTextIndex;
  }
}

void RuddevalAnimationController::SetBoxParticlesAnimation(bool active) { Show(bonusBoxParticles, active); }

void RuddevalAnimationController::SetBackgroundFlames(bool active) {
  for (const Engine::Ref<Engine::GameObject>& flame : backgroundFlames) Show(flame, active);
}

// ---- glow and zoom

void RuddevalAnimationController::StartBonusBoxGlowExpand() {
  // A bet change with the bonus on ends up here through state 1, even if the glow is running;
  // without this return a second endless loop would start and the handle to the first would be
  // lost.
  if (bonusBoxAnimating) return;
  Engine::Image* bg = bbBG.Get();
  Engine::GameObject* logo = bbLogo.Get();
  if (bg == nullptr || logo == nullptr) return;
  bonusBoxAnimating = true;
  bonusBoxAnim = Tweens::NewSequence();
  // Join runs the scale alongside the fade just appended, so a pass is three steps: rest, glow
  // peak, rest. It ends at the resting values, which lets the endless loop repeat without a jump.
  bonusBoxAnim.Append(Tweens::Fade(bg, 0, kGlowStep)).Join(Tweens::Scale(logo, 1.0f, kGlowStep));
  bonusBoxAnim.Append(Tweens::Fade(bg, kGlowAlpha, kGlowStep)).Join(Tweens::Scale(logo, kGlowScale, kGlowStep));
  bonusBoxAnim.Append(Tweens::Fade(bg, 0, kGlowStep)).Join(Tweens::Scale(logo, 1.0f, kGlowStep));
  bonusBoxAnim.SetLoops(-1);
}

void RuddevalAnimationController::StopBonusBoxAnimations() {
  if (!bonusBoxAnimating) return;
  // The loop can be stopped at any point, so the resting alpha of 0 and scale of 1 are written by
  // hand.
  if (Engine::Image* bg = bbBG.Get()) bg->color.a = 0;
  SetScale(bbLogo.Get(), 1);
  bonusBoxAnim.Kill();
  bonusBoxAnimating = false;
}

void RuddevalAnimationController::OnBonusInfoBoxClicked() {
  Engine::Log::Info("Box animating = ", bonusInfoBoxAnimating ? "True" : "False");
  // A second click during the zoom cuts it short and eases the box back rather than starting over.
  if (bonusInfoBoxAnimating) return StopBonusInfoBoxAnimating(false);
  Engine::Button* box = bonusInfoBox.Get();
  if (box == nullptr) return;
  Engine::GameObject* object = box->gameObject();
  bonusInfoBoxAnimating = true;
  SetScale(object, 1);
  bonusInfoBoxAnim = Tweens::NewSequence();
  bonusInfoBoxAnim.Append(Tweens::Scale(object, kZoomScale, kZoomIn))
      .AppendInterval(kZoomHold)
      .Append(Tweens::Scale(object, 1.0f, kZoomOut))
      .AppendCallback([this] {
        // Clearing the flag makes the next click start a new zoom instead of stopping this one.
        bonusInfoBoxAnim.Kill();
        bonusInfoBoxAnimating = false;
      });
}

void RuddevalAnimationController::StopBonusInfoBoxAnimating(bool isInstant) {
  if (!bonusInfoBoxAnimating) return;
  bonusInfoBoxAnim.Kill();
  bonusInfoBoxAnimating = false;
  Engine::Button* box = bonusInfoBox.Get();
  if (box == nullptr) return;
  if (isInstant) {
    SetScale(box->gameObject(), 1);
  } else {
    bonusInfoBoxAnim = Tweens::NewSequence();
    bonusInfoBoxAnim.Append(Tweens::Scale(box->gameObject(), 1.0f, kZoomOut));
  }
}

// ---- lightning

void RuddevalAnimationController::PlayMainLightningAnimation() { StartRoutine(MainLightning()); }
void RuddevalAnimationController::PlayHandLightningAnimation() { StartRoutine(HandLightning()); }

void RuddevalAnimationController::PlayWarningLightningAnimation() {
  // A warning already showing is stopped first; otherwise its routine would wake during the new
  // one and hide the lightning early.
  if (isWarningLightningPlaying) StopWarningAnimation();
  warningRoutine_ = StartRoutine(WarningLightning());
}

// A stopped routine does not reach its own last lines, so the hiding and the flag reset are
// repeated here.
void RuddevalAnimationController::StopWarningAnimation() {
  StopRoutine(warningRoutine_);
  Show(warningLightning, false);
  isWarningLightningPlaying = false;
}

Engine::Routine RuddevalAnimationController::MainLightning() {
  Show(mainLightning, true);
  mainPlaying_ = true;
  if (RuddevalAudioManager* audio = RuddevalAudioManager::Instance()) audio->PlayLightningEffects();
  co_await Engine::Seconds(kMainLightning);
  Show(mainLightning, false);
  mainPlaying_ = false;
}

Engine::Routine RuddevalAnimationController::HandLightning() {
  Show(handLightning, true);
  handPlaying_ = true;
  co_await Engine::Seconds(kHandLightning);
  Show(handLightning, false);
  handPlaying_ = false;
}

Engine::Routine RuddevalAnimationController::WarningLightning() {
  Show(warningLightning, true);
  isWarningLightningPlaying = true;
  if (RuddevalAudioManager* audio = RuddevalAudioManager::Instance()) audio->PlayPlayStickyHandWarning();
  co_await Engine::Seconds(kWarningLightning);
  Show(warningLightning, false);
  isWarningLightningPlaying = false;
}

}  // namespace Poker::Ruddeval
