#pragma once
// The textures the renderer draws: sprites (a run-time picture of the sprite catalogue, else a picture file
// <name>.png from the sprite folders when there is one, else the procedural picture painted at the drawn size)
// and rendered text runs. Entries unused for a while are dropped once the cache is full, so tweens that scale
// cards never fill memory.
#include <cstdint>
#include <list>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/render/sdl/FontLibrary.h"
#include "engine/ui/Sprite.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace Engine {

class Texture2D;

class TextureCache {
 public:
  struct Texture {
    SDL_Texture* texture = nullptr;
    int width = 0, height = 0;
    bool fromFile = false;
  };

  TextureCache(SDL_Renderer* renderer, FontLibrary& fonts, std::vector<std::string> spriteFolders);
  ~TextureCache();
  TextureCache(const TextureCache&) = delete;
  TextureCache& operator=(const TextureCache&) = delete;

  // The sprite's texture for drawing at about wanted pixels (procedural pictures are painted near that size);
  // nullptr for a name that is neither a file nor procedural (logged once).
  const Texture* Sprite(std::string_view name, int wantedWidth, int wantedHeight);
  // White text (colour-modulated when drawn); nullptr for empty text or no font.
  const Texture* Text(const std::string& text, const FontFace& font, int pixelSize);
  // Frame bookkeeping: drops what has not been used for a while when over budget.
  void EndFrame();

 private:
  struct Entry {
    Texture texture;
    uint64_t lastUsed = 0;
  };
  Texture Upload(const Texture2D& picture) const;
  const Texture* RuntimeSprite(const std::string& name);
  const Texture* FileSprite(const std::string& name);
  void Trim(std::unordered_map<std::string, Entry>& map, size_t budget);

  SDL_Renderer* renderer_;
  FontLibrary& fonts_;
  TtfGlyphPainter glyphs_;
  std::vector<std::string> folders_;
  uint64_t frame_ = 0;
  std::unordered_map<std::string, Entry> sprites_;        // "name@WxH" and "file:name"
  std::unordered_map<std::string, std::vector<std::pair<int, int>>> sizes_;   // painted sizes per name
  std::unordered_set<std::string> missingFiles_;
  std::unordered_set<std::string> warned_;
  std::unordered_map<std::string, Entry> texts_;
};

}  // namespace Engine
