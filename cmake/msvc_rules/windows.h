// windows.h as the Windows SDK gives it to C++, found before MinGW-w64's own in the tree of
// VAZIZIR_MSVC_RULES: min and max as function-like macros from here on, unless the source
// defined NOMINMAX. libstdc++'s own headers do not survive them, so a standard header after
// this fails as surely as a std::min does.
#include_next <windows.h>

#ifndef NOMINMAX
#ifndef max
#define max(a, b) (((a) > (b)) ? (a) : (b))
#endif
#ifndef min
#define min(a, b) (((a) < (b)) ? (a) : (b))
#endif
#endif
