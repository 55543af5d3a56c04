// Sections: instance - logo swap - upgrade show - multiplier flight.
#include "poker/games/vornicgold/VornicGoldAnimationManager.h"

#include <algorithm>
#include <string>

#include "engine/anim/Tweens.h"
#include "engine/core/InstanceSlot.h"
#include "engine/core/Log.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIBuild.h"
#include "foundation/audio/AudioManagerBehaviour.h"
#include "poker/games/vornicgold/VornicGoldAudioManager.h"
#include "poker/games/vornicgold/VornicGoldSideCatController.h"

namespace Poker::VornicGold {

namespace {
namespace Tweens = Engine::Tweens;

// Gives null both for an empty reference and for an object without an Image, so callers need one
// test before they add a fade.
Engine::Image* ImageOf(const Engine::Ref<Engine::GameObject>& ref) {
  Engine::GameObject* object = ref.Get();
  return object != nullptr ? object->GetComponent<Engine::Image>() : nullptr;
}
using Engine::Show;
// A world-space move of one axis (the coin glides in x while it hops in y).
Engine::TweenHandle MoveAxis(Engine::GameObject* object, int axis, float end, float seconds) {
  // The getter reads one axis and the setter writes that same axis back into a freshly read
  // position. Two of these tweens can therefore run on one object at once, x and y, without
  // undoing each other's steps; a setter working from a position captured at the start would
  // freeze the other axis.
  return Tweens::To<float>(
      [object, axis] { const Engine::Vector3 p = object->position(); return axis == 0 ? p.x : p.y; },
      [object, axis](float v) {
        Engine::Vector3 p = object->position();
        (axis == 0 ? p.x : p.y) = v;
        object->SetPosition(p);
      },
      end, seconds, object);
}
}  // namespace

// ---- instance --------------------------------------------------------------------------------------------------

VornicGoldAnimationManager* VornicGoldAnimationManager::Instance() {
  return Engine::InstanceSlot<VornicGoldAnimationManager>::Get();
}
void VornicGoldAnimationManager::Awake() { Engine::InstanceSlot<VornicGoldAnimationManager>::Set(this); }
void VornicGoldAnimationManager::OnDestroy() { Engine::InstanceSlot<VornicGoldAnimationManager>::Release(this); }

// ---- logo swap -------------------------------------------------------------------------------------------------

void VornicGoldAnimationManager::ChangeLogoAnimation(Engine::GameObject* before, Engine::GameObject* after) {
  // Both logos are needed before anything starts: with one missing, the swap would end with no
  // logo on screen.
  if (before == nullptr || after == nullptr) return;
  // The callback runs kSwapSeconds after this method has returned, so it holds references and
  // tests them again instead of keeping the raw pointers.
  const Engine::Ref<Engine::GameObject> from = before, to = after;
  Tweens::NewSequence()
      .Append(Tweens::Scale(before, 1, 0))
      .Append(Tweens::Scale(before, 0, kSwapSeconds))
      .AppendCallback([from, to] {
        if (Engine::GameObject* b = from.Get()) b->SetActive(false);
        if (Engine::GameObject* a = to.Get()) {
          // The new logo is scaled to nothing before it is switched on; in the other order it
          // could show at its old size before the last tween grows it.
          a->transform.localScale = {0, 0, 1};
          a->SetActive(true);
        }
      })
      .Append(Tweens::Scale(after, 1, kSwapSeconds));
}

// ---- upgrade show ----------------------------------------------------------------------------------------------

void VornicGoldAnimationManager::PlayLogoUpgradeAnimation(std::vector<Pair> pairs, std::vector<Record> records) {
  // The routine takes the records before the pairs, the reverse of this method's order. The handle
  // is kept so that CancelLogoUpgradeAnimation can stop the show during its first wait.
  upgradeRoutine_ = StartRoutine(LogoUpgradeAnimation(kUpgradeWaitSeconds, std::move(records), std::move(pairs), kCoinSeconds));
  if (VornicGoldAudioManager* audio = VornicGoldAudioManager::GoldInstance()) audio->PlayMultiplierWinSound();
}

Engine::Routine VornicGoldAnimationManager::LogoUpgradeAnimation(float wait, std::vector<Record> records,
                                                                 std::vector<Pair> pairs, float coin) {
  StartUpgradeAnimation();
  co_await Engine::Seconds(wait);
  // Counts the filled slots, because the coin routine passes over empty ones without waiting: 5
  // slots with 3 filled give 3 * 0.75 = 2.25 s. The count has to come before the records are moved
  // away on the next line.
  const auto ladders = static_cast<float>(std::ranges::count_if(records, [](const Record& r) { return r.has_value(); }));
  // The coins run as a routine of their own with their own handle, so stopping the show means
  // stopping both.
  coinRoutine_ = StartRoutine(PlayCoinUpgradeAnimations(std::move(records), coin, std::move(pairs)));
  co_await Engine::Seconds(coin * ladders);
  EndUpgradeAnimation();
}

// The opening tweens of zero length restore what an earlier show left behind: full opacity after
// the fade-out, then scale 0 so that the pop starts from nothing. Without them a second show would
// start with faded images.
void VornicGoldAnimationManager::StartUpgradeAnimation() {
  Show(coinUpgradeAnim, true);
  Show(upgradeLogo, true);
  Engine::GameObject* logo = upgradeLogo.Get();
  if (logo == nullptr) return;
  Engine::Image* effect = ImageOf(coinUpgradeAnim);
  auto sequence = Tweens::NewSequence();
  if (Engine::Image* image = ImageOf(upgradeLogo)) sequence.Append(Tweens::Fade(image, 1, 0));
  if (effect != nullptr) sequence.Join(Tweens::Fade(effect, 1, 0));
  sequence.Append(Tweens::Scale(logo, 0, 0)).Append(Tweens::Scale(logo, 1.2f, 0.75f)).Append(Tweens::Scale(logo, 1, 0.25f));
}

// Reached in two ways, at the normal end of the show and from a cancel, so it must also work when
// the show is only half run.
void VornicGoldAnimationManager::EndUpgradeAnimation() {
  auto sequence = Tweens::NewSequence();
  if (Engine::Image* image = ImageOf(upgradeLogo)) sequence.Append(Tweens::Fade(image, 0, 0.5f));
  if (Engine::Image* effect = ImageOf(coinUpgradeAnim)) sequence.Join(Tweens::Fade(effect, 0, 0.5f));
  Show(coinUpgradeAnim, false);
  Show(upgradeLogo, false);
}

// Records and pairs are taken by value: the coroutine keeps them in its own frame across its
// waits, after the routine that passed them may have been stopped.
Engine::Routine VornicGoldAnimationManager::PlayCoinUpgradeAnimations(std::vector<Record> records, float seconds,
                                                                      std::vector<Pair> pairs) {
  for (size_t j = 0; j < records.size(); ++j) {
    const Record& record = records[j];
    // The index still moves on past an empty slot, which keeps slot and pair in step: with slots 0
    // and 2 filled, the second coin pulses pairs[2], not pairs[1].
    if (!record) continue;
    // The one coin object serves every ladder in turn, so it is hidden for a frame before it is
    // sent off again.
    Show(movingCoinAnim, false);
    co_await Engine::NextFrame();
    CoinMoveAnimation(record->multiAnimEndPos, seconds);
    co_await Engine::Seconds(seconds);
    // A pair list shorter than the records costs the pulse but not the redraw below.
    if (j < pairs.size()) MultiplierItemPulseAnimation(pairs[j]);
    if (VornicGoldSideCatController* ladders = VornicGoldSideCatController::Instance()) {
      for (VornicGoldSideCat* row : ladders->GetSideCatList()) {
        // Rows are matched by their category and not by slot number, so the order of the side list
        // does not matter here. The redraw comes as the pulse starts, right after the coin has
        // landed.
        if (row->sideCatData.eval == record->eval) row->SetMultiplierElementsActive();
      }
    }
  }
}

void VornicGoldAnimationManager::CoinMoveAnimation(Engine::Vector3 target, float seconds) {
  Engine::GameObject* coin = movingCoinAnim.Get();
  if (coin == nullptr) return;
  coin->SetActive(true);
  if (VornicGoldAudioManager* audio = VornicGoldAudioManager::GoldInstance()) audio->PlayMultiplierCoinSound();
  Engine::Image* image = coin->GetComponent<Engine::Image>();
  auto sequence = Tweens::NewSequence();
  // Jumps to x 0, y 0 in the world and keeps the coin's own depth, so its drawing order is
  // unchanged.
  sequence.Append(Tweens::Move(coin, {0, 0, coin->position().z}, 0));
  if (image != nullptr) sequence.Append(Tweens::Fade(image, 1, 0));
  // x glides over the whole time while y is split into two halves. For a target y of 100 and 0.75
  // s, y reaches 120 at 0.375 s and is back at 100 at 0.75 s. The insert time counts from the
  // start of the sequence, which fits because the steps before the glide take no time.
  sequence.Append(MoveAxis(coin, 0, target.x, seconds))
      .Join(MoveAxis(coin, 1, target.y + kCoinHop, seconds / 2))
      .Insert(seconds / 2, MoveAxis(coin, 1, target.y, seconds / 2));
  if (image != nullptr) sequence.Append(Tweens::Fade(image, 0, 0));
  const Engine::Ref<Engine::GameObject> ref = coin;
  sequence.AppendCallback([ref] { Show(ref, false); });
}

void VornicGoldAnimationManager::MultiplierItemPulseAnimation(const Pair& pair) {
  Engine::Image* coin = pair[0].Get();
  Engine::Image* figure = pair[1].Get();
  if (coin == nullptr || figure == nullptr) return;
  Engine::GameObject* c = coin->gameObject();
  Engine::GameObject* f = figure->gameObject();
  // The scales are read at the start and used as the base, so images that are not at scale 1
  // return to their own size: 0.8 grows to 1.2 and goes back to 0.8.
  const Engine::Vector3 cs = c->transform.localScale, fs = f->transform.localScale;
  Tweens::NewSequence()
      .Append(Tweens::Scale(c, cs * 1.5f, 0.5f))
      .Join(Tweens::Scale(f, fs * 1.5f, 0.5f))
      .Append(Tweens::Scale(c, cs, 0.5f))
      .Join(Tweens::Scale(f, fs, 0.5f));
}

// The outer routine is stopped first so that it cannot go on to start the coins. The logo must
// then be hidden here, since the stopped routine no longer reaches its own call to do so.
void VornicGoldAnimationManager::CancelLogoUpgradeAnimation() {
  StopRoutine(upgradeRoutine_);
  StopRoutine(coinRoutine_);
  EndUpgradeAnimation();
}

// ---- multiplier flight -----------------------------------------------------------------------------------------

Engine::Routine VornicGoldAnimationManager::PlayMultiplierWinAnimation(Engine::Vector3 from, Engine::Vector3 to,
                                                                       int multiplier) {
  Engine::GameObject* group = movingMultiplierAnimGroup.Get();
  if (group == nullptr) co_return;
  // The picture is made as a child of the group, which is how DestroyAllMultiplierAnimations finds
  // it later.
  Engine::Image* image = Engine::UI::NewImage(group, "multiplier_" + std::to_string(multiplier) + "x", "",
                                              Engine::UI::At(0, 0, kFlightSize.x, kFlightSize.y));
  // The picture stays on the table after its flight and must not catch presses meant for what lies
  // under it.
  image->raycastTarget = false;
  Engine::GameObject* object = image->gameObject();
  object->SetPosition({0, 0, 0});
  object->transform.localScale = {1, 1, 1};
  // The flight runs by itself; this routine then waits out the same time, so whoever waits on it
  // goes on when the picture arrives.
  StartRoutine(MultiplierMoveAnimation(object, from, to, multiplier, kFlightSeconds));
  co_await Engine::Seconds(kFlightSeconds);
}

Engine::Routine VornicGoldAnimationManager::MultiplierMoveAnimation(Engine::Ref<Engine::GameObject> ref,
                                                                    Engine::Vector3 from, Engine::Vector3 to,
                                                                    int multiplier, float seconds) {
  Engine::GameObject* object = ref.Get();
  if (object == nullptr) co_return;
  Engine::Image* image = object->GetComponent<Engine::Image>();
  // A multiplier without a picture is logged and the flight still goes ahead, so the timing of the
  // round does not change. With 13 pictures the highest valid multiplier is 12.
  if (multiplier >= 0 && static_cast<size_t>(multiplier) < multiplierSprites.size()) {
    image->sprite = multiplierSprites[static_cast<size_t>(multiplier)];
  } else {
    Engine::Log::Error("VornicGoldAnimationManager: no picture for multiplier ", multiplier);
  }
  object->SetActive(true);
  // The move of zero length puts the picture at its start before the timed move begins; otherwise
  // it would set out from the world origin, where it was created.
  Tweens::NewSequence().Append(Tweens::Move(object, from, 0)).Append(Tweens::Fade(image, 1, 0)).Append(Tweens::Move(object, to, seconds));
  co_await Engine::EndOfFrame();
}

void VornicGoldAnimationManager::DestroyAllMultiplierAnimations() {
  Engine::GameObject* group = movingMultiplierAnimGroup.Get();
  if (group == nullptr) return;
  for (const auto& child : group->children()) Engine::Destroy(child.get());
}

}  // namespace Poker::VornicGold
