// Links and addresses from outside (deep links, addresses in replies, names that become paths): the checks
// answer without crashing, what the URL opener hands the browser is one https address, and a path made from a
// name never leaves its folder.
#include <string>

#include "engine/io/Paths.h"
#include "engine/io/UrlEncoding.h"
#include "engine/platform/DeepLinks.h"
#include "engine/platform/UrlOpener.h"
#include "tests/fuzz/FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const Fuzz::QuietLog log;
  const std::string_view text = Fuzz::Text(data, size);
  (void)Engine::DeepLinks::RefusalOf(text);
  if (const auto opened = Engine::UrlOpener::DesktopAddressFor(text)) {
    Fuzz::Check(opened->starts_with("https://"), "the desktop opens https pages only");
    for (const char c : *opened)
      Fuzz::Check(static_cast<unsigned char>(c) > 0x20 && c != 0x7f, "no space or control byte reaches the opener");
  }
  if (const auto decoded = Engine::UrlEncoding::Decode(text)) {
    const auto again = Engine::UrlEncoding::Decode(Engine::UrlEncoding::Encode(*decoded));
    Fuzz::Check(again && *again == *decoded, "form encoding round trip");
  }
  const std::filesystem::path base = "/data/quendral/WebImageCache";
  if (const auto inside = Engine::Paths::Inside(base, text)) {
    const std::string made = inside->lexically_normal().string();
    Fuzz::Check(made.starts_with(base.string() + "/"), "a path from a name stays inside its folder");
  }
  return 0;
}
