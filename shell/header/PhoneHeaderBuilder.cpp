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

MobileGameUIController* BuildPhoneHeader(GameObject* parent) {
  // The strip itself draws nothing: the player's row and the banner each bring their own background.
  GameObject* s = Engine::UI::NewRect(parent, "PhoneHeader", At(Anchor::TopLeft, 16, -574, 440, 40))->gameObject();
  s->SetActive(false);
  auto* bar = s->AddComponent<MobileGameUIController>();
  GameObject* info = Engine::UI::NewImage(s, "UserInfo", "ui_pill", Engine::UI::Fill(), ShellLook::kStrip)->gameObject();
  bar->userInfoGroup = info;
  bar->memberBadge = Engine::UI::NewImage(info, "Badge", "ui_round", At(Anchor::Left, 10, 0, 26, 26), ShellLook::kGold);
  bar->usernameTxt = Engine::UI::NewText(info, "Name", "", At(Anchor::Left, 44, 0, 140, 32),
                                         ShellLook::Style(16, ShellLook::kCream, Engine::TextAnchor::MiddleLeft));
  bar->playersClubTotalTxt = Engine::UI::NewText(info, "Points", "", At(Anchor::Left, 190, 0, 110, 32),
                                                 ShellLook::Style(16, ShellLook::kGold, Engine::TextAnchor::MiddleLeft));
  bar->nextRedeemableBtn = Engine::UI::NewButton(info, "NextReward", "ui_button_gold", "", At(Anchor::Right, -6, 0, 124, 32));
  bar->playersClubNextRewardTxt =
      Engine::UI::NewText(bar->nextRedeemableBtn->gameObject(), "Cost", "", Engine::UI::Fill(6), ShellLook::Style(15));

  // The banner over the same strip, for anonymous players only.
  GameObject* holder = Engine::UI::NewRect(s, "Banner", Engine::UI::Fill())->gameObject();
  auto* banner = holder->AddComponent<HouseBannerController>();
  banner->anonAd = "ui_button_teal";
  banner->houseAd = Engine::UI::NewButton(holder, "JoinFree", "ui_button_teal", "", Engine::UI::Fill());
  banner->anonObject = Engine::UI::NewText(banner->houseAd->gameObject(), "FreeToJoin", "JOIN FREE: KEEP YOUR CREDITS AND SCORES",
                                           Engine::UI::Fill(10), ShellLook::ShadowedStyle(15))
                           ->gameObject();
  banner->animatedGroup = banner->houseAd->gameObject();
  s->SetActive(true);
  return bar;
}

}  // namespace Common::Core::AppUI
