/*
 * Builds sprites from the catalogue's data, or with zero size and border when the name is not
 * found there.
 */
#include "engine/ui/Sprite.h"

#include "engine/ui/SpriteCatalog.h"

namespace Engine {

Sprite Sprite::Named(std::string_view name) {
  if (auto found = SpriteCatalog::Find(name)) return *found;
  return Sprite{std::string(name), {}, {}};
}

void Sprite::AssignNamed(Sprite& into, std::string_view name) {
  // A failed lookup leaves the old sprite in place, so all three fields are overwritten below.
  if (SpriteCatalog::FindInto(name, into)) return;
  into.name.assign(name);
  into.size = {};
  into.border = {};
}

}  // namespace Engine
