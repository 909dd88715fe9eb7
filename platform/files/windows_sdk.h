// windows.h as every Windows source of the project takes it: without the min and max macros that
// the Windows SDK defines for C++ unless NOMINMAX is, which would turn every std::min, std::max
// and numeric_limits<T>::max() after it into an expression that does not compile with MSVC.
// MinGW-w64 leaves them out of C++ anyway, so only the tree of VAZIZIR_MSVC_RULES shows one missed.
#pragma once

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
