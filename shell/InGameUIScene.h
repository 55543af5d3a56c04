#pragma once
// InGameUIScene: the older game frame's look and its hooks. BuildHeader lays the frame's header out on a canvas
// (a panel in the table's free corner under its pays panel: the logo and the game's badge, the member buttons or
// the sign-in and sign-up buttons, the finish-hand notice at its foot; the full-screen exit button in a corner)
// and fills the frame's scene references; the poker scene "InGameUI_Poker" (additive, like "GameUI_Poker") holds
// it with the shell's scene watcher, the big-hit capturer, the alert panel and the big-win pop-up
// ("InGameUI_PokerPhone" the same with the phone frame), and the keno frames use the same header in their own
// scenes.
//
// Object paths under the canvas: "Header/Logo", "Header/Badge", "Header/FinishHand", "Header/Member/Training",
// "Header/Member/Paytables", "Header/Member/ResetStats", "Header/Member/FullScreen", "Header/Anon/SignIn",
// "Header/Anon/SignUp", "FullScreenExit"; each button's first text ("Prefix") carries "Exit " while its mode is on.
#include <functional>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace Common::Core::AppUI {

class InGameUIManager;

class InGameUIScene {
 public:
  static constexpr const char* kName = "InGameUI_Poker";
  static constexpr const char* kPhoneName = "InGameUI_PokerPhone";  // the same with the phone frame
  // The frame's header: in the phone form it stands in the holder over the fitted game.
  static constexpr const char* kHeaderPath = "InGameUI/Frame/Header";
  static constexpr const char* kPhoneHeaderPath = "InGameUI/Frame/OverGame/Header";
  static constexpr int kSortingOrder = 50;  // over the table, under pop-ups and alerts

  // Builds the header under the canvas and fills the frame's references; the frame's object should be inactive
  // (its fields are read when it wakes).
  static void BuildHeader(Engine::GameObject* canvas, InGameUIManager& frame);
  // The scene with the frame the factory adds (InGameUIManager for kName, the phone frame for kPhoneName).
  // `phone` adds the phone form's parts (PhoneFrameParts: the scaling's fillers, the my-score and about panels).
  static void BuildWith(Engine::Scene& scene, const std::function<InGameUIManager*(Engine::GameObject&)>& addFrame,
                        bool phone = false);
  static void Build(Engine::Scene& scene);
  static void BuildPhone(Engine::Scene& scene);
  static void Register();
  // Fills AppHooks::shell (login level, buttons, mode checks, the notice, the capture and the game-loaded event)
  // with the older frame, the newer frame taking precedence where both answer.
  static void InstallHooks();
};

}  // namespace Common::Core::AppUI
