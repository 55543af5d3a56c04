/*
 * Shows one numbered ball by switching an image component and the text's object on and off
 * together. The image's enabled flag is the record of whether a ball is up, and Hide and Show
 * build on it with a remembered copy.
 */
#include "poker/games/glendorkeno/KenoBall.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Shadow.h"
#include "poker/games/glendorkeno/KenoBallController.h"

namespace Poker::GlendorKeno {

void KenoBall::Awake() {
  // Cached first because HideBall reaches the image through this reference; the slot then starts
  // empty.
  ballImage = gameObject()->GetComponent<Engine::Image>();
  HideBall();
}

void KenoBall::SetBall(int ball, std::string_view kind) {
  const bool hit = kind == "hit";
  if (Engine::Text* text = textBall.Get()) {
    text->text = std::to_string(ball);
    text->color = hit ? kHitNumber : kDrawnNumber;
    // The white number of a hit reads on the red ball's light top edge by its dark outline; a drawn ball's black
    // number on white wants none.
    if (auto* edge = text->GetComponent<Engine::Outline>()) edge->SetEnabled(hit);
    text->gameObject()->SetActive(true);
  }
  if (Engine::Image* image = ballImage.Get()) {
    const KenoBallController* controller = kenoBallController.Get();
    // Without a controller the image keeps its present sprite but is still switched on below.
    if (controller != nullptr) image->SetSprite(hit ? controller->ballHit : controller->ballDrawn);
    image->SetEnabled(true);
  }
}

void KenoBall::HideBall() {
  if (Engine::Image* image = ballImage.Get()) image->SetEnabled(false);
  if (Engine::Text* text = textBall.Get()) text->gameObject()->SetActive(false);
}

bool KenoBall::Showing() const {
  const Engine::Image* image = ballImage.Get();
  return image != nullptr && image->enabled();
}

void KenoBall::Hide() {
  // Read before HideBall, which clears the very flag that Showing reports.
  priorBallState = Showing();
  HideBall();
}

void KenoBall::Show() {
  if (!priorBallState) return;
  if (Engine::Image* image = ballImage.Get()) image->SetEnabled(true);
  if (Engine::Text* text = textBall.Get()) text->gameObject()->SetActive(true);
}

}  // namespace Poker::GlendorKeno
