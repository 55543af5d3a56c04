#pragma once
// PeelAnimation: the peel film that reveals the peek card: its frames in playing order, each showing the card a
// little further peeled, with the card's face copied into every frame that has a place for it. The film runs
// animationDuration seconds over its frames and stops on the last one; Reset shows frame 0 alone and removes the
// faces. In a deuces game a Two shows the red or black wild mark of its suit in every frame.
//
// Faces come from 52 templates, one per value and suit, named value then suit (AceClubs .. KingSpades); a card
// without a template (the joker) gets no face.
#include <array>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "poker/core/cards/Card.h"

namespace Poker::Gastrel {

class GastrelCard;

class PeelAnimation : public Engine::Behaviour {
 public:
  static constexpr int kTemplates = 52;

  // ---- set in the scene
  std::vector<Engine::Ref<GastrelCard>> peelCards;
  float animationDuration = 4.0f;
  // The face templates by suit (Clubs, Diamonds, Hearts, Spades) then value (Ace, Two .. King).
  std::array<Engine::Ref<Engine::GameObject>, kTemplates> faceTemplates;

  // ---- state
  std::vector<Engine::Ref<Engine::GameObject>> spawnedCards;
  bool animating = false;
  float timeBetweenFrames = 0.2f;
  int currentFrame = 0;
  float nextFrame = 0;

  // The template's name of a card ("AceClubs", "TenHearts"); empty for the joker.
  static std::string TemplateName(const Card& card);
  // The template's index of a card, -1 for the joker.
  static int TemplateIndex(const Card& card);

  void SetCard(const Card& card);
  void Play();
  void Reset();
  void ClearCards();
  // A copy of the card's face template at the origin, unrotated, under `parent`; nullptr without a template.
  Engine::Image* GetCard(const Card& card, Engine::GameObject* parent);

 protected:
  void Start() override;
  void Update() override;

 private:
  void ShowFrame(int frame, bool shown);
};

}  // namespace Poker::Gastrel
