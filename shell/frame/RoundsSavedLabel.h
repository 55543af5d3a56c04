#pragma once
// RoundsSavedLabel: the frame's word for tracked play, on a label of the header. It reads trackedWord ("TRACKING
// PLAY" on the tablet frame, nothing on the phone's, which needs no word for tracked play) while the table's rounds
// reach the server, and kNotSaved ("ROUNDS NOT SAVED") while a signed-in player's do not (no session held, or posts not accepted since
// the last one that was: GameAPI::RoundsCounted). A visitor's rounds are never saved and the frame's sign-in
// buttons say so; their label keeps the tracked word. In training play it is empty (the training word stands
// there).
//
// The label stands in one of four ways (Standing): counted, not counted, a visitor's, training. A test may show one
// of them on every label at once (ShowForTesting), whatever the play mode, the sign-in and the server say, so a
// frame's every wording can be looked at without bringing its cause about.
//
// Lifecycle: the component sits on an object that stays active with the header; each frame it compares what the
// label should read with what it last wrote, and writes only a change. Whether the player is signed in is read at
// enable and at each login and logout, not every frame (the user record is a copy).
#include <optional>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace Common::Mother::Universal::Game {

class RoundsSavedLabel : public Engine::Behaviour {
 public:
  static constexpr const char* kTracking = "TRACKING PLAY";
  static constexpr const char* kNotSaved = "ROUNDS NOT SAVED";

  // ---- set in the scene
  Engine::Ref<Engine::Text> label;
  const char* trackedWord = kTracking;
  // A text in the label's place (a panel's title) that is put away while the label has words, and back after.
  Engine::Ref<Engine::GameObject> givesWay;

  enum class Standing { Counted, NotCounted, Visitor, Training };
  static constexpr Standing kStandings[] = {Standing::Counted, Standing::NotCounted, Standing::Visitor, Standing::Training};
  static const char* NameOf(Standing standing);

  // How the label stands now, and what it reads so.
  static Standing StandingNow(bool signedIn);
  static const char* Wording(Standing standing, const char* trackedWord);
  static const char* Wording(const char* trackedWord, bool signedIn) { return Wording(StandingNow(signedIn), trackedWord); }

  // Every label reads as `standing` says from its next frame on; nullopt gives them back to the play.
  static void ShowForTesting(std::optional<Standing> standing);

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void ReadSignIn();
  const char* shown_ = nullptr;
  bool signedIn_ = false;
  Engine::EventHandle login_, logout_;
};

}  // namespace Common::Mother::Universal::Game
