/*
 * Shows how many full houses and flushes have come in, using labels and indicator objects set in
 * the scene. A result arrives with its count already worked out, and the matching label is written
 * before its indicator is shown. Counting has to be switched on first, and Deactivate stops it and
 * hides both indicators.
 */
#include "poker/games/fendrixdeluxe/FendrixDeluxeBonusWinIndicators.h"

#include <string>

#include "engine/core/InstanceSlot.h"
#include "engine/core/Log.h"

namespace Poker::FendrixDeluxe {

FendrixDeluxeBonusWinIndicators* FendrixDeluxeBonusWinIndicators::Instance() {
  return Engine::InstanceSlot<FendrixDeluxeBonusWinIndicators>::Get();
}

void FendrixDeluxeBonusWinIndicators::Awake() { Engine::InstanceSlot<FendrixDeluxeBonusWinIndicators>::Set(this); }
void FendrixDeluxeBonusWinIndicators::OnDestroy() {
  Engine::InstanceSlot<FendrixDeluxeBonusWinIndicators>::Release(this);
}

void FendrixDeluxeBonusWinIndicators::Deactivate() {
  Active = false;
  if (Engine::GameObject* indicator = fullHouseIndicator.Get()) indicator->SetActive(false);
  if (Engine::GameObject* indicator = flushIndicator.Get()) indicator->SetActive(false);
}

void FendrixDeluxeBonusWinIndicators::OnEvalReceived(HandResultType result, int32_t count) {
  // Results that arrive while counting is off are dropped here, so they change no label and never
  // reach the error branch below.
  if (!Active) return;
  if (result == HandResultType::FullHouse) {
    if (Engine::Text* label = fullHouseCountLabel.Get()) label->text = std::to_string(count);
    if (Engine::GameObject* indicator = fullHouseIndicator.Get()) indicator->SetActive(true);
  } else if (result == HandResultType::Flush) {
    if (Engine::Text* label = flushCountLabel.Get()) label->text = std::to_string(count);
    if (Engine::GameObject* indicator = flushIndicator.Get()) indicator->SetActive(true);
  } else {
    Engine::Log::Error("Received impossible eval");
  }
}

}  // namespace Poker::FendrixDeluxe
