#include "engine/render/OffscreenRenderer.h"

#include "engine/render/sdl/TextureCache.h"
#include "engine/render/sdl/UIRenderer.h"
#include "engine/ui/FontMetrics.h"
#include "engine/ui/UISystem.h"

namespace Engine {

OffscreenRenderer::OffscreenRenderer(int width, int height, std::vector<std::string> pictureFolders)
    : target_(width, height) {
  if (!target_.ready()) return;
  // Text is laid out with the metrics of the fonts it is drawn in, or the picture would not be the app's.
  FontMetrics::Install(std::make_shared<TtfFontMetrics>(fonts_));
  textures_ = std::make_unique<TextureCache>(target_.renderer(), fonts_, std::move(pictureFolders));
  ui_ = std::make_unique<UIRenderer>(target_.renderer(), *textures_);
}

OffscreenRenderer::~OffscreenRenderer() {
  if (drawing_) UISystem::RemoveDrawer(drawer_);
  if (!ready()) return;
  ui_.reset();
  textures_.reset();
  FontMetrics::Install(nullptr);
}

void OffscreenRenderer::DrawEachFrame() {
  if (drawing_ || !ready()) return;
  drawer_ = UISystem::AddDrawer([this] { ui_->Draw(); });
  drawing_ = true;
}

}  // namespace Engine
