#pragma once
// GrevasseHandGuideInterface: the card-turn game's set of hand guides (the multi-hand layout). A turn runs a
// highlight from the guide of the dealt category to the guide of the new one, a guide a step with a tick: 0.2 s
// on the first guide and 0.1 s on each other, a guide already lit left at once; a turn to no pay ends on guide 0
// for 0.1 s and leaves none lit. The end of the run clears the feature's Flipping. At the end of a round the
// guides of the categories that paid flash until the next deal, or until the bonus bet changes.
#include "engine/core/Routine.h"
#include "poker/core/views/HandGuides.h"

namespace Poker::Grevasse {

class GrevasseHandGuide;

class GrevasseHandGuideInterface : public HandGuidesInterfaceBehaviour {
 public:
  static constexpr float kFirstStepSeconds = 0.2f;
  static constexpr float kStepSeconds = 0.1f;

  static GrevasseHandGuideInterface* Instance();

  void ResetHandGuides(bool ignored);
  void ResetHighlights();
  void SetEvalWin(HandResultType category);
  void ScrollHandGuideHighlights(HandResultType start, HandResultType target);
  Engine::Routine ScrollHighlights(int start, int end, bool nothing);
  void PlayHighlightSound(int index);

  GrevasseHandGuide* GuideAt(int index) const;
  int GuideCount() const { return static_cast<int>(HandGuides.size()); }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void ListenBonus(bool add);
  Engine::RoutineHandle run_;
};

}  // namespace Poker::Grevasse
