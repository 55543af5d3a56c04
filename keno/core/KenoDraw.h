#pragma once
// KenoDraw: one draw, the numbers in drawing order (index 0 is the first ball).
#include <vector>

namespace Keno {

struct KenoDraw {
  std::vector<int> chosen;
};

}  // namespace Keno
