/*
 * Words the error a Ref throws when its target is gone, turning the pointer's runtime type into a
 * readable class name.
 */
#include "platform/scene/Ref.h"

#include <cxxabi.h>

#include <cstdlib>
#include <string>

namespace swish {
namespace {

// "swish::PlayerController*" reads as "PlayerController".
std::string PointeeName(const std::type_info& pointer) {
  int status = 0;
  char* demangled = abi::__cxa_demangle(pointer.name(), nullptr, nullptr, &status);
  std::string name = status == 0 && demangled ? demangled : pointer.name();
  // The demangler mallocs its result, so it is freed here, after the copy into `name`; on failure
  // it is null, which free ignores.
  std::free(demangled);
  if (name.ends_with('*')) name.pop_back();
  if (name.starts_with("swish::")) name.erase(0, 7);
  return name;
}

}  // namespace

MissingReference::MissingReference(const std::type_info& pointer)
    : std::logic_error("missing reference to a " + PointeeName(pointer) +
                       ": it was never set, or what it pointed to was destroyed") {}

}  // namespace swish
