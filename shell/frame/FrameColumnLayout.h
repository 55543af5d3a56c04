#pragma once
// FrameColumnLayout: the tablet frame's left column in the two play modes. The frame's header and option rows
// stand in the table's left column under the pays panel, and so does the table's strategy trainer, which shows in
// training play only; the column has room for one of them. In tracking play the column is the frame's. In
// training play with the trainer's panel on screen it is the trainer's: the panel is the frame's training window
// and brings its own way back (EXIT TRAINING), so the option rows step aside, and the header drops its profile
// (play mode, name, score) and moves under the panel, where it shows only the finish-hand notice of a refused
// change. A game without a trainer panel keeps the whole column in training play too: there the frame's mode
// button is the only way back.
//
// It sits on the frame's object and follows the frame's play-mode event; the header's toggle and the options go
// on switching their own children, which is why the layout works through canvas groups and never deactivates
// what they manage.
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "shell/frame/GameUIController.h"

namespace Engine {
class CanvasGroup;
class RectTransform;
}  // namespace Engine

namespace Common::Mother::Universal::Game {

class FrameColumnLayout : public Engine::Behaviour {
 public:
  // ---- set in the scene
  Engine::Ref<Engine::RectTransform> header;
  Engine::Ref<Engine::CanvasGroup> profile;  // the header's play mode, name and score
  Engine::Ref<Engine::CanvasGroup> options;  // the option rows
  // The header's top edge (canvas pixels below the top) in the frame's column and under the trainer's panel.
  float headerTop = 0;
  float headerTopUnderTrainer = 0;

  // True when the column is the trainer's: training play with the trainer's panel shown.
  static bool TrainerHoldsTheColumn(GameUIController::PlayMode mode);
  void Apply(GameUIController::PlayMode mode);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  Engine::EventHandle mode_;
};

}  // namespace Common::Mother::Universal::Game
