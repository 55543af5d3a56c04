#pragma once
// GrevasseOverrides: the card-turn override table of one paytable, a component on that paytable's object, so the
// active paytable brings its own table. When it starts it loads the text asset `overrideRef` by address (a file
// of the "grevasseoverrides" bundle under the assets folder, or an asset registered under that address) and
// reads it once into a compact lookup; it keeps the lookup for the scene's life.
//
// Until the load completes, and when it fails or the text is no table, OverrideTable() is nullptr (the failure is
// logged once): the game then searches every hand itself.
#include <optional>
#include <string>

#include "engine/core/Behaviour.h"
#include "poker/games/grevasse/GrevasseOverrideTable.h"

namespace Poker::Grevasse {

class GrevasseOverrides : public Engine::Behaviour {
 public:
  // ---- set in the scene
  std::string overrideFamily;  // the family the table belongs to; for the reader of the scene only
  std::string overrideRef;     // the address of the table

  // The parsed table, nullptr until it has loaded.
  const GrevasseOverrideTable* OverrideTable() const { return table_ ? &*table_ : nullptr; }
  void LoadPaytableOverride();

 protected:
  void Start() override { LoadPaytableOverride(); }

 private:
  std::optional<GrevasseOverrideTable> table_;
  int loads_ = 0;
};

}  // namespace Poker::Grevasse
