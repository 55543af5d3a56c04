#pragma once
// A data asset read from a file of the assets folder by address: byte maps, XML and JSON tables.
#include <string>

#include "engine/io/Bytes.h"

namespace Engine {

struct TextAsset {
  std::string address;
  Bytes bytes;
  std::string text() const { return TextOf(bytes); }
};

}  // namespace Engine
