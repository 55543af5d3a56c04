/*
 * Swaps sprites on the feature's banners and plays its won messages as timed tween sequences. The
 * setters go through At and SetSprite, so a missing image or sprite changes nothing. The message
 * methods show their images, animate them and hide objects again in a callback at the end of the
 * sequence. The hands-won methods also take a caller's callback, which runs after the message, or
 * at once when an image they need is missing, so a caller can chain the next step on it.
 */
#include "poker/games/halvoryprennick/HalvoryStacksBonusUI.h"

#include "engine/anim/Tweens.h"
#include "engine/core/GameObject.h"
#include "engine/core/InstanceSlot.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "poker/games/halvoryprennick/HalvoryStacksDealer.h"

namespace Poker::HalvoryPrennick {

namespace {

// The sprite at `index`, or nullptr past the array: the caller then leaves its image as it was.
const Engine::Sprite* At(const std::vector<Engine::Sprite>& sprites, int index) {
  // Negative indexes are refused too, which lets a caller pass -1 to mean that it has no sprite to
  // offer.
  if (index < 0 || index >= static_cast<int>(sprites.size())) return nullptr;
  return &sprites[static_cast<size_t>(index)];
}

void SetSprite(const Engine::Ref<Engine::Image>& image, const Engine::Sprite* sprite) {
  if (Engine::Image* i = image.Get(); i != nullptr && sprite != nullptr) i->sprite = *sprite;
}

void SetShown(const Engine::Ref<Engine::Image>& image, bool shown) {
  if (Engine::Image* i = image.Get()) i->gameObject()->SetActive(shown);
}

// A message's alpha: its canvas group's when it has one (so its caption fades with it), else its image's.
void SetAlpha(Engine::Image& image, float alpha) {
  if (auto* group = image.gameObject()->GetComponent<Engine::CanvasGroup>()) {
    group->alpha = alpha;
    return;
  }
  Engine::Color c = image.color;
  c.a = alpha;
  image.color = c;
}

// Must choose its target the same way as SetAlpha: if one used the group and the other the image,
// the fade would start from an alpha that was never set.
Engine::TweenHandle FadeTo(Engine::Image& image, float alpha, float seconds) {
  if (auto* group = image.gameObject()->GetComponent<Engine::CanvasGroup>()) return Engine::Tweens::Fade(group, alpha, seconds);
  return Engine::Tweens::Fade(&image, alpha, seconds);
}

// Changes only y, so the x laid out in the scene is kept.
void SetY(Engine::Image& image, float y) {
  Engine::RectTransform& rect = Engine::RectTransform::On(*image.gameObject());
  rect.SetAnchoredPosition({rect.anchoredPosition().x, y});
}

// Fades an image in over a second, holds it a second and fades it out over a second.
Engine::SequenceHandle FadeInHoldOut(Engine::Image& image) {
  // Alpha is set to 0 before the sequence is built, so the image does not flash at its old alpha.
  // The sequence is returned for the caller to append its own ending, which then runs after 3
  // seconds.
  SetAlpha(image, 0);
  return Engine::Tweens::NewSequence()
      .Append(FadeTo(image, 1, 1))
      .AppendInterval(1)
      .Append(FadeTo(image, 0, 1));
}

}  // namespace

HalvoryStacksBonusUI* HalvoryStacksBonusUI::Instance() { return Engine::InstanceSlot<HalvoryStacksBonusUI>::Get(); }

void HalvoryStacksBonusUI::Awake() { Engine::InstanceSlot<HalvoryStacksBonusUI>::Set(this); }

void HalvoryStacksBonusUI::OnDestroy() { Engine::InstanceSlot<HalvoryStacksBonusUI>::Release(this); }

void HalvoryStacksBonusUI::SetHandTypeBanners(int hands) {
  const int index = hands == 10 ? 2 : hands == 5 ? 1 : 0;
  for (const auto& banner : handTypeBanners) SetSprite(banner, At(handType, index));
}

void HalvoryStacksBonusUI::SetDefaultMultiplierText() {
  SetSprite(multiplierText, At(multiplierTextBannerSprites, 0));
  // Entry 10 is the multiplier 10, the one the dealer also answers with the maximum-multiplier
  // message.
  SetSprite(multiplierNumber, At(multiplierWonSprites, 10));
}

void HalvoryStacksBonusUI::SetDefaultExtraHandsText() {
  HalvoryStacksDealer* dealer = HalvoryStacksDealer::Instance();
  SetSprite(extraHandsText, At(extraHandsTextBannerSprites, 0));
  // Without a dealer the index is -1, so the number on the banner stays as it was.
  SetSprite(extraHandsNumber, At(handsWonSprites, dealer != nullptr ? dealer->maxBonusHands() : -1));
}

void HalvoryStacksBonusUI::SetDefaultMidScreenTextMessages() {
  SetDefaultMultiplierText();
  SetDefaultExtraHandsText();
}

void HalvoryStacksBonusUI::SetWonMultiplierText(int mult) {
  SetSprite(multiplierText, At(multiplierTextBannerSprites, 1));
  SetSprite(multiplierNumber, At(multiplierWonSprites, mult));
}

void HalvoryStacksBonusUI::SetWonExtraHandsText(int hands) {
  SetSprite(extraHandsText, At(extraHandsTextBannerSprites, 1));
  SetSprite(extraHandsNumber, At(handsWonSprites, hands));
}

void HalvoryStacksBonusUI::SetWonMidScreenMessages(int mult, int hands) {
  SetWonMultiplierText(mult);
  SetWonExtraHandsText(hands);
}

void HalvoryStacksBonusUI::PlayTopScreenAnimation() {
  Common::Core::UI::FrameAnimator* animation = topScreenAnimation.Get();
  // A running animation is left alone, so a second request does not start it again from the
  // beginning.
  if (animation == nullptr || animation->IsPlaying()) return;
  animation->gameObject()->SetActive(true);
  animation->Play();
}

void HalvoryStacksBonusUI::ResetTopScreenAnimation() {
  Common::Core::UI::FrameAnimator* animation = topScreenAnimation.Get();
  // Acts only on an animation that has stopped; one still playing is not cut off by a new deal.
  if (animation != nullptr && !animation->IsPlaying()) animation->SetInitialFrame();
}

// Plays for 3 seconds: one second rising into place while fading in, half a second growing to 1.2,
// half a second shrinking back to 1, then one second rising out while fading away. The callback
// runs after that. The maximum form takes another path of the same length.
void HalvoryStacksBonusUI::PlayHandsWonAnimation(int hands, bool isMaxed, std::function<void()> callback) {
  if (isMaxed) {
    PlayMaxHandsWonAnimation(std::move(callback));
    return;
  }
  Engine::Image* message = bonusHandsWonText.Get();
  Engine::Image* number = bonusHandsWonNumber.Get();
  // The callback still has to run when there is nothing to show, because the caller's next message
  // is started from it.
  if (message == nullptr || number == nullptr) {
    if (callback) callback();
    return;
  }
  SetSprite(bonusHandsWonText, At(handsTypeText, 1));
  SetSprite(bonusHandsWonNumber, At(handsWonSprites, hands));
  SetShown(bonusHandsWonText, true);
  SetShown(bonusHandsWonNumber, true);
  // The start pose, transparent and kMessageRise below the resting place, is set before the tweens
  // are made, as the first step animates from it to alpha 1 and y 0.
  SetAlpha(*message, 0);
  SetAlpha(*number, 0);
  SetY(*message, -kMessageRise);
  SetY(*number, -kMessageRise);
  Engine::RectTransform* messageRect = &Engine::RectTransform::On(*message->gameObject());
  Engine::RectTransform* numberRect = &Engine::RectTransform::On(*number->gameObject());
  // The ending runs seconds later, when the images may have been destroyed, so it keeps Refs and
  // asks them again instead of using the raw pointers.
  Engine::Ref<Engine::Image> messageRef = message, numberRef = number;
  Engine::Tweens::NewSequence()
      .Append(FadeTo(*message, 1, 1))
      .Join(Engine::Tweens::AnchorPosY(messageRect, 0, 1))
      .Join(FadeTo(*number, 1, 1))
      .Join(Engine::Tweens::AnchorPosY(numberRect, 0, 1))
      .Append(Engine::Tweens::Scale(number->gameObject(), 1.2f, 0.5f))
      .Append(Engine::Tweens::Scale(number->gameObject(), 1.0f, 0.5f))
      .Append(Engine::Tweens::AnchorPosY(messageRect, kMessageRise, 1))
      .Join(Engine::Tweens::AnchorPosY(numberRect, kMessageRise, 1))
      .Join(FadeTo(*message, 0, 1))
      .Join(FadeTo(*number, 0, 1))
      .AppendCallback([messageRef, numberRef, callback = std::move(callback)] {
        for (const auto& image : {messageRef, numberRef}) {
          if (Engine::Image* i = image.Get()) {
            i->gameObject()->SetActive(false);
            // The message ends at y 800, so it is put back to its resting place at 0 once it is
            // hidden.
            SetY(*i, 0);
          }
        }
        if (callback) callback();
      });
}

void HalvoryStacksBonusUI::PlayMaxHandsWonAnimation(std::function<void()> callback) {
  Engine::Image* message = bonusHandsWonText.Get();
  if (message == nullptr) {
    if (callback) callback();
    return;
  }
  // The first sprite is the wording for the most bonus hands, so this path takes no count and
  // chooses no number sprite.
  SetSprite(bonusHandsWonText, At(handsTypeText, 0));
  SetShown(bonusHandsWonText, true);
  SetShown(bonusHandsWonNumber, true);
  Engine::Ref<Engine::Image> numberRef = bonusHandsWonNumber;
  FadeInHoldOut(*message).AppendCallback([numberRef, callback = std::move(callback)] {
    if (Engine::Image* number = numberRef.Get()) number->gameObject()->SetActive(false);
    if (callback) callback();
  });
}

void HalvoryStacksBonusUI::PlayMaxMultiplierWonAnimation() {
  Engine::Image* message = bonusMultiplierWonText.Get();
  if (message == nullptr) return;
  SetShown(bonusMultiplierWonText, true);
  // The Ref is looked up again after the fade, so an image destroyed in the meantime is skipped.
  Engine::Ref<Engine::Image> ref = message;
  FadeInHoldOut(*message).AppendCallback([ref] {
    if (Engine::Image* i = ref.Get()) i->gameObject()->SetActive(false);
  });
}

}  // namespace Poker::HalvoryPrennick
