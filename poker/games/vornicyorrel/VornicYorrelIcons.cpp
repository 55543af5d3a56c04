/*
 * Runs the small timed effects on the multiplier icons and win pictures. The effects start when an
 * object is shown: a current icon's Start shows its explosion, whose OnEnable runs a routine that
 * reveals the number and then hides the explosion again. The bonus animation works the same way,
 * while the big win's pictures stay hidden until DisplayBigWin is called. Unset references are
 * skipped.
 */
#include "poker/games/vornicyorrel/VornicYorrelIcons.h"

#include "engine/anim/Tweens.h"
#include "engine/core/Routine.h"

namespace Poker::VornicYorrel {

namespace {
using Engine::Show;
}  // namespace

void VornicYorrelGreyToggle::SetSprite(bool betMax) {
  lit = betMax;
  // Falls back to the image on the same object when none is assigned; with neither, only lit
  // changes.
  Engine::Image* picture = image ? image.Get() : gameObject()->GetComponent<Engine::Image>();
  if (picture == nullptr) return;
  picture->sprite = Engine::Sprite::Named(betMax ? betMaxSprite : greySprite);
  // Lit in its own colour, grey without the full bet.
  if (!captured_) litColor_ = picture->color, captured_ = true;
  picture->color = betMax ? litColor_ : kGreyTint;
}

void VornicYorrelCurrentMultiplier::Awake() {
  Show(number, false);
  Show(flames, false);
}

void VornicYorrelCurrentMultiplier::Start() { Show(explosion, true); }

void VornicYorrelExplosion::OnEnable() {
  playing_ = true;
  play_ = StartRoutine(Play());
}

void VornicYorrelExplosion::OnDisable() {
  if (playing_) StopRoutine(play_);
  playing_ = false;
}

// With the default times the number appears at 0.15 s and the explosion ends at 0.35 s. playing_
// goes false before OnComplete, because hiding the object leads to OnDisable, which would
// otherwise stop this routine from inside itself.
Engine::Routine VornicYorrelExplosion::Play() {
  Engine::Tweens::PunchScale(gameObject(), {0.6f, 0.6f, 0}, length, 4, 0.5f);
  co_await Engine::Seconds(numberAt);
  OnNumberAppear();
  co_await Engine::Seconds(length - numberAt);
  playing_ = false;
  OnComplete();
}

void VornicYorrelExplosion::OnNumberAppear() {
  VornicYorrelCurrentMultiplier* icon = currentMultiplier.Get();
  Engine::GameObject* number = icon != nullptr ? icon->number.Get() : nullptr;
  if (number == nullptr) return;
  number->SetActive(true);
  number->transform.localScale.x *= 0.8f;
  number->transform.localScale.y *= 0.8f;
}

void VornicYorrelExplosion::OnComplete() { gameObject()->SetActive(false); }

void VornicYorrelBigWin::OnEnable() {
  if (Engine::Image* image = spriteBigWin.Get()) image->gameObject()->SetActive(false);
  if (Engine::Image* image = spriteFlames.Get()) image->gameObject()->SetActive(false);
}

void VornicYorrelBigWin::DisplayBigWin() {
  if (Engine::Image* image = spriteBigWin.Get()) {
    // Starts fully transparent so that the fade to 1 is visible.
    image->color = Engine::Color(1, 1, 1, 0);
    image->gameObject()->SetActive(true);
    Engine::Tweens::Fade(image, 1, 0.2f);
    Engine::Tweens::ShakeScale(image->gameObject(), 0.8f, 150, 8, 45, false);
  }
  if (Engine::Image* image = spriteFlames.Get()) {
    image->color = Engine::Color(1, 1, 1, 0);
    image->gameObject()->SetActive(true);
    Engine::Tweens::Fade(image, 1, 0.2f);
  }
}

void VornicYorrelBonusAnimation::OnEnable() {
  // A pulse cut short may leave the object scaled, so each showing starts from full size.
  gameObject()->transform.localScale = Engine::Vector3::one();
  Engine::Tweens::PunchScale(gameObject(), {0.25f, 0.25f, 0}, length, 5, 0.6f);
  StartRoutine(Play());
}

Engine::Routine VornicYorrelBonusAnimation::Play() {
  co_await Engine::Seconds(length);
  OnAnimationComplete();
}

void VornicYorrelBonusAnimation::OnAnimationComplete() {
  if (hidesAtEnd) gameObject()->SetActive(false);
}

}  // namespace Poker::VornicYorrel
