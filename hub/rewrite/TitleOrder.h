#pragma once
// TitleOrder: the order of game titles in the hub's groups, as a reader of English lists expects them: letters
// compare without regard to case and digits before letters, and only titles equal but for case put the
// lower-case form first. Ties keep their order (the groups sort stably).
#include <string_view>

namespace Common::Mother::Rewrite {

// True when a sorts before b.
bool TitleLess(std::string_view a, std::string_view b);

}  // namespace Common::Mother::Rewrite
