#pragma once
// FrameColumnLayout: a tablet frame's left column in the two play modes. The frame's header and option rows
// stand in the table's left column under the pays panel, and so does the table's strategy trainer, which shows in
// training play only; the column has room for one of them. In tracking play the column is the frame's. In
// training play with the trainer's panel on screen it is the trainer's: the panel is the frame's training window
// and brings its own way back (EXIT TRAINING) and its own statistics reset, so the option rows step aside, and the
// header drops its profile (the hub frame's play mode, name and score; the older frame's buttons) and moves under
// the panel, where it shows only the finish-hand notice of a refused change. A game without a trainer panel keeps
// the whole column in training play too: there the frame's mode button is the only way back.
//
// A table that fills the width (the many-hand ones) says where the column may stand (Poker::FramedTableLayout):
// there the header and the option rows hang from the screen's vertical centre, as that table's parts do, at the
// top it gives; a table that says nothing gets the column under the pays panel.
//
// It sits on the frame's object. The hub-launched frame (GameUIController) says when its play mode changes, and
// this layout follows that event; the older frame's layout (InGameColumnLayout) reads its frame's mode instead.
// The frames' own toggles go on switching their children, which is why the layout works through canvas groups and
// never deactivates what they manage.
//
// The hub frame's column also holds the side menu's button (MORE), which at the screen's right edge lay over the
// nags, prompts and win lists many tables keep there: it stands at the end of the option rows and steps aside with
// them. While a column holds it, the side bar keeps its own game button hidden.
#include <optional>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector.h"

namespace Engine {
class CanvasGroup;
class RectTransform;
}  // namespace Engine

namespace Common::Mother::Universal::Game {

class FrameColumnLayout : public Engine::Behaviour {
 public:
  // ---- set in the scene
  Engine::Ref<Engine::RectTransform> header;
  Engine::Ref<Engine::CanvasGroup> profile;  // what of the header steps aside (all but the finish-hand notice)
  Engine::Ref<Engine::CanvasGroup> options;  // the option rows (none where the header holds them)
  Engine::Ref<Engine::RectTransform> footer;  // the option rows' rect, moved with the header to a table's column
  float optionsBelowHeader = 0;               // from the header's top to the option rows' bottom
  // The header's top edge (canvas pixels below the top) in the frame's column and under the trainer's panel.
  float headerTop = 0;
  float headerTopUnderTrainer = 0;
  // The column's menu button among the option rows (none in the older frame).
  Engine::Ref<Engine::RectTransform> menu;

  // True when the column is the trainer's: training play with the trainer's panel shown.
  static bool TrainerHoldsTheColumn(bool trainingPlay);
  void Apply(bool trainingPlay);

 protected:
  // The frame's play mode as the column follows it: the hub-launched frame's here.
  virtual bool TrainingPlay() const;
  // Lays the column out again when its owner changed since the last Apply (for a frame that raises no event).
  void Refresh();
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  struct Built {
    Engine::Vector2 anchorMin, anchorMax, position;
  };
  void Place(Engine::RectTransform* rect, std::optional<Built>& built, std::optional<float> fromCentre,
             std::optional<float> top);
  std::optional<Built> headerBuilt_, footerBuilt_;
  bool holdsMenu_ = false;  // whether the side bar was told this column holds the menu button
  std::optional<float> tableTop_;  // the column top the current table gave at the last Apply
  Engine::EventHandle mode_;
  std::optional<bool> trainers_;  // whether the last Apply gave the column to the trainer
};

}  // namespace Common::Mother::Universal::Game
