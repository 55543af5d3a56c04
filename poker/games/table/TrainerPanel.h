#pragma once
// TrainerPanel: the strategy trainer of a poker table, in the left column under the pays panel. It is
// the frame's training-mode panel: hidden in tracked play, shown when the shell switches to training.
//
// Object paths: "Table/Trainer" (the panel), "Table/Trainer/Switch", "Table/Trainer/Exit", and under
// "Table/Trainer/Body": "Enabled/Lamps/Red|Yellow|Green" (the light, shared by the advice light and the training
// window), "Enabled/Minis/Mini<slot>" (the light's small cards), "Enabled/Stats/Played|Correct|Percent" (the
// light's statistics), "Window" (the training window), "Window/BestHold/Card<slot>",
// "Window/Stats/Played|Correct|Percent|Reset", "Window/BetMaxNag", "Disabled/Text" (the light's reason there is
// no advice, which the training window also shows and hides as its unavailable nag), "Cover".
#include "engine/core/Color.h"
#include "engine/core/GameObject.h"

namespace Poker::Table {

// The panel under `canvas`, its top edge at `top` (canvas pixels below the top edge); the light and its
// statistics go on `game`, beside the round engine.
void BuildTrainerPanel(Engine::GameObject* canvas, Engine::GameObject* game, float top, Engine::Color accent);

}  // namespace Poker::Table
