/*
 * Steps through a row of prepared frame objects by switching one off and the next on, with the
 * clock checked on every update. SetCard fills the frames with copies of a card's face, Play
 * starts the timer and Update advances it. The copies are held in spawnedCards until ClearCards
 * destroys them. Before a replay Reset has to run, since Play rewinds the counter without changing
 * which frame is visible.
 */
#include "poker/games/gastrel/PeelAnimation.h"

#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"
#include "poker/core/bets/BettingSystem.h"
#include "poker/games/gastrel/GastrelCard.h"

namespace Poker::Gastrel {

namespace {
bool IsRed(Card::Suit suit) { return suit == Card::Suit::Diamonds || suit == Card::Suit::Hearts; }

void Show(const Engine::Ref<Engine::Image>& mark, bool shown) {
  if (Engine::Image* image = mark.Get()) image->gameObject()->SetActive(shown);
}
}  // namespace

// Each suit fills a block of 13 slots, so the order of faceTemplates has to follow the numbering
// of Card's suits and values. The joker is turned away first, as it has no slot.
int PeelAnimation::TemplateIndex(const Card& card) {
  if (card.GetValue() == Card::Value::Joker) return -1;
  return static_cast<int>(card.MySuit) * 13 + static_cast<int>(card.GetValue());
}

std::string PeelAnimation::TemplateName(const Card& card) {
  if (TemplateIndex(card) < 0) return {};
  return Card::ToString(card.GetValue()) + Card::ToString(card.MySuit);
}

Engine::Image* PeelAnimation::GetCard(const Card& card, Engine::GameObject* parent) {
  const int index = TemplateIndex(card);
  if (index < 0) return nullptr;
  Engine::GameObject* original = faceTemplates[static_cast<size_t>(index)].Get();
  if (original == nullptr) return nullptr;
  Engine::GameObject* copy = Engine::Instantiate(*original, parent);
  Engine::RectTransform::On(*copy).SetAnchoredPosition({0, 0});
  copy->transform.localEulerAngles = {};
  copy->transform.localScale = {1, 1, 1};
  copy->SetActive(true);
  return copy->GetComponent<Engine::Image>();
}

void PeelAnimation::SetCard(const Card& card) {
  // Without this the earlier card's faces would stay in the frames beside the new ones.
  ClearCards();
  BettingSystem* bets = BettingSystem::GetInstance();
  const bool wildDeuce = bets != nullptr && bets->bUseWildcards && card.GetValue() == Card::Value::Two;
  for (const Engine::Ref<GastrelCard>& frame : peelCards) {
    if (!frame || !frame->numberPosition) continue;
    Engine::Image* face = GetCard(card, frame->numberPosition.Get());
    Show(frame->wildRed, false);
    Show(frame->wildBlack, false);
    if (wildDeuce) Show(IsRed(card.MySuit) ? frame->wildRed : frame->wildBlack, true);
    if (face != nullptr) spawnedCards.emplace_back(face->gameObject());
  }
}

void PeelAnimation::Play() {
  currentFrame = 0;
  animating = true;
  nextFrame = Engine::Time::time() + timeBetweenFrames;
}

void PeelAnimation::ShowFrame(int frame, bool shown) {
  if (frame < 0 || static_cast<size_t>(frame) >= peelCards.size()) return;
  if (GastrelCard* card = peelCards[static_cast<size_t>(frame)].Get()) card->gameObject()->SetActive(shown);
}

void PeelAnimation::Update() {
  if (!animating || Engine::Time::time() < nextFrame) return;
  // The size is cast before the subtraction: with no frames the limit is -1 and the film ends at
  // once, where an unsigned 0 - 1 would wrap.
  if (currentFrame >= static_cast<int>(peelCards.size()) - 1) {
    animating = false;  // the last frame stays on show
    return;
  }
  ShowFrame(currentFrame, false);
  ++currentFrame;
  ShowFrame(currentFrame, true);
  // Counted from now and not from the missed due time, so a slow update delays the film but skips
  // no frame.
  nextFrame = Engine::Time::time() + timeBetweenFrames;
}

void PeelAnimation::Reset() {
  animating = false;
  for (int frame = 0; frame < static_cast<int>(peelCards.size()); ++frame) ShowFrame(frame, false);
  ShowFrame(0, true);
  currentFrame = 0;
  ClearCards();
}

void PeelAnimation::ClearCards() {
  for (const Engine::Ref<Engine::GameObject>& face : spawnedCards) {
    if (Engine::GameObject* object = face.Get()) Engine::Destroy(object);
  }
  spawnedCards.clear();
}

void PeelAnimation::Start() {
  // 20 frames over 4 seconds give 0.2 seconds each. The check keeps an empty list from dividing by
  // zero.
  if (!peelCards.empty()) timeBetweenFrames = animationDuration / static_cast<float>(peelCards.size());
  Reset();
}

}  // namespace Poker::Gastrel
