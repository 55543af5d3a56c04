/*
 * Runs the clickable number board. A click only broadcasts the chosen spot; the overlays and
 * marked flags change through Mark, SetDrawn, SetHit and ClearSpot. Buttons, overlays and flags
 * sit in parallel lists by index from 0, while spots are numbered from 1. Public messages supply
 * the open state and the count of marked spots.
 */
#include "poker/games/glendorkeno/KenoBoardBig.h"

#include "foundation/PublicMessenger.h"
#include "poker/core/round/BusWiring.h"
#include "poker/core/round/GameStateManagerBehaviour.h"
#include "poker/core/round/RoundServices.h"
#include "poker/games/glendorkeno/KenoSpotOverlay.h"

namespace Poker::GlendorKeno {

namespace {
using Common::Core::PublicMessengerMessage;
using P = Common::Core::PublicMessengerMessageType;
}  // namespace

void KenoBoardBig::Awake() {
  kenoButtonSpots = KenoSpotOverlay::SpotsOf<Engine::Button>(*gameObject());
  for (size_t i = 0; i < kenoButtonSpots.size(); ++i) {
    Engine::Button* button = kenoButtonSpots[i].Get();
    const int spot = static_cast<int>(i) + 1;
    // The listener goes through a reference that it tests at each click, instead of relying on a
    // raw pointer to the board.
    Engine::Ref<KenoBoardBig> self(this);
    button->onClick.AddListener([self, spot] {
      if (KenoBoardBig* board = self.Get()) board->SelectSpots(spot);
    });
    button->interactable = false;
  }
  // Both lists need an entry per button before Hide runs, since it indexes the overlays by button.
  _overlaySpots.assign(kenoButtonSpots.size(), nullptr);
  marked.assign(kenoButtonSpots.size(), false);
  Hide();
}

void KenoBoardBig::Listen(bool add) {
  WirePublic<P::KenoScreenOpen>(add, {this, [this](const float&) { kenoScreenOpen = true; }});
  WirePublic<P::KenoScreenClose>(add, {this, [this](const float&) { kenoScreenOpen = false; }});
  WirePublic<P::KenoNumberSpotsMarked>(add, {this, [this](const int& count) { spotsMarked = count; }});
}

Engine::Button* KenoBoardBig::Spot(int spot) const {
  // With 80 buttons, spot 1 is index 0, spot 80 is index 79, and 0 or 81 gives null. Other methods
  // rely on this test before they index the parallel lists.
  if (spot < 1 || spot > static_cast<int>(kenoButtonSpots.size())) return nullptr;
  return kenoButtonSpots[static_cast<size_t>(spot - 1)].Get();
}

Engine::GameObject* KenoBoardBig::OverlayOn(int spot) const {
  if (Spot(spot) == nullptr) return nullptr;
  return _overlaySpots[static_cast<size_t>(spot - 1)].Get();
}

void KenoBoardBig::SelectSpots(int spot) {
  if (Spot(spot) == nullptr || GameStateManagerBehaviour::GetState() != GameStateType::WaitingForDeal) return;
  // At the limit a spot already marked still gets through, so the player can click it again; an
  // unmarked one is ignored.
  if (spotsMarked >= maximumSpots && !marked[static_cast<size_t>(spot - 1)]) return;
  RoundServices::Get().PlayButtonClick();
  PublicMessengerMessage<P::KenoSelectBall>::Broadcast(spot);
}

void KenoBoardBig::Place(int spot, const Engine::Prefab& overlay, bool hit) {
  Engine::Button* button = Spot(spot);
  if (button == nullptr) return;
  Engine::GameObject* copy = KenoSpotOverlay::Place(overlay, *button->gameObject(), _overlaySpots[static_cast<size_t>(spot - 1)]);
  // The tag is how ClearSpot later tells a hit from a plain mark or a drawn number.
  if (hit) copy->SetTag(kHitTag);
  // An overlay placed while the screen is closed stays inactive until Show turns it on.
  if (!kenoScreenOpen) copy->SetActive(false);
}

void KenoBoardBig::Mark(int spot, bool on) {
  if (Spot(spot) == nullptr) return;
  marked[static_cast<size_t>(spot - 1)] = on;
  if (on) {
    Place(spot, markedObject, false);
  } else {
    KenoSpotOverlay::Remove(_overlaySpots[static_cast<size_t>(spot - 1)]);
  }
}

// Neither call touches the marked flag, so a picked spot remains flagged when its overlay changes.
void KenoBoardBig::SetDrawn(int spot) { Place(spot, drawnObject, false); }
void KenoBoardBig::SetHit(int spot) { Place(spot, hitObject, true); }

// Takes an index from 0, unlike its neighbours: index 6 is spot 7. A hit goes back to the marked
// look and stays picked; any other overlay is removed and the flag cleared.
void KenoBoardBig::ClearSpot(int index) {
  const int spot = index + 1;
  Engine::GameObject* overlay = OverlayOn(spot);
  if (overlay != nullptr && overlay->CompareTag(kHitTag)) {
    Mark(spot, true);
    return;
  }
  if (Spot(spot) == nullptr) return;
  KenoSpotOverlay::Remove(_overlaySpots[static_cast<size_t>(index)]);
  marked[static_cast<size_t>(index)] = false;
}

// Overlays are only deactivated, not removed, and the flags stay, so Show can bring the same board
// back.
void KenoBoardBig::Hide() {
  for (size_t i = 0; i < kenoButtonSpots.size(); ++i) {
    if (Engine::GameObject* overlay = _overlaySpots[i].Get()) overlay->SetActive(false);
    if (Engine::Button* button = kenoButtonSpots[i].Get()) {
      button->interactable = false;
      button->gameObject()->SetActive(false);
    }
  }
}

void KenoBoardBig::Show() {
  for (size_t i = 0; i < kenoButtonSpots.size(); ++i) {
    if (Engine::GameObject* overlay = _overlaySpots[i].Get()) overlay->SetActive(true);
    if (Engine::Button* button = kenoButtonSpots[i].Get()) {
      button->gameObject()->SetActive(true);
      button->interactable = true;
    }
  }
}

}  // namespace Poker::GlendorKeno
