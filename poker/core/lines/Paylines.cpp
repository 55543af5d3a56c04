/*
 * Scores pay lines that run across several hands, then shows the winners one at a time before the
 * round goes on. PaylineEvaluator turns a line into five card codes, broadcasts them and books the
 * answer under a running line index; PaylineRenderer owns the line list, draws the boxes and runs
 * the display as a coroutine. The two reach each other through their instance slots and share the
 * index into the renderer's paylines. Each answer must arrive during its broadcast, because the
 * collected wins are read right after the loop.
 */
#include "poker/core/lines/Paylines.h"

#include "engine/anim/Tweens.h"
#include "engine/core/GameObject.h"
#include "engine/core/InstanceSlot.h"
#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIBuild.h"
#include "foundation/Messenger.h"
#include "poker/core/bets/BettingSystem.h"
#include "poker/core/dealing/DealingSystem.h"
#include "poker/core/round/EvalManagerBehaviour.h"
#include "poker/core/cards/EvaluationHand.h"
#include "poker/core/round/GameStateController.h"
#include "poker/core/round/GameStateManagerBehaviour.h"
#include "poker/core/views/HandInterfaceBehaviour.h"

namespace Poker {

namespace {
using Common::Core::MessengerMessage;
using M = Common::Core::MessengerMessageType;
using Manager = GameStateManagerBehaviour;

// Walks from dealer to hand to view to card button, and a gap at any step gives nullptr. RenderBox
// then draws no box, and PulseCard counts that card as finished.
Engine::GameObject* CardButtonOf(int hand, int position) {
  DealingSystem* dealer = DealingSystem::GetInstance();
  Hand* h = dealer != nullptr ? dealer->GetHand(hand) : nullptr;
  HandInterfaceBehaviour* view = h != nullptr ? h->GetInterface() : nullptr;
  return view != nullptr ? view->GetCardButton(position) : nullptr;
}
}  // namespace

// Toggling the parent shows or hides the line's boxes together, since they are its children. Until
// PaylineRenderer::Start has made the parent, this does nothing.
void PaylineConfig::Show() {
  if (Engine::GameObject* parent = paylineParent.Get()) parent->SetActive(true);
}

void PaylineConfig::Hide() {
  if (Engine::GameObject* parent = paylineParent.Get()) parent->SetActive(false);
}

// ================================================================ PaylineEvaluator

PaylineEvaluator* PaylineEvaluator::Instance() { return Engine::InstanceSlot<PaylineEvaluator>::Get(); }
void PaylineEvaluator::Awake() { Engine::InstanceSlot<PaylineEvaluator>::Set(this); }
void PaylineEvaluator::OnDestroy() { Engine::InstanceSlot<PaylineEvaluator>::Release(this); }

void PaylineEvaluator::EvaluatePaylines() {
  PaylineRenderer* renderer = PaylineRenderer::Instance();
  const size_t lines = renderer != nullptr ? renderer->paylines.size() : 0;
  currentEvalPaylineIndex = 0;
  winningPaylines.clear();
  winInfos.clear();
  totalWinnings = 0;
  // One entry per line, so a losing line reads 0 and the entries keep the renderer's order.
  paylineWinnings.assign(lines, 0);
  DealingSystem* dealer = DealingSystem::GetInstance();
  EvaluationHand request;
  for (size_t k = 0; k < lines; ++k) {
    Engine::Log::Info("Evaluate payline");
    const PaylineConfig& config = renderer->paylines[k];
    std::vector<int> codes;
    for (size_t i = 0; i < config.evalIndices.size(); ++i) {
      Hand* hand = dealer != nullptr ? dealer->GetHand(config.evalIndices[i]) : nullptr;
      // Position i of the line reads slot i of the hand it names: {0, 1, 2, 1, 0} takes slot 0 of
      // hand 0, slot 1 of hand 1, slot 2 of hand 2, slot 3 of hand 1 and slot 4 of hand 0. The
      // test on i keeps a longer list from reading past the fifth slot.
      const std::optional<Card>* card = hand != nullptr && i < 5 ? &hand->GetCard(static_cast<int>(i)) : nullptr;
      if (card == nullptr || !card->has_value()) break;
      codes.push_back((*card)->ToEval());
    }
    if (codes.size() != 5) {
      // A line that names a missing hand or an empty slot wins nothing, and the next line keeps its own index.
      Engine::Log::Warning("PaylineEvaluator: payline ", k, " has no five cards");
      OnEvaluationReceived(HandResultType::Nothing);
      continue;
    }
    // The callback carries no line number; it relies on currentEvalPaylineIndex, so each request
    // needs exactly one answer before the next goes out.
    request.SetHand(codes, deuceWildcards, [this](HandResultType result) { OnEvaluationReceived(result); }, 0);
    MessengerMessage<M::EvaluateThisHand>::Broadcast(request);
  }
  // Without a win there is nothing to show, so completion is called here directly; otherwise the
  // renderer calls it when its cycle ends.
  if (winInfos.empty() || renderer == nullptr) {
    OnPaylineWinCycleComplete();
  } else {
    renderer->CycleWinningPaylines(winInfos);
  }
}

void PaylineEvaluator::OnEvaluationReceived(HandResultType result) {
  Engine::Log::Info("On Eval Received: ", ToString(result));
  if (result != HandResultType::Nothing) {
    const int line = currentEvalPaylineIndex;
    winningPaylines.push_back(line);
    BettingSystem* bets = BettingSystem::GetInstance();
    const int win = Manager::CollectWinnings(result, bets != nullptr ? bets->GetCurrentBet(0) : 0, 0, true, true);
    if (line >= 0 && static_cast<size_t>(line) < paylineWinnings.size()) {
      paylineWinnings[static_cast<size_t>(line)] += win;
    }
    totalWinnings += win;
    winInfos.push_back({line, win, result});
  }
  // Advances for losing lines too, or the next win would be booked under the wrong line.
  ++currentEvalPaylineIndex;
}

void PaylineEvaluator::OnPaylineWinCycleComplete() {
  // The total is stored before Continue, so whatever the released state change runs can already
  // read it.
  Manager::SetGameSpecificWinnings(totalWinnings);
  if (GameStateController* controller = GameStateController::GetInstance()) controller->Continue();
}

// ================================================================ PaylineRenderer

PaylineRenderer* PaylineRenderer::Instance() { return Engine::InstanceSlot<PaylineRenderer>::Get(); }
void PaylineRenderer::Awake() { Engine::InstanceSlot<PaylineRenderer>::Set(this); }
void PaylineRenderer::OnDestroy() { Engine::InstanceSlot<PaylineRenderer>::Release(this); }

// Builds the boxes once, hidden. The card buttons must exist by now: a position without one keeps
// an empty entry, and nothing draws its box later.
void PaylineRenderer::Start() {
  for (size_t k = 0; k < paylines.size(); ++k) {
    PaylineConfig& config = paylines[k];
    Engine::GameObject* parent = gameObject()->CreateChild("Payline " + std::to_string(k));
    parent->AddComponent<Engine::RectTransform>();
    config.paylines.clear();
    for (size_t i = 0; i < config.evalIndices.size(); ++i) {
      config.paylines.emplace_back(RenderBox(config.evalIndices[i], static_cast<int>(i), config.lineColor, parent));
    }
    config.paylineParent = parent;
    config.Hide();
  }
  HideEvalText();
}

Engine::GameObject* PaylineRenderer::RenderBox(int hand, int position, Engine::Color color,
                                               Engine::GameObject* parent) {
  Engine::GameObject* button = CardButtonOf(hand, position);
  Engine::RectTransform* card = button != nullptr ? button->GetComponent<Engine::RectTransform>() : nullptr;
  if (card == nullptr) return nullptr;
  const Engine::Vector2 size = card->size();
  const Engine::Vector3 at = button->position();
  // A hand without an entry in yOffsets gets no shift.
  const float offset = hand >= 0 && static_cast<size_t>(hand) < yOffsets.size() ? yOffsets[static_cast<size_t>(hand)] : 0;
  // The box hangs from its top-left corner, which sits on the card's.
  Engine::UI::Place place;
  place.pivot = {0, 1};
  place.size = size;
  Engine::Image* box = Engine::UI::NewImage(parent, "Box " + std::to_string(position), boxSprite, place);
  box->color = color.WithAlpha(1);
  // Lets clicks pass through the box to the card button beneath it.
  box->raycastTarget = false;
  // Half the size leads from the card's centre to its top-left corner: an 80 by 120 card at (100,
  // 200) with offset 10 puts the box at (60, 270).
  box->gameObject()->SetPosition({at.x - 0.5f * size.x, at.y + 0.5f * size.y + offset, at.z});
  return box->gameObject();
}

void PaylineRenderer::HideAllPaylines() {
  for (PaylineConfig& config : paylines) config.Hide();
}

void PaylineRenderer::CycleWinningPaylines(const std::vector<PaylineWinInfo>& infos) {
  cycling_ = true;
  StartRoutine(Cycle(infos));
}

// Takes the list by value, because the coroutine runs on after the caller's reference may have
// gone and EvaluatePaylines clears winInfos.
Engine::Routine PaylineRenderer::Cycle(std::vector<PaylineWinInfo> infos) {
  for (const PaylineWinInfo& info : infos) {
    if (info.paylineIndex < 0 || static_cast<size_t>(info.paylineIndex) >= paylines.size()) continue;
    // This reference and activeLineConfig both point into paylines across the waits, so the vector
    // must not be resized while a cycle runs.
    PaylineConfig& config = paylines[static_cast<size_t>(info.paylineIndex)];
    ShowPayline(config);
    ShowEvalText(info);
    PulseCardsInPayline(config);
    co_await Engine::Seconds(kShowSeconds);
    float waited = 0;
    // The 0.4 s pulse normally ends within the 0.5 s show, so this loop is mostly skipped. The
    // timeout counts only the time polled here, about thirty steps of 0.1 s.
    while (pulsingCards && waited < kPulseTimeout) {
      co_await Engine::Seconds(kPollSeconds);
      waited += kPollSeconds;
    }
    if (pulsingCards) {
      Engine::Log::Warning("PaylineRenderer: a card pulse never ended; the line is let go");
      pulsingCards = false;
      // With no active line, a report that comes in before the next line starts is ignored.
      activeLineConfig = nullptr;
    }
    co_await Engine::Seconds(kHideAfterSeconds);
    HidePayline(config);
  }
  HideEvalText();
  // Cleared before the completion call, so code reached through Continue already sees IsCycling as
  // false.
  cycling_ = false;
  if (PaylineEvaluator* evaluator = PaylineEvaluator::Instance()) evaluator->OnPaylineWinCycleComplete();
}

void PaylineRenderer::PulseCardsInPayline(const PaylineConfig& config) {
  // The state is set before the loop because PulseCard can report at once. If all buttons are
  // missing, the last report clears activeLineConfig within the loop.
  activeLineConfig = &config;
  pulsingCards = true;
  activeLinePulseIndex = 0;
  for (size_t i = 0; i < config.evalIndices.size() && activeLineConfig == &config; ++i) {
    PulseCard(config.evalIndices[i], static_cast<int>(i));
  }
}

void PaylineRenderer::PulseCard(int hand, int card) {
  Engine::GameObject* button = CardButtonOf(hand, card);
  if (button == nullptr) {
    OnPulseCardComplete();
    return;
  }
  // The tween may outlive the renderer, so its callback holds a Ref and checks it instead of
  // capturing this.
  Engine::Ref<PaylineRenderer> self(this);
  Engine::Tweens::PunchScale(button, {0.12f, 0.12f, 0}, kPulseSeconds, 4, 0.5f).OnComplete([self] {
    if (PaylineRenderer* renderer = self.Get()) renderer->OnPulseCardComplete();
  });
}

// Counts finished cards; with five positions the fifth report clears pulsingCards, which ends the
// wait in Cycle.
void PaylineRenderer::OnPulseCardComplete() {
  if (activeLineConfig == nullptr) return;
  ++activeLinePulseIndex;
  if (activeLinePulseIndex >= static_cast<int>(activeLineConfig->evalIndices.size())) {
    pulsingCards = false;
    activeLineConfig = nullptr;
  }
}

void PaylineRenderer::ShowEvalText(const PaylineWinInfo& info) {
  Engine::Text* text = evalText.Get();
  if (text == nullptr || info.paylineIndex < 0 || static_cast<size_t>(info.paylineIndex) >= paylines.size()) return;
  text->color = paylines[static_cast<size_t>(info.paylineIndex)].lineColor;
  text->text = std::string(EvalManagerBehaviour::GetHandName(info.eval)) + " - " + std::to_string(info.wins);
}

void PaylineRenderer::HideEvalText() {
  if (Engine::Text* text = evalText.Get()) text->text.clear();
}

}  // namespace Poker
