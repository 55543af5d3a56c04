#pragma once
// AccountsLayout: the scene data of the hub's account screens that sit in the hub scene: the header's greeting,
// menu and logo buttons, the slide-in menu, the logged-in player's panel and the visitor's sign-in choice. Part
// of the hub scene's builder (HubScene.cpp), which calls these where each belongs.
#include "engine/core/GameObject.h"

namespace Common::Mother::Redesign {

// The header's right side (greeting, menu button) and its controller; the logo object becomes its button.
void BuildHeaderAccount(Engine::GameObject* header, Engine::GameObject* logo);
// The slide-in menu over everything but the forms.
void BuildBurgerMenu(Engine::GameObject* canvas);
// The logged-in player's panel in the member area.
void BuildPlayerPanel(Engine::GameObject* memberArea);
// Where the player panel ends, from the member area's left edge: what stands beside it keeps to its right.
float PlayerPanelRight();
// The visitor's sign-in choice: the open button is the card's SIGN IN button.
void BuildSignInChoice(Engine::GameObject* card, Engine::GameObject* signInButton, Engine::GameObject* gamesLabel);

}  // namespace Common::Mother::Redesign
