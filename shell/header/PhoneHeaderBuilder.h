#pragma once
// PhoneHeaderBuilder: the scene data of the phone frame's header strip and sign-up banner, at the foot of the
// frame's own header in the table's left column: the signed-in player's name, players-club points and next-reward shortcut,
// or, for an anonymous player, the banner inviting to join for free. The frame's own header keeps the sign-in,
// sign-up, training and paytables buttons, so the strip has no button group of its own for them: the header's
// groups are handed to the bar, which shows them by the login and answers their presses.
//
//   <header>/PhoneHeader/UserInfo/{Badge, Name, Points, NextReward}
//   <header>/PhoneHeader/Banner/JoinFree
// Being part of the header, it steps aside with the header's profile while the trainer's panel holds the column.
#include "engine/core/GameObject.h"

namespace Common::Core::AppUI {

class MobileGameUIController;

MobileGameUIController* BuildPhoneHeader(Engine::GameObject* header);

}  // namespace Common::Core::AppUI
