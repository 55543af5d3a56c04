/*
 * Picks the box's look from a copy of MelquadeBonusManager's state and switches images, coins,
 * sound and hand animation to match. State and bet changes arrive from that manager; a refresh
 * copies the offer with SetGameData, then chooses a look, and EnterLook draws an offer look if it
 * differs from the current one. A tap goes the other way: it flips wasMultiplierUsed on the bonus
 * manager and then refreshes the box. The hands' multipliers are not written here; the bonus
 * manager reads the flag when drawing starts.
 */
#include "poker/games/melquade/MelquadeBonusBoxManager.h"

#include "engine/core/InstanceSlot.h"
#include "engine/core/Log.h"
#include "poker/core/bets/BettingSystem.h"
#include "poker/core/dealing/DealingSystem.h"
#include "poker/core/round/GameStateManagerBehaviour.h"
#include "poker/games/melquade/MelquadeAnimationManager.h"
#include "poker/games/melquade/MelquadeAudioManager.h"
#include "poker/games/melquade/MelquadeBonusManager.h"
#include "poker/games/melquade/MelquadeHand.h"
#include "poker/games/melquade/MelquadeSideCats.h"

namespace Poker::Melquade {

namespace {
using Manager = GameStateManagerBehaviour;
using State = MelquadeBonusBoxManager::BonusBoxState;
constexpr Engine::Color kGreyCoin = Engine::Color::FromBytes(154, 154, 154, 255);
}  // namespace

MelquadeBonusBoxManager* MelquadeBonusBoxManager::Instance() {
  return Engine::InstanceSlot<MelquadeBonusBoxManager>::Get();
}

void MelquadeBonusBoxManager::OnBonusBoxGameStateChanged(GameStateType state) {
  MelquadeBonusManager* bonus = MelquadeBonusManager::Instance();
  SetBonusBoxState(bonus != nullptr && bonus->bonusBetActive, state);
  // Lowered at each deal, so taps in the new hand may update hand 0's indicator again.
  if (state == GameStateType::Dealing) hasHandIndicatorBeenHiddenThisGame = false;
}

void MelquadeBonusBoxManager::SetGameData() {
  MelquadeBonusManager* bonus = MelquadeBonusManager::Instance();
  gameHasBonusMultiplier = bonus != nullptr && bonus->currentOfferedMultiplier > 0;
  currentBonusMultiplierIndex = bonus != nullptr ? bonus->currentMultiplierIndex : 0;
  multiplierApplied = bonus != nullptr && bonus->wasMultiplierUsed;
}

void MelquadeBonusBoxManager::ShowImage(int index) {
  for (const auto& ref : bonusBoxImages) {
    if (Engine::GameObject* image = ref.Get()) image->SetActive(false);
  }
  if (Engine::GameObject* bar = bonusBoxBottomBar.Get()) bar->SetActive(false);
  if (index >= 0 && static_cast<size_t>(index) < bonusBoxImages.size()) {
    if (Engine::GameObject* image = bonusBoxImages[static_cast<size_t>(index)].Get()) image->SetActive(true);
  }
}

void MelquadeBonusBoxManager::SetAllBonusBoxesInactive() { ShowImage(-1); }

void MelquadeBonusBoxManager::SetPicture(const Engine::Ref<Engine::Image>& image, const std::vector<Engine::Sprite>& pictures,
                                         int index) {
  Engine::Image* target = image.Get();
  // An index outside the list leaves the old picture, which covers ladder index 0, where index - 1
  // is -1.
  if (target == nullptr || index < 0 || static_cast<size_t>(index) >= pictures.size()) return;
  target->sprite = pictures[static_cast<size_t>(index)];
}

void MelquadeBonusBoxManager::SetBottomBarMultipliers(int coinIndex) {
  for (size_t i = 0; i < bottomBarMultiplierCoins.size(); ++i) {
    if (Engine::Image* coin = bottomBarMultiplierCoins[i].Get()) {
      coin->color = static_cast<int>(i) == coinIndex ? Engine::Color::white() : kGreyCoin;
    }
  }
}

void MelquadeBonusBoxManager::EnterLook(State look) {
  // Several game states share a look, so this keeps the sound and the animation from starting
  // again on each of them. It also means the coin pictures are refreshed when the look changes,
  // not when the index alone does.
  if (look == currentBonusBoxState) return;
  const int index = currentBonusMultiplierIndex;
  bool bar = false;
  // ActiveInGame stands for an offer held outside the hand, ActiveApplied for one in the hand but
  // not taken, and ActivePostGame for one applied, as SetBonusBoxState chooses them.
  switch (look) {
    case State::ActiveInGame:
      ShowImage(3);
      SetPicture(activePostGameCoin, coinMultipliers, index - 1);
      bar = true;
      break;
    case State::ActiveApplied:
      ShowImage(2);
      SetPicture(activeInGameCoin, textMultipliers, index - 1);
      // The picture lists start at ladder index 1, so index - 1 is the present offer and index the
      // next step: at 2 these are entries 1 and 2.
      SetPicture(activeInGameMultiplier, textMultipliers, index);
      bar = true;
      break;
    case State::ActivePostGame:
      ShowImage(4);
      SetPicture(activeAppliedCoin, textMultipliers, index - 1);
      break;
    default:
      return;
  }
  if (Engine::GameObject* bottom = bonusBoxBottomBar.Get()) bottom->SetActive(bar);
  MelquadeAudioManager* audio = MelquadeAudioManager::Instance();
  if (look == State::ActiveApplied && audio != nullptr) audio->PlayBonusBoxSound(false);
  if (look == State::ActivePostGame) {
    if (audio != nullptr) audio->PlayBonusBoxSound(true);
    if (MelquadeAnimationManager* animations = MelquadeAnimationManager::Instance()) animations->PlayHandMultiplierAnimations();
  }
  currentBonusBoxState = look;
}

void MelquadeBonusBoxManager::SetBonusBoxState(bool active, GameStateType state) {
  // Has to come first: the test below and EnterLook read the copied fields.
  SetGameData();
  BettingSystem* bets = BettingSystem::GetInstance();
  const int bet = bets != nullptr ? bets->GetCurrentBetIncludingBonus(0) : 0;
  if (!gameHasBonusMultiplier || bet <= MelquadeBonusManager::kArmingBet) {
    ShowImage(active ? 1 : 0);
    // Written directly, as EnterLook handles just the offer looks; without it, an offer look
    // returning later could be taken for the current one and skipped.
    currentBonusBoxState = active ? State::Active : State::Inactive;
    return;
  }
  switch (state) {
    case GameStateType::WaitingForDeal:
    case GameStateType::Drawing:
    case GameStateType::CollectWinnings:
      EnterLook(multiplierApplied ? State::ActivePostGame : State::ActiveInGame);
      break;
    case GameStateType::Dealing:
    case GameStateType::WaitingForDraw:
      SetBottomBarMultipliers(currentBonusMultiplierIndex - 1);
      EnterLook(multiplierApplied ? State::ActivePostGame : State::ActiveApplied);
      break;
    default:
      // A bet change arrives with state None and lands here.
      EnterLook(State::ActiveInGame);
      break;
  }
}

void MelquadeBonusBoxManager::OnBonusBoxClicked() {
  MelquadeAnimationManager* animations = MelquadeAnimationManager::Instance();
  if (animations != nullptr) animations->OnMultiplierAwardedAnimationComplete();
  // Stopped before the toggle, since the refresh below plays the box sound on one of these
  // sources. This and the banner stop happen for a tap in any game state.
  if (MelquadeAudioManager* audio = MelquadeAudioManager::Instance()) audio->StopAllSounds();
  if (Manager::GetState() != GameStateType::WaitingForDraw) return;
  MelquadeBonusManager* bonus = MelquadeBonusManager::Instance();
  if (bonus == nullptr) return;
  if (bonus->currentOfferedMultiplier > 0 && bonus->currentMultiplierIndex < MelquadeBonusManager::kLastIndex) {
    bonus->wasMultiplierUsed = !bonus->wasMultiplierUsed;
    SetBonusBoxState(true, GameStateType::WaitingForDraw);
    // With an offer of 5 the first tap passes 5 on to the previews and a second tap, taking it
    // back, passes 1.
    const int m = bonus->wasMultiplierUsed ? bonus->currentOfferedMultiplier : 1;
    MelquadeSideCatController* sideCats = MelquadeSideCatController::Instance();
    if (sideCats != nullptr && !sideCats->UpdateSidecatsWithMultipliers(m)) return;
    if (!hasHandIndicatorBeenHiddenThisGame) {
      DealingSystem* dealer = DealingSystem::GetInstance();
      auto* hand = dealer != nullptr ? dynamic_cast<MelquadeHand*>(dealer->GetHand(0)) : nullptr;
      if (hand == nullptr) {
        Engine::Log::Error("Melquade: hand 0 is not a MelquadeHand");
        return;
      }
      hand->UpdateHandIndicator(m);
    }
  }
  if (Manager::GetState() != GameStateType::WaitingForDraw || animations == nullptr) return;
  if (bonus->wasMultiplierUsed) {
    // EnterLook may have started this already; the running flag makes the second start do nothing.
    animations->PlayHandMultiplierAnimations();
  } else {
    animations->OnHandMultipliersAnimationComplete();
  }
}

void MelquadeBonusBoxManager::Awake() { Engine::InstanceSlot<MelquadeBonusBoxManager>::Set(this); }
void MelquadeBonusBoxManager::OnDestroy() { Engine::InstanceSlot<MelquadeBonusBoxManager>::Release(this); }

void MelquadeBonusBoxManager::OnEnable() {
  if (Engine::Button* button = bonusBoxContainer.Get()) clickHandle_ = button->onClick.AddListener([this] { OnBonusBoxClicked(); });
}

void MelquadeBonusBoxManager::OnDisable() {
  if (Engine::Button* button = bonusBoxContainer.Get()) button->onClick.RemoveListener(clickHandle_);
}

}  // namespace Poker::Melquade
