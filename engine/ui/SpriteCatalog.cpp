#include "engine/ui/SpriteCatalog.h"

#include <unordered_map>

#include "engine/core/Statics.h"
#include "engine/ui/CardSpriteName.h"
#include "engine/ui/UiSpriteName.h"

namespace Engine {

namespace {
struct Entry {
  Vector2 size;
  SpriteBorder border;
};
struct State {
  std::unordered_map<std::string, Entry> sprites;
  std::unordered_map<std::string, std::string> aliases;
  std::unordered_map<std::string, std::shared_ptr<const Texture2D>> pictures;
};
State state;
const bool registered = Statics::Register([] { state = State{}; });
}  // namespace

void SpriteCatalog::Register(std::string name, Vector2 size, SpriteBorder border) {
  state.sprites[std::move(name)] = {size, border};
}

void SpriteCatalog::Alias(std::string alias, std::string target) { state.aliases[std::move(alias)] = std::move(target); }

std::string SpriteCatalog::Resolve(std::string_view name) {
  std::string current(name);
  for (size_t hops = 0; hops <= state.aliases.size(); ++hops) {
    auto it = state.aliases.find(current);
    if (it == state.aliases.end()) break;
    current = it->second;
  }
  return current;
}

void SpriteCatalog::RegisterPicture(std::string name, std::shared_ptr<const Texture2D> picture) {
  if (!picture) return;
  Register(name, {static_cast<float>(picture->width()), static_cast<float>(picture->height())});
  state.pictures[std::move(name)] = std::move(picture);
}

std::shared_ptr<const Texture2D> SpriteCatalog::PictureOf(std::string_view name) {
  auto it = state.pictures.find(Resolve(name));
  return it == state.pictures.end() ? nullptr : it->second;
}

std::optional<Sprite> SpriteCatalog::Find(std::string_view name) {
  if (name.empty()) return std::nullopt;
  const std::string drawn = Resolve(name);
  if (auto it = state.sprites.find(drawn); it != state.sprites.end())
    return Sprite{std::string(name), it->second.size, it->second.border};
  if (auto card = CardSpriteName::Parse(drawn)) return Sprite{std::string(name), card->NativeSize(), {}};
  if (auto ui = UiSpriteName::Parse(drawn)) return Sprite{std::string(name), ui->NativeSize(), {}};
  return std::nullopt;
}

}  // namespace Engine
