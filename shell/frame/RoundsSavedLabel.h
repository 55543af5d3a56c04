#pragma once
// RoundsSavedLabel: the frame's word for tracked play, on a label of the header. It reads trackedWord ("TRACKING
// PLAY" on the tablet frame, nothing on the phone's, which needs no word for tracked play) while the table's rounds
// reach the server, and kNotSaved ("ROUNDS NOT SAVED") while a signed-in player's do not (no session held, or posts not accepted since
// the last one that was: GameAPI::RoundsCounted). A visitor's rounds are never saved and the frame's sign-in
// buttons say so; their label keeps the tracked word. In training play it is empty (the training word stands
// there).
//
// Lifecycle: the component sits on an object that stays active with the header; each frame it compares what the
// label should read with what it last wrote, and writes only a change. Whether the player is signed in is read at
// enable and at each login and logout, not every frame (the user record is a copy).
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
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

  // What the label reads.
  static const char* Wording(const char* trackedWord, bool signedIn);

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
