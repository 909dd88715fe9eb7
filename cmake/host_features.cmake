# The better calls of one system or another that the platform layer and the tests take where the
# host has them, each found by a test here and with a portable path beside it. A
# VAZIZIR_POSIX_ONLY tree finds none of them, so that it builds and tests the portable paths.
include(CheckIncludeFileCXX)
include(CheckStructHasMember)
if(VAZIZIR_POSIX_ONLY)
  set(VAZIZIR_HAVE_ST_MTIM 0)
  set(VAZIZIR_HAVE_INOTIFY 0)
  set(VAZIZIR_HAVE_PROC_PIDS 0)
else()
  # A file's times to the nanosecond under their POSIX names: Linux and the BSDs, not macOS.
  check_struct_has_member("struct stat" st_mtim sys/stat.h VAZIZIR_HAVE_ST_MTIM LANGUAGE CXX)
  # Linux's watch of a directory, which names each file that comes and goes.
  check_include_file_cxx(sys/inotify.h VAZIZIR_HAVE_INOTIFY)
  # Other processes' words and current directories, which Linux shows any program in /proc.
  if(CMAKE_SYSTEM_NAME STREQUAL "Linux")
    set(VAZIZIR_HAVE_PROC_PIDS 1)
  else()
    set(VAZIZIR_HAVE_PROC_PIDS 0)
  endif()
endif()
