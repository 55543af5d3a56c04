#pragma once
// PhoneFrameParts: what the phone form of the older frame ("InGameUI_PokerPhone") adds around the frame's header,
// as scene data under the frame's container:
//   - the filler panels the phone layout scaling sizes around the game (left, right, top) with the scaling
//     component, so the game is fitted to the phone's screen every time the frame resets;
//   - the right column inside the right panel: the last deal's win (FixedWinText), always in sight, and the
//     phone's FULL SCREEN button; in full screen the fillers and the header step aside (PhoneFullScreen);
//   - the holder over the game ("OverGame"), the header's parent, which the scaling keeps on the fitted game;
//   - the my-score panel with the phone player panel in it, and the about panel, both opened from the side bar.
//
// Object paths under the container ("InGameUI/Frame"): "LeftPanel", "RightPanel", "TopPanel",
// "RightPanel/Column/Win", "RightPanel/Column/FullScreen", "OverGame/Header", "MyScore/Block", "MyScore/Panel",
// "MyScore/Panel/Name|Points|Score|Achievements|Stars/Star<i>|Close", "About/Container",
// "About/Container/Panel/Close".
#include "engine/core/GameObject.h"

namespace Common::Core::AppUI {
class InGameUIManager;
}

namespace Common::Mobile::Core::AppUI {

class PhoneFrameParts {
 public:
  // The right panel's first width, in canvas units. The fit reserves it beside the game, and it must come to at
  // least the 250 pixels that the fit keeps free on the right, else the fit pushes the game off the screen's left
  // edge to make that room: 320 units are 250 pixels on a canvas scaled down to 0.78 (a 1024x768 screen is 0.8).
  static constexpr float kRightPanelWidth = 320;
  static constexpr int kStars = 5;

  // The holder of the parts that stand over the game (the header), which the scaling keeps on the game.
  static constexpr const char* kOverGame = "OverGame";

  // Under the container, before the header is built (the fillers draw under it); answers the holder over the
  // game, the header's parent in the phone form.
  static Engine::GameObject* BuildFillers(Engine::GameObject* container);
  // Under the container, after the header (the panels open over it).
  static void BuildPanels(Engine::GameObject* container, Common::Core::AppUI::InGameUIManager& frame);
};

}  // namespace Common::Mobile::Core::AppUI
