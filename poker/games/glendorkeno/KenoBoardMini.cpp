/*
 * Keeps two parallel lists, one image and one overlay per spot, filled together on waking and
 * indexed by spot number less one. The setters place an overlay or light the image for one spot,
 * and SetDrawn and SetHit also note the spot in _drawnHitList. ClearDrawnHit walks that list to
 * undo a round without touching the spots no ball reached.
 */
#include "poker/games/glendorkeno/KenoBoardMini.h"

#include "foundation/PublicMessenger.h"
#include "poker/core/round/GameStateManagerBehaviour.h"
#include "poker/core/round/RoundServices.h"
#include "poker/games/glendorkeno/KenoPanelInterface.h"
#include "poker/games/glendorkeno/KenoSpotOverlay.h"

namespace Poker::GlendorKeno {

namespace {
using Common::Core::PublicMessengerMessage;
using P = Common::Core::PublicMessengerMessageType;
}  // namespace

void KenoBoardMini::Awake() {
  kenoDrawnSpots = KenoSpotOverlay::SpotsOf<Engine::Image>(*gameObject());
  for (const auto& spot : kenoDrawnSpots) {
    if (Engine::Image* image = spot.Get()) image->SetEnabled(false);
  }
  _overlayObjects.assign(kenoDrawnSpots.size(), nullptr);
  marked_.assign(kenoDrawnSpots.size(), false);
}

Engine::Image* KenoBoardMini::Spot(int spot) const {
  // Spots count from 1 and the list from 0, so spot 80 reads index 79, while 0 or 81 gives
  // nullptr. Before Awake the list is empty and no number passes.
  if (spot < 1 || spot > static_cast<int>(kenoDrawnSpots.size())) return nullptr;
  return kenoDrawnSpots[static_cast<size_t>(spot - 1)].Get();
}

Engine::GameObject* KenoBoardMini::OverlayOn(int spot) const {
  // Spot does the range check; both lists have the same size, so the index below is then valid
  // too.
  if (Spot(spot) == nullptr) return nullptr;
  return _overlayObjects[static_cast<size_t>(spot - 1)].Get();
}

bool KenoBoardMini::DrawnShown(int spot) const {
  const Engine::Image* image = Spot(spot);
  return image != nullptr && image->enabled();
}

void KenoBoardMini::SetMarked(int spot, bool on) {
  Engine::Image* image = Spot(spot);
  if (image == nullptr) return;
  const size_t i = static_cast<size_t>(spot - 1);
  marked_[i] = on;
  if (on) {
    KenoSpotOverlay::Place(markedObject, *image->gameObject(), _overlayObjects[i]);
    image->gameObject()->SetActive(true);
    return;
  }
  // Unmarking also puts out the drawn marker, so the spot ends up bare.
  KenoSpotOverlay::Remove(_overlayObjects[i]);
  image->SetEnabled(false);
}

void KenoBoardMini::SetDrawn(int spot) {
  Engine::Image* image = Spot(spot);
  if (image == nullptr) return;
  image->SetEnabled(true);
  // Stored 0-based, unlike the argument: ball 17 is noted as 16.
  _drawnHitList.push_back(spot - 1);
}

void KenoBoardMini::SetHit(int spot) {
  Engine::Image* image = Spot(spot);
  if (image == nullptr) return;
  KenoSpotOverlay::Place(hitObject, *image->gameObject(), _overlayObjects[static_cast<size_t>(spot - 1)]);
  _drawnHitList.push_back(spot - 1);
}

void KenoBoardMini::ClearDrawnHit() {
  for (int index : _drawnHitList) {
    Engine::Image* image = kenoDrawnSpots[static_cast<size_t>(index)].Get();
    if (image == nullptr) continue;
    image->SetEnabled(false);
    // A hit goes back to the mark it was on.
    if (_overlayObjects[static_cast<size_t>(index)]) {
      // Any overlay still present is replaced by the mark; a ball that fell on an unmarked spot
      // has no overlay and only loses its marker.
      KenoSpotOverlay::Place(markedObject, *image->gameObject(), _overlayObjects[static_cast<size_t>(index)]);
    }
  }
  _drawnHitList.clear();
}

void KenoBoardMini::Show() { gameObject()->SetActive(true); }
void KenoBoardMini::Hide() { gameObject()->SetActive(false); }

void KenoBoardMini::BoardTapped() {
  const KenoPanelInterface* panel = kenoPanelInterface.Get();
  if (GameStateManagerBehaviour::GetState() != GameStateType::WaitingForDeal || panel == nullptr || !panel->canOpenKeno) return;
  RoundServices::Get().PlayButtonClick();
  PublicMessengerMessage<P::KenoScreenOpen>::Broadcast(0.0f);
}

}  // namespace Poker::GlendorKeno
