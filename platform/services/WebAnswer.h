#pragma once
// Texts answered by the page's JavaScript: a function of ours in a Web*.js library writes a
// text of at most `size` bytes (its terminating zero included) into `out` and answers how many
// bytes the whole text needs, its zero left out. TextFromPage calls it with room enough.
#include <string>

namespace swish {

// `call(out, size)` may be called twice: again with more room when the first was too small.
template <typename Call>
std::string TextFromPage(Call call) {
  std::string text(64, '\0');
  int needed = call(text.data(), static_cast<int>(text.size()));
  if (needed >= static_cast<int>(text.size())) {
    text.assign(static_cast<std::size_t>(needed) + 1, '\0');
    needed = call(text.data(), static_cast<int>(text.size()));
  }
  text.resize(static_cast<std::size_t>(needed));
  return text;
}

}  // namespace swish
