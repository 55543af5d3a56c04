/*
 * Runs the big-win screen from award to dismissal. An award waits for the capture, whose callback
 * starts the entrance and fills the record, and only then is the hit posted. Show and Hide are a
 * pair: Hide sets the transparent, zero-scale state from which Show's tweens grow, so a change to
 * one usually needs the other. Input is held back twice during the entrance, by the content group
 * and by canInteract, and both open when the sequence completes.
 */
#include "foundation/bigwin/BigWinInterface.h"

#include "engine/core/GameObject.h"
#include "engine/core/InstanceSlot.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Str.h"
#include "engine/platform/Application.h"
#include "engine/ui/SpriteCatalog.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIBuild.h"
#include "foundation/AppHooks.h"

namespace Common::UI {

namespace {

using Common::Core::AppHooks;
using Engine::Tweens::Scale;

constexpr int kSortingOrder = 700;

void ScaleTo(const Engine::Ref<Engine::GameObject>& object, Engine::Vector3 scale) {
  if (object) object->transform.localScale = scale;
}

// Null for a missing button, which lets Show leave out that button's tweens.
Engine::GameObject* ObjectOf(const Engine::Ref<Engine::Button>& button) {
  return button ? button->gameObject() : nullptr;
}

}  // namespace

BigWinInterface* BigWinInterface::Instance() { return Engine::InstanceSlot<BigWinInterface>::Get(); }

void BigWinInterface::Awake() { Engine::InstanceSlot<BigWinInterface>::Set(this); }

void BigWinInterface::OnDestroy() { Engine::InstanceSlot<BigWinInterface>::Release(this); }

void BigWinInterface::Start() {
  // Puts everything at the scales from which the first entrance grows.
  Hide();
  if (shareButton) shareButton->onClick.AddListener([this] { OnShareClicked(); });
  if (cancelbutton) cancelbutton->onClick.AddListener([this] { OnCancelClicked(); });
}

// ---------------------------------------------------------------- awarding

void BigWinInterface::OnBigWinAwarded(BigWinInfo winData, float delay) {
  StartRoutine(AwardRoutine(std::move(winData), delay));
}

Engine::Routine BigWinInterface::AwardRoutine(BigWinInfo winData, float delay) {
  if (AppHooks::shell.CaptureScreen) {
    bool captured = false;
    // The callback writes to winData and captured, which live in this routine, so the routine must
    // stay suspended until the callback has run. captured is set last, when the Base64 text is
    // already in the record.
    AppHooks::shell.CaptureScreen([this, &winData, &captured, delay](const Engine::Texture2D& picture,
                                                                     const std::string& base64) {
      Show(delay, &picture);
      winData.base64Screenshot = base64;
      captured = true;
    });
    // Waiting on a flag works whether the capturer answers at once or some frames later. Only the
    // capture is awaited, not the entrance.
    co_await Engine::Until([&captured] { return captured; });
  } else {
    Engine::Log::Warning("BigWinInterface: no screenshot capturer in the scene; the big hit shows without a picture");
    Show(delay, nullptr);
  }
  // The hit is posted once the picture is taken, whatever the player does with the screen.
  AppHooks::Call(AppHooks::shell.PostBigHit, winData);
}

// Shows a picture that already exists; nothing is captured or posted.
void BigWinInterface::ShowExistingBigHit(const Engine::Texture2D& bigHit, float delay) { Show(delay, &bigHit); }

// ---------------------------------------------------------------- showing and hiding

void BigWinInterface::SetButtonsClickable(bool clickable) {
  if (shareButton) shareButton->interactable = clickable;
  if (cancelbutton) cancelbutton->interactable = clickable;
}

void BigWinInterface::Show(float delay, const Engine::Texture2D* picture) {
  // An inactive handle with a non-zero id counts too. The old sequence is killed before Hide
  // resets the scales, or it could go on changing them; Hide also drops the handle, so killing it
  // afterwards would have no effect.
  if (tweenSequence.IsActive() || tweenSequence.id() != 0) {
    tweenSequence.Kill();
    Hide();
  }
  ShowPicture(picture);
  // Undoes the lock that sharing the previous hit left on the buttons.
  SetButtonsClickable(true);
  canInteract = false;
  isVisible = true;

  // Appended steps follow one another. With every object set they add up to 0.25 + 0.5 + 0.25 +
  // 0.25 + 0.25 = 1.5 s, not counting the delay. A missing object just drops its step.
  Engine::SequenceHandle entrance = Engine::Tweens::NewSequence();
  if (contentGroup) entrance.Append(Engine::Tweens::Fade(contentGroup.Get(), 1, 0.25f));
  if (bigWinTransform) entrance.Append(Scale(bigWinTransform.Get(), Engine::Vector3{0.4f, 0.4f, 1}, 0.5f));
  // Grows past full size to 1.25, then settles at 1.0. The settling is a tween of its own, started
  // on completion and not part of the entrance.
  if (Engine::GameObject* share = ObjectOf(shareButton))
    entrance.Append(Scale(share, 1.25f, 0.25f).OnComplete([share] { Scale(share, 1.0f, 0.125f); }));
  // Joined to the share button's pop but 0.125 s later, so the two buttons pop one after the
  // other.
  if (Engine::GameObject* cancel = ObjectOf(cancelbutton))
    entrance.Join(Scale(cancel, 1.25f, 0.25f).SetDelay(0.125f).OnComplete([cancel] { Scale(cancel, 1.0f, 0.125f); }));
  if (bigWinTransform) entrance.Append(Scale(bigWinTransform.Get(), Engine::Vector3{0, 0, 1}, 0.25f));
  if (Engine::GameObject* frame = previewTransform.Get())
    entrance.Append(Scale(frame, 0.6f, 0.25f).OnComplete([frame] { Scale(frame, 0.5f, 0.125f); }));
  entrance.SetEase(Engine::Ease::Linear);
  entrance.SetDelay(delay);
  // Hide turned the group's input off, and only this completion turns it on again.
  entrance.OnComplete([this] {
    if (contentGroup) {
      contentGroup->blocksRaycasts = true;
      contentGroup->interactable = true;
      contentGroup->alpha = 1;
    }
    canInteract = true;
  });
  // Kept so that the next Show can kill this entrance.
  tweenSequence = entrance;
}

void BigWinInterface::ShowPicture(const Engine::Texture2D* picture) {
  preview_ = picture ? *picture : Engine::Texture2D();
  Engine::Image* image = previewImage.Get();
  if (!image) return;
  // The panel's own sprite must be saved before the picture replaces it. The name test keeps an
  // earlier hit's picture from being saved as the panel.
  if (!panelSprite_ && image->sprite.name != kPreviewSprite) panelSprite_ = image->sprite;
  // Covers both no picture and a picture without content.
  if (preview_.empty()) {
    if (panelSprite_) image->sprite = *panelSprite_;
    image->preserveAspect = false;
    return;
  }
  // One name for every hit: a new picture replaces the last one wherever it is drawn.
  Engine::SpriteCatalog::RegisterPicture(kPreviewSprite, std::make_shared<const Engine::Texture2D>(preview_));
  image->sprite = Engine::Sprite::Named(kPreviewSprite);
  image->preserveAspect = true;  // a capture of another shape is fitted, not stretched
}

void BigWinInterface::Hide() {
  if (contentGroup) {
    contentGroup->blocksRaycasts = false;
    contentGroup->interactable = false;
    contentGroup->alpha = 0;
  }
  ScaleTo(Engine::Ref<Engine::GameObject>(ObjectOf(shareButton)), {0, 0, 0});
  ScaleTo(Engine::Ref<Engine::GameObject>(ObjectOf(cancelbutton)), {0, 0, 0});
  ScaleTo(previewTransform, {0, 0, 0});
  // The banner keeps z at 1, as both of its entrance targets do, so only x and y change.
  ScaleTo(bigWinTransform, {0, 0, 1});
  // The handle is dropped; a running entrance is left to run.
  tweenSequence = {};
}

void BigWinInterface::HideInterface() {
  if (BigWinInterface* screen = Instance()) screen->Hide();
}

// ---------------------------------------------------------------- the buttons

void BigWinInterface::OnShareClicked() {
  // Without an answer both addresses are empty strings, and the share still goes ahead.
  const auto validation = AppHooks::Call(AppHooks::backend.BigHitValidation,
                                         std::optional<AppHooks::Backend::BigHitShare>());
  const std::string shareUrl = validation ? validation->shareUrl : std::string();
  const std::string imageUrl = validation ? validation->url : std::string();
  if (Engine::Application::isDebugBuild())
    Engine::Log::Info("Big Hit Validation success : ", validation && validation->success, " share ", Engine::Log::Quote(shareUrl));
  // A hit is shared once: both buttons stop at the first press.
  SetButtonsClickable(false);
  // With no share hook nothing would ever report the end of the share, so the screen closes at
  // once.
  if (!AppHooks::community.ShareFacebook) {
    Hide();
    return;
  }
  // The share may end after the screen is gone; the reference is tested before Hide is called.
  Engine::Ref<BigWinInterface> self(this);
  AppHooks::community.ShareFacebook(shareUrl, imageUrl, [self] {
    if (self) self->Hide();
  });
}

void BigWinInterface::OnCancelClicked() {
  if (canInteract) Hide();
}

// ---------------------------------------------------------------- the look

BigWinInterface* BigWinInterface::Build(Engine::Scene& scene) {
  using namespace Engine::UI;
  Engine::GameObject* root = NewCanvas(scene, "BigWin", kSortingOrder);
  // The fields below must be filled before Start runs, because Start skips a missing button and
  // would never attach its click handler.
  auto* screen = root->AddComponent<BigWinInterface>();
  screen->contentGroup = root->AddComponent<Engine::CanvasGroup>();
  NewImage(root, "Backdrop", "ui_white", Fill(), Engine::Color{0, 0, 0, 0.6f});
  Engine::GameObject* frame = NewImage(root, "Preview", "ui_frame", At(0, 40, 1280, 720))->gameObject();
  screen->previewTransform = frame;
  // This sprite is the one ShowPicture saves as the panel and puts back for a hit without a
  // picture.
  screen->previewImage = NewImage(frame, "Picture", "ui_panel_light", Fill(12));
  Engine::GameObject* banner = NewImage(root, "Banner", "ui_star", At(0, 60, 900, 900),
                                        Engine::Color::FromBytes(255, 200, 40))->gameObject();
  NewText(banner, "Title", "<b>BIG WIN!</b>", At(0, 0, 800, 200),
          {.size = 120, .color = Engine::Color::FromBytes(120, 20, 10), .shadow = true});
  screen->bigWinTransform = banner;
  screen->shareButton = NewButton(root, "Share", "ui_button_blue", "SHARE", At(Anchor::Bottom, -160, 60, 260, 80));
  screen->cancelbutton = NewButton(root, "Cancel", "ui_button_gray", "CLOSE", At(Anchor::Bottom, 160, 60, 260, 80));
  return screen;
}

}  // namespace Common::UI
