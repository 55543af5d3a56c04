/*
 * Reads and writes the remembered user name in the preferences through static calls, so neither
 * needs a login page to exist.
 */
#include "hub/sales/OrvixMotherLogin.h"

#include "engine/io/Prefs.h"

namespace Common::Orvix {

std::string OrvixMotherLogin::PersistedUsername() { return Engine::Prefs::GetString(kPersistedUsernameKey); }

void OrvixMotherLogin::SetPersistedUsername(const std::string& name) {
  Engine::Prefs::SetString(kPersistedUsernameKey, name);
}

}  // namespace Common::Orvix
