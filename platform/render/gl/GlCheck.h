#pragma once
// Fails loudly on an OpenGL error in debug builds: a GL error is a fault of this program.
namespace swish {

#ifdef NDEBUG
inline void CheckGl(const char* /*where*/) {}
#else
// Throws std::logic_error naming `where` and the error when GL has recorded one.
void CheckGl(const char* where);
#endif

}  // namespace swish
