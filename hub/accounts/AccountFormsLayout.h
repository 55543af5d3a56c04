#pragma once
// AccountFormsLayout: the scene data of the hub's three account forms (sign in, registration, e-mail change):
// each a dimmed full-screen layer with a card of fields, a status line and buttons, hidden until the hub root
// opens it. Part of the hub scene's builder.
#include "engine/core/GameObject.h"

namespace Common::Mother::Rewrite::Login {

struct AccountForms {
  Engine::GameObject* login = nullptr;
  Engine::GameObject* signUp = nullptr;
  Engine::GameObject* updateEmail = nullptr;
};

AccountForms BuildAccountForms(Engine::GameObject* canvas);

}  // namespace Common::Mother::Rewrite::Login
