# A released program that starts faster: the C++ runtime linked into the executables rather than
# loaded beside them, which spares the dynamic loader the search, the mapping and the relocation
# of libstdc++ (or libc++) and libgcc_s at every start, the companion's and the program's. Only in
# the optimised configurations and where the toolchain takes the flags: a Debug or sanitizer tree
# keeps the shared runtime its tools expect, and MinGW-w64 links everything statically already.
include(CheckLinkerFlag)
set(VAZIZIR_STATIC_RUNTIME_FLAGS "")
if(NOT WIN32 AND NOT VAZIZIR_SANITIZE AND CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
  foreach(flag -static-libstdc++ -static-libgcc)
    string(MAKE_C_IDENTIFIER "VAZIZIR_LINKS${flag}" found)
    check_linker_flag(CXX ${flag} ${found})
    if(${found})
      list(APPEND VAZIZIR_STATIC_RUNTIME_FLAGS ${flag})
    endif()
  endforeach()
endif()

# The executables a user starts, and the benchmark's floor built as they are.
function(vazizir_static_runtime target)
  target_link_options(${target} PRIVATE "$<$<NOT:$<CONFIG:Debug>>:${VAZIZIR_STATIC_RUNTIME_FLAGS}>")
endfunction()
