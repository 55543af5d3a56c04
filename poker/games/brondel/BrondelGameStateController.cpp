/*
 * Times the draw and the collect around a side-category result through the answers of
 * InterceptGameState: true holds the next state until CloseCustomState calls Continue, false lets
 * it go on. The draw step sets BrondelAllHeld and the collect step uses it up. The listening post
 * supplies the clip and audio source, stamps brondelSoundTime at a side result and clears it at
 * the deal.
 */
#include "poker/games/brondel/BrondelGameStateController.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "poker/core/dealing/DealingSystem.h"
#include "poker/core/dealing/Hand.h"
#include "poker/games/brondel/BrondelListeningPost.h"

namespace Poker::Brondel {

namespace {
bool IsSideCategory(HandResultType r) {
  return r == HandResultType::FourOfAKind_Brondel || r == HandResultType::FourOfAKind_234Brondel ||
         r == HandResultType::FourOfAKind_5ThruKBrondel;
}

// A post on the given object wins; otherwise the first one found in the scene serves.
BrondelListeningPost* PostOf(Engine::GameObject* manager) {
  if (manager != nullptr) {
    if (auto* post = manager->GetComponent<BrondelListeningPost>()) return post;
  }
  return Engine::GameObject::FindObjectOfType<BrondelListeningPost>();
}
}  // namespace

void BrondelGameStateController::Start() {
  if (!Hand0) {
    if (DealingSystem* dealer = DealingSystem::GetInstance()) {
      if (Hand* hand = dealer->GetHand(0)) Hand0 = hand->gameObject();
    }
  }
  if (BrondelListeningPost* post = PostOf(BrondelGameManager.Get())) {
    BrondelAllHeldClip = post->BrondelAllheldClip;
    BrondelAudioSource = post->BrondelAudioSource;
  }
}

bool BrondelGameStateController::InterceptGameState(GameStateType next) {
  if (next == GameStateType::CollectWinnings) {
    // Clearing the flag here limits the skipped wait to a single collect.
    if (BrondelAllHeld) {
      BrondelAllHeld = false;
      return false;
    }
    // With a side result stamped at 10.0, a collect at 11.5 is held until about 12.5, while one at
    // 12.0 goes straight on because the gap is no longer below 2.
    if (brondelSoundTime > 0 && Engine::Time::time() - brondelSoundTime < kRecentSide) {
      Invoke([this] { CloseCustomState(); }, kCollectHold);
      return true;
    }
    return false;
  }
  if (next == GameStateType::Drawing) {
    Hand* hand = Hand0 ? Hand0->GetComponent<Hand>() : nullptr;
    if (hand != nullptr && hand->AreAllCardsHeld() && IsSideCategory(hand->GetResult())) {
      // Muting comes first, so a side result after this draw still gets its badges but no voice
      // over the all-held clip.
      if (BrondelListeningPost* post = PostOf(BrondelGameManager.Get())) post->SilenceBrondelMan();
      if (BrondelAudioSource && BrondelAllHeldClip) BrondelAudioSource->PlayOneShot(BrondelAllHeldClip);
      Engine::Log::Warning("Plaing Brondel Sound");
      BrondelAllHeld = true;
    }
  }
  return false;
}

void BrondelGameStateController::CloseCustomState() {
  BrondelAllHeld = false;
  Continue();
}

}  // namespace Poker::Brondel
