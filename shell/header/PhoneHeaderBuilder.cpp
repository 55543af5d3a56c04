#include "shell/header/PhoneHeaderBuilder.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIBuild.h"
#include "shell/ShellLook.h"
#include "shell/header/HouseBannerController.h"
#include "shell/header/MobileGameUIController.h"

namespace Common::Core::AppUI {

namespace {
namespace ShellLook = Common::Mother::Universal::Game::ShellLook;
using Engine::GameObject;
using Engine::UI::Anchor;
using Engine::UI::At;
}  // namespace

MobileGameUIController* BuildPhoneHeader(GameObject* header) {
  // The strip itself draws nothing: the player's row and the banner each bring their own background. It takes the
  // header's foot, under its last row of buttons: the phone frame shows its notices in the alert panel, so the
  // notice band is free, and the left column has no room below the header, where the table's game-over line is.
  GameObject* s = Engine::UI::NewRect(header, "PhoneHeader", At(Anchor::StretchBottom, 0, 2, -24, 26))->gameObject();
  s->SetActive(false);
  auto* bar = s->AddComponent<MobileGameUIController>();
  GameObject* info = Engine::UI::NewImage(s, "UserInfo", "ui_pill", Engine::UI::Fill(), ShellLook::kStrip)->gameObject();
  bar->userInfoGroup = info;
  bar->memberBadge = Engine::UI::NewImage(info, "Badge", "ui_round", At(Anchor::Left, 8, 0, 18, 18), ShellLook::kGold);
  bar->usernameTxt = Engine::UI::NewText(info, "Name", "", At(Anchor::Left, 34, 0, 150, 24),
                                         ShellLook::Style(15, ShellLook::kCream, Engine::TextAnchor::MiddleLeft));
  bar->playersClubTotalTxt = Engine::UI::NewText(info, "Points", "", At(Anchor::Left, 190, 0, 100, 24),
                                                 ShellLook::Style(15, ShellLook::kGold, Engine::TextAnchor::MiddleLeft));
  bar->nextRedeemableBtn = Engine::UI::NewButton(info, "NextReward", "ui_button_gold", "", At(Anchor::Right, -3, 0, 116, 22));
  bar->playersClubNextRewardTxt =
      Engine::UI::NewText(bar->nextRedeemableBtn->gameObject(), "Cost", "", Engine::UI::Fill(4, 1, 4, 1), ShellLook::Style(14));

  // The player's buttons are the header's own (the phone frame wires none of them itself): the bar shows the
  // signed-in group or the visitor's and answers their presses.
  auto button = [header](const char* path) -> Engine::Button* {
    GameObject* object = header->Find(path);
    return object != nullptr ? object->GetComponent<Engine::Button>() : nullptr;
  };
  bar->signedInButtonGroup = header->Find("Member");
  bar->trainingBtn = button("Member/Training");
  bar->paytablesBtn = button("Member/Paytables");
  bar->anonButtonGroup = header->Find("Anon");
  bar->signInBtn = button("Anon/SignIn");
  bar->signUpBtn = button("Anon/SignUp");

  // The banner over the same strip, for anonymous players only.
  GameObject* holder = Engine::UI::NewRect(s, "Banner", Engine::UI::Fill())->gameObject();
  auto* banner = holder->AddComponent<HouseBannerController>();
  banner->anonAd = "ui_button_teal";
  banner->houseAd = Engine::UI::NewButton(holder, "JoinFree", "ui_button_teal", "", Engine::UI::Fill());
  banner->anonObject = Engine::UI::NewText(banner->houseAd->gameObject(), "FreeToJoin", "JOIN FREE: KEEP YOUR CREDITS AND SCORES",
                                           Engine::UI::Fill(10), ShellLook::ShadowedStyle(14))
                           ->gameObject();
  banner->animatedGroup = banner->houseAd->gameObject();
  s->SetActive(true);
  return bar;
}

}  // namespace Common::Core::AppUI
