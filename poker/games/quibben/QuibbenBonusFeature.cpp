/*
 * Draws a multiplier after a bonus deal, shows it in the award panel and flies its token to hand
 * 0, while the game state controller holds the round. SpawnMultiplierIfAble picks the value and
 * leaves it in currentMultiplier, which SpawnMultiplier and the panel then read. Each path of a
 * fresh draw has to reach OnMultiplierReady, since that call resumes the round. Restored tokens go
 * through SpawnMultiplier too, but are seated without flight, panel or resume.
 */
#include "poker/games/quibben/QuibbenBonusFeature.h"

#include "engine/ui/RectTransform.h"
#include "poker/core/round/GameStateController.h"
#include "poker/core/round/GameStateManagerBehaviour.h"
#include "poker/games/astravel/AstravelAudio.h"
#include "poker/games/astravel/AstravelPickScreen.h"
#include "poker/games/quibben/QuibbenHandMultiplier.h"

namespace Poker::Quibben {

namespace {
using Engine::Show;
}  // namespace

QuibbenBonusFeature* QuibbenBonusFeature::Instance() {
  // Null when the active feature is of another type, so callers must check the result.
  return dynamic_cast<QuibbenBonusFeature*>(AstravelBonusFeature::Instance());
}

int QuibbenBonusFeature::HandCount() const { return HandPositions(); }

// Any count but 5 gets the smaller scale; both callers keep three-hand tables away from here.
float QuibbenBonusFeature::TravelScale(int hands) { return hands == 5 ? kFiveHandScale : kManyHandScale; }

std::string QuibbenBonusFeature::SaveKey() const {
  return KeyFor("Quibben", SlotCount(), GameStateManagerBehaviour::GetActivePaytable());
}

void QuibbenBonusFeature::ShiftForAnchor(int index, int count) {
  // Other tables, and slot 0 of the ten-hand one, keep the shifts they already had.
  if (count != 10 || index == 0) return;
  multiPosXShift = -40;
  multiPosYShift = 0;
}

void QuibbenBonusFeature::SetPositions() {
  AstravelBonusFeature::SetPositions();
  Engine::Vector2 at{};
  // The spawn point takes x from the panel's value and y from the fifth card button of hand 0; a
  // missing object leaves its coordinate at 0.
  if (Engine::Text* value = activeMultiplier.Get()) at.x = LocalCentreOf(*value->gameObject()).x;
  if (Engine::GameObject* fifth = FirstCardButton(0, 4)) at.y = LocalCentreOf(*fifth).y;
  at.y += static_cast<float>(multiPosYShift);
  multiSpawnPos = at;
}

void QuibbenBonusFeature::EnableBonus(bool enable) {
  AstravelBonusFeature::EnableBonus(enable);
  Show(multiplierAwardedPanel, false);
}

void QuibbenBonusFeature::HideMultiplierAwarded() {
  Show(multiplierAwardedPanel, false);
  const bool on = BonusEnabled();
  Show(bonusEnabled, on);
  Show(bonusDisabled, !on);
}

void QuibbenBonusFeature::ShowMultiplierAwardedPanel() {
  Show(multiplierAwardedPanel, true);
  Show(bonusEnabled, false);
  Show(bonusDisabled, false);
  if (Engine::Text* value = activeMultiplier.Get()) value->text = "x" + std::to_string(currentMultiplier);
}

void QuibbenBonusFeature::OnMultiplierReady() {
  if (GameStateController* controller = GameStateController::GetInstance()) controller->Continue();
}

bool QuibbenBonusFeature::SpawnMultiplierIfAble() {
  const int forced = Astravel::AstravelPickScreen::ForcedMultiplier();
  // A forced value above 0 replaces the weighted draw.
  currentMultiplier = forced > 0 ? forced : GetMultiplier(true);
  if (currentMultiplier == 1) {
    HideMultiplierAwarded();
    OnMultiplierReady();
    return false;
  }
  SpawnMultiplier(false, 1, 0);
  return true;
}

void QuibbenBonusFeature::SpawnMultiplier(bool isSaved, int savedMultiplier, int savedHandIndex) {
  if (isSaved) currentMultiplier = savedMultiplier;
  const int slot = isSaved ? savedHandIndex : 0;
  const int hands = HandCount();
  float scale = kNewTokenScale;
  // With 5 hands, a token restored to slot 2 gets 0.7, while one in slot 0 keeps 0.9.
  if (isSaved && slot >= 1 && hands >= 4) scale = TravelScale(hands);
  auto* token = dynamic_cast<QuibbenHandMultiplier*>(
      slot >= 0 && slot < SlotCount()
          ? CopyTemplate(currentMultiplier, isSaved ? GetMultiplierSpawnPosition(slot) : multiSpawnPos, scale)
          : nullptr);
  if (token == nullptr) {
    // Nothing to fly to hand 0: the round must not wait for a token that never comes.
    if (!isSaved) OnMultiplierReady();
    return;
  }
  Seat(slot, token, currentMultiplier);
  if (isSaved) return;
  if (BonusEnabled()) {
    Engine::Ref<QuibbenBonusFeature> self(this);
    // The round resumes from this callback, on arrival, and only if the feature can still be
    // reached through the Ref.
    token->InitialMove(GetMultiplierSpawnPosition(0), [self] {
      if (QuibbenBonusFeature* feature = self.Get()) feature->OnMultiplierReady();
    });
  } else {
    OnMultiplierReady();
  }
  if (Astravel::AstravelAudio* audio = Astravel::AstravelAudio::Instance()) audio->PlayMultiAppears();
  ShowMultiplierAwardedPanel();
}

void QuibbenBonusFeature::SpawnBurst(Engine::Vector2 position) { Burst(position, kQuibbenBurstScale); }

void QuibbenBonusFeature::TokenLeaves(Astravel::AstravelHandMultiplier& token, int) {
  const int hands = HandCount();
  // On three hands the token keeps the scale it has.
  if (hands != 3) {
    const float scale = TravelScale(hands);
    token.gameObject()->transform.localScale = {scale, scale, 0};
  }
  token.ShowValue(GetMultiplier(false));
}

}  // namespace Poker::Quibben
