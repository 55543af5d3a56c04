/*
 * Keeps shared tables keyed by sprite name: sizes with borders, aliases, finished pictures and
 * makers of pictures still to be painted. Lookups such as PictureOf and FindInto first follow
 * aliases to the drawn name, then search the tables. A maker gives way to its picture once that is
 * stored, by PictureOf on the spot or by TakeMadePicture when it was made elsewhere. The tables
 * have no lock, so calls that touch them must not overlap between threads.
 */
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
// Looked up by string_view, without making a string: a spot changes its look on every ball of a draw.
struct NameHash {
  using is_transparent = void;
  // Hashes a view exactly as the stored string would be hashed, which lookup by view relies on.
  size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
};
template <class V>
using ByName = std::unordered_map<std::string, V, NameHash, std::equal_to<>>;
struct State {
  ByName<Entry> sprites;
  ByName<std::string> aliases;
  ByName<std::shared_ptr<const Texture2D>> pictures;
  ByName<SpriteCatalog::PictureMaker> makers;   // pictures registered to be made when first needed
  uint64_t nextMaker = 1;
};
State state;
uint64_t picturesVersion = 1;   // outside the state: a reset moves it on too
const bool registered = Statics::Register([] {
  state = State{};
  ++picturesVersion;
});
}  // namespace

void SpriteCatalog::Register(std::string name, Vector2 size, SpriteBorder border) {
  // Replaces an earlier entry of the name. The pictures version stays put, as only a size and
  // border change here.
  state.sprites[std::move(name)] = {size, border};
}

void SpriteCatalog::Alias(std::string alias, std::string target) {
  state.aliases[std::move(alias)] = std::move(target);
  ++picturesVersion;
}

uint64_t SpriteCatalog::PicturesVersion() { return picturesVersion; }

namespace {
// The drawn name: `name` itself or an alias target held by the catalogue.
std::string_view ResolvedView(std::string_view name) {
  std::string_view current = name;
  // A chain can use each alias once at most, so this bound lets every chain without a cycle reach
  // its end. With A to B and B to A, the two aliases allow three hops, and A resolves to B.
  for (size_t hops = 0; hops <= state.aliases.size(); ++hops) {
    auto it = state.aliases.find(current);
    if (it == state.aliases.end()) break;
    current = it->second;
  }
  return current;
}
}  // namespace

std::string SpriteCatalog::Resolve(std::string_view name) { return std::string(ResolvedView(name)); }

void SpriteCatalog::RegisterPicture(std::string name, std::shared_ptr<const Texture2D> picture) {
  if (!picture) return;
  Register(name, {static_cast<float>(picture->width()), static_cast<float>(picture->height())});
  // The name is moved from on the next line, so the steps that still read it come first. Dropping
  // the maker keeps a name from having both a picture and a maker.
  state.makers.erase(name);
  state.pictures[std::move(name)] = std::move(picture);
  ++picturesVersion;
}

std::shared_ptr<const Texture2D> SpriteCatalog::PictureOf(std::string_view name) {
  const std::string_view drawn = ResolvedView(name);
  if (auto it = state.pictures.find(drawn); it != state.pictures.end()) return it->second;
  if (state.makers.empty()) return nullptr;
  auto maker = state.makers.find(drawn);
  if (maker == state.makers.end()) return nullptr;
  // Taken out before the erase, which destroys the table's entry. The maker is already gone from
  // the table while it runs.
  const PictureMaker made = std::move(maker->second);
  state.makers.erase(maker);
  auto picture = std::make_shared<const Texture2D>(made.make());
  state.pictures[std::string(drawn)] = picture;
  // Making a picture counts as a change too, so a walk that remembered there was none looks again.
  ++picturesVersion;
  return picture;
}

std::shared_ptr<const Texture2D> SpriteCatalog::MadePictureOf(std::string_view name) {
  auto it = state.pictures.find(ResolvedView(name));
  return it == state.pictures.end() ? nullptr : it->second;
}

void SpriteCatalog::RegisterPictureMaker(std::string name, int width, int height, std::function<Texture2D()> make) {
  if (!make) return;
  Register(name, {static_cast<float>(width), static_cast<float>(height)});
  // A finished picture would be found before the new maker, which would then never run.
  state.pictures.erase(name);
  state.makers[std::move(name)] = {state.nextMaker++, std::move(make)};
  ++picturesVersion;
}

bool SpriteCatalog::HasPicture(std::string_view name) {
  const std::string_view drawn = ResolvedView(name);
  return state.pictures.contains(drawn) || state.makers.contains(drawn);
}

const SpriteCatalog::PictureMaker* SpriteCatalog::MakerOf(std::string_view name) {
  if (state.makers.empty()) return nullptr;
  auto it = state.makers.find(ResolvedView(name));
  return it == state.makers.end() ? nullptr : &it->second;
}

bool SpriteCatalog::TakeMadePicture(std::string_view name, uint64_t maker, std::shared_ptr<const Texture2D> picture) {
  auto it = state.makers.find(name);
  // The number tells makers of one name apart: if maker 3 was replaced by maker 4 while its
  // picture was being painted, the late picture is refused and maker 4 stays.
  if (it == state.makers.end() || it->second.id != maker || !picture) return false;
  state.makers.erase(it);
  state.pictures[std::string(name)] = std::move(picture);
  ++picturesVersion;
  return true;
}

std::optional<Sprite> SpriteCatalog::Find(std::string_view name) {
  Sprite found;
  if (!FindInto(name, found)) return std::nullopt;
  return found;
}

bool SpriteCatalog::FindInto(std::string_view name, Sprite& into) {
  if (name.empty()) return false;
  const std::string_view drawn = ResolvedView(name);
  Vector2 size;
  SpriteBorder border;
  // A registered entry wins over a size parsed from the name, and it alone can supply a border;
  // procedural names keep a zero one.
  if (auto it = state.sprites.find(drawn); it != state.sprites.end()) {
    size = it->second.size;
    border = it->second.border;
  } else if (auto card = CardSpriteName::Parse(drawn)) {
    size = card->NativeSize();
  } else if (auto ui = UiSpriteName::Parse(drawn)) {
    size = ui->NativeSize();
  } else {
    return false;
  }
  // Into the name already there: its buffer serves the next name of the same length or shorter.
  into.name.assign(name);
  // The sprite keeps the name that was asked for, even an alias, while size and border come from
  // the drawn name.
  into.size = size;
  into.border = border;
  return true;
}

}  // namespace Engine
