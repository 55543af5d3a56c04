/*
 * Plays the blackjack top award on hand 0 and runs two marker pictures. For the award, one routine
 * holds the cards, blocks the draw button and moves the round on by itself, while the award
 * picture fades in. The second marker appears when all hand results are blackjacks and pulses in a
 * routine that lives as long as its object is active. The pick screen's messages switch only that
 * marker's image, so its pulse carries on unseen.
 */
#include "poker/games/blackjack/BJ_Bonus.h"

#include <algorithm>

#include "engine/anim/Tweens.h"
#include "engine/core/GameObject.h"
#include "engine/core/InstanceSlot.h"
#include "engine/core/Log.h"
#include "foundation/PublicMessenger.h"
#include "poker/core/dealing/DealingSystem.h"
#include "poker/core/round/BusWiring.h"
#include "poker/core/round/GameStateManagerBehaviour.h"
#include "poker/core/round/RoundServices.h"
#include "poker/core/views/HandInterfaceBehaviour.h"
#include "poker/core/views/PlayScreenInterfaceBehaviour.h"
#include "poker/games/superglendor/BonusManager.h"

namespace Poker::BlackJack {

namespace {
using Common::Core::PublicMessengerMessage;
using M = Common::Core::MessengerMessageType;
using P = Common::Core::PublicMessengerMessageType;
using SuperGlendor::BonusManager;

constexpr float kPulseSeconds = 0.75f, kShrinkSeconds = 0.5f;

void ShowObject(const Engine::Ref<Engine::Image>& image, bool shown) {
  if (Engine::Image* i = image.Get()) i->gameObject()->SetActive(shown);
}
}  // namespace

BJ_Bonus* BJ_Bonus::GetInstance() { return Engine::InstanceSlot<BJ_Bonus>::Get(); }

void BJ_Bonus::Awake() {
  Engine::InstanceSlot<BJ_Bonus>::Set(this);
  ShowObject(imageBonusBJIndicator, false);
  ShowObject(imagebugBJIndicator, false);
}

void BJ_Bonus::OnDestroy() { Engine::InstanceSlot<BJ_Bonus>::Release(this); }

void BJ_Bonus::Start() { playScreen = PlayScreenInterfaceBehaviour::GetInstance(); }

void BJ_Bonus::Listen(bool add) {
  Wire<M::HideAllHeldIndicators>(add, {this, [this](const float& f) { HideBug(f); }});
  Wire<M::OpenPickScreen>(add, {this, [this](const float& f) { PickScreenIsOpen(f); }});
  Wire<M::UnpauseMainScreen>(add, {this, [this](const float& f) { PickScreenIsClosed(f); }});
}

// ---- the top award ---------------------------------------------------------------------------------------------

void BJ_Bonus::ShowTopIndicator(bool show) {
  if (show) {
    StartRoutine(MimicTopAward());
    ShowBlackJackIndicator();
  } else {
    StartRoutine(HideBlackJackIndicator());
  }
}

Engine::Routine BJ_Bonus::MimicTopAward() {
  RoundServices::Get().PlayRoyalFlushSound();
  DealingSystem* dealer = DealingSystem::GetInstance();
  Hand* hand = dealer != nullptr ? dealer->GetHand(0) : nullptr;
  HandInterfaceBehaviour* view = hand != nullptr ? hand->GetInterface() : nullptr;
  for (int slot = 0; hand != nullptr && view != nullptr && slot < 5; ++slot) {
    std::optional<Card>& card = hand->Cards[static_cast<size_t>(slot)];
    // Cards already held are skipped, because a toggle would release them. The card is marked as
    // held only when the view accepts the toggle, which keeps picture and card in step.
    if (card && !card->IsHeld() && view->ToggleHold(slot, *card)) card->Hold();
  }
  // The wait for the draw switches its button on as it begins, after this hook: it goes off a frame later.
  co_await Engine::NextFrame();
  if (PlayScreenInterfaceBehaviour* screen = playScreen.Get()) {
    if (Engine::Button* draw = screen->buttonDraw.Get()) draw->interactable = false;
  }
  co_await Engine::Seconds(kAutoDrawSeconds);
  // The round may have moved on during the wait; without this check the routine would force a
  // later state back into drawing.
  if (GameStateManagerBehaviour::GetState() == GameStateType::WaitingForDraw) {
    GameStateManagerBehaviour::SetState(GameStateType::Drawing);
  }
}

void BJ_Bonus::ShowBlackJackIndicator() {
  Engine::Image* image = imageBonusBJIndicator.Get();
  if (image == nullptr) return;
  // Made transparent before it is activated, so it does not flash at full strength before the
  // fade.
  image->color = Engine::Color(1, 1, 1, 0);
  image->gameObject()->SetActive(true);
  Engine::Tweens::ColorTo(image, Engine::Color(1, 1, 1, 1), kFadeSeconds);
}

Engine::Routine BJ_Bonus::HideBlackJackIndicator() {
  // The first wait gives a fade-in that has just begun time to end. Counted in kFadeSeconds from
  // the call, the picture fades from 1 to 2 and its object goes off at 3.
  co_await Engine::Seconds(kFadeSeconds);
  if (Engine::Image* image = imageBonusBJIndicator.Get()) Engine::Tweens::ColorTo(image, Engine::Color(1, 1, 1, 0), kFadeSeconds);
  co_await Engine::Seconds(2 * kFadeSeconds);
  ShowObject(imageBonusBJIndicator, false);
}

// ---- the markers -----------------------------------------------------------------------------------------------

bool BJ_Bonus::AllBonusHands() {
  const BonusManager* bonus = BonusManager::GetInstance();
  // all_of is true for an empty range, so without the empty check a round with no results would
  // count as all blackjacks.
  if (bonus == nullptr || bonus->HandResults.empty()) return false;
  return std::all_of(bonus->HandResults.begin(), bonus->HandResults.end(),
                     [](HandResultType r) { return BonusManager::IsBlackJack(r); });
}

void BJ_Bonus::ShowBugIndicator(bool show) {
  Engine::Image* bug = imagebugBJIndicator.Get();
  if (bug == nullptr) return;
  if (show) {
    // Only showing depends on the results; a request to hide goes through whatever the hands hold.
    if (!AllBonusHands()) return;
    PublicMessengerMessage<P::RemoveBJBugs>::Broadcast(true);
    bug->gameObject()->SetActive(true);
    bug->SetEnabled(true);
    StartRoutine(ControlBugDisplay(true, bug));
  } else {
    StartRoutine(ControlBugDisplay(false, bug));
  }
}

Engine::Routine BJ_Bonus::ControlBugDisplay(bool show, Engine::Ref<Engine::Image> image) {
  Engine::Image* marker = image.Get();
  if (marker == nullptr) co_return;
  Engine::GameObject* object = marker->gameObject();
  if (!show) {
    Engine::Tweens::Scale(object, 0.1f, kShrinkSeconds);
    object->SetActive(false);
    co_return;
  }
  object->SetActive(true);
  // One cycle takes 3 s: a scale to 1.5 and one to 0.5, each 0.75 s long and followed by a wait of
  // 1.5 s from its start. The image can be destroyed or switched off during a wait, so it is
  // checked after each one, and the pulse ends at most 1.5 s after the object goes off.
  while (image.Get() != nullptr && image->gameObject()->activeSelf()) {
    Engine::Tweens::Scale(image->gameObject(), 1.5f, kPulseSeconds);
    co_await Engine::Seconds(2 * kPulseSeconds);
    if (image.Get() == nullptr || !image->gameObject()->activeSelf()) break;
    Engine::Tweens::Scale(image->gameObject(), 0.5f, kPulseSeconds);
    co_await Engine::Seconds(2 * kPulseSeconds);
  }
}

void BJ_Bonus::ShowHandBugIndicator(Engine::Image* image) {
  Engine::Log::Info("ShowHandBugIndicator");
  // Uses the same pulse for an image the caller owns; deactivating that image's object ends it.
  if (image != nullptr) StartRoutine(ControlBugDisplay(true, image));
}

void BJ_Bonus::PickScreenIsOpen(float) {
  // Disables the image and leaves its object active, since an inactive object would end the pulse
  // for good.
  if (Engine::Image* bug = imagebugBJIndicator.Get()) bug->SetEnabled(false);
}

void BJ_Bonus::PickScreenIsClosed(float) {
  // If the marker's object is inactive, enabling its image shows nothing, so closing the pick
  // screen does not bring up a marker that was not on.
  if (Engine::Image* bug = imagebugBJIndicator.Get()) bug->SetEnabled(true);
}

}  // namespace Poker::BlackJack
