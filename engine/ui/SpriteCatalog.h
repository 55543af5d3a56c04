#pragma once
// What the app knows about sprites by name without loading a picture: sizes and borders registered by the asset
// layer (or the renderer when it loads a picture file) and aliases, so that an atlas may call a picture by its
// own name ("AceSpades") and have the procedural one ("card_AS") drawn for it.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/io/Texture2D.h"
#include "engine/ui/Sprite.h"

namespace Engine {

class SpriteCatalog {
 public:
  static void Register(std::string name, Vector2 size, SpriteBorder border = {});
  // Draws `target` wherever `alias` is asked for. An alias of an alias is followed (a cycle stops the walk).
  static void Alias(std::string alias, std::string target);
  // The picture name drawn for a sprite name (aliases followed).
  static std::string Resolve(std::string_view name);
  // A registered sprite, or the procedural one of that name; nothing for an unknown name.
  static std::optional<Sprite> Find(std::string_view name);
  // The same written into `into` (false, and `into` untouched, for an unknown name): an image that changes its
  // sprite keeps the buffer of its sprite's name.
  static bool FindInto(std::string_view name, Sprite& into);
  static bool IsKnown(std::string_view name) { return Find(name).has_value(); }

  // A picture made at run time (a downloaded avatar, a photo) drawn under that name, with its size registered.
  // The renderer draws it before any picture file or procedural picture of the name; a later picture under the
  // same name replaces it. A statics reset forgets them all.
  static void RegisterPicture(std::string name, std::shared_ptr<const Texture2D> picture);
  // The run-time picture drawn for a sprite name (aliases followed); nullptr when none. A picture registered to be
  // made is made here (on the caller's thread) the first time it is asked for.
  static std::shared_ptr<const Texture2D> PictureOf(std::string_view name);

  // A run-time picture of a known size made only when first needed: a scene that paints its own pictures (a
  // wheel's value plates) registers them as it is built, and the renderer has them made on its workers while the
  // scene's first frames are held, rather than the build frame painting them all. `make` must read nothing shared:
  // it may run on another thread. A later picture or maker of the name replaces it.
  struct PictureMaker {
    uint64_t id = 0;
    std::function<Texture2D()> make;
  };
  static void RegisterPictureMaker(std::string name, int width, int height, std::function<Texture2D()> make);
  // The picture if it is made already (never makes it): for a walk that only compares.
  static std::shared_ptr<const Texture2D> MadePictureOf(std::string_view name);
  // Moves on whenever the pictures a name may stand for change (a run-time picture, a maker or an alias added,
  // replaced or made, a reset), never back: a walk that compares every frame keeps what it found for a name
  // while the number stands, rather than looking the name up again.
  static uint64_t PicturesVersion();
  // A picture of the name is registered, made or still to be made.
  static bool HasPicture(std::string_view name);
  // The maker of a picture still to be made (the drawn name), or nullptr; valid until the catalogue changes.
  static const PictureMaker* MakerOf(std::string_view name);
  // Stores a picture that maker `maker` of the (drawn) name made elsewhere; false, and nothing stored, when the
  // name has been given another picture or maker since (or the catalogue was reset).
  static bool TakeMadePicture(std::string_view name, uint64_t maker, std::shared_ptr<const Texture2D> picture);
};

}  // namespace Engine
