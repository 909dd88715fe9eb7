// Before every source of the tree that VAZIZIR_MSVC_RULES builds with MinGW-w64: what MSVC
// refuses under /W4 /WX that MinGW-w64 takes, made an error here too (see windows.h beside this).
#pragma once

// The C runtime's functions that MSVC deprecates (getenv, strerror, fopen ...) and its POSIX
// names (fileno, dup, close ...), marked deprecated as MSVC marks them, which -Werror refuses.
#undef _CRT_SECURE_NO_WARNINGS
#undef _CRT_NONSTDC_NO_DEPRECATE
#define __MINGW_MSVC_COMPAT_WARNINGS 1

// libstdc++ defines NOMINMAX at its first header, so that MinGW-w64's windows.h never gives C++
// the min and max macros. Taken back here, once that header is in, a source's own NOMINMAX
// alone keeps them out, as with the Windows SDK.
#include <bits/c++config.h>
#undef NOMINMAX
