#!/usr/bin/env bash
# Looks for the tools a task needs, by trying them rather than asking a package manager, installs
# what is missing from Debian's packages where apt is there (as root, or with sudo that needs no
# password), and otherwise says in one line what to install on this system.
#   tools/install-deps.sh [--no-install] build   a C++ compiler, cmake 3.21 or newer (the presets'),
#                                               make or ninja
#   tools/install-deps.sh [--no-install] test    the same, GoogleTest, tmux, and ncurses for the
#                                               benchmark's comparison
#   tools/install-deps.sh [--no-install] fuzz    cmake, make or ninja, and clang with libFuzzer
#   tools/install-deps.sh [--no-install] windows cmake, make or ninja, MinGW-w64's -posix C++
#                                               compiler, GoogleTest's sources, and Wine
#   tools/install-deps.sh [--no-install] libcxx  cmake, make or ninja, clang 16 with LLVM's libc++ 16,
#                                                and GoogleTest's sources to build with them
#   tools/install-deps.sh [--no-install] package a C++ compiler, cmake, make or ninja, MinGW-w64's
#                                               -posix C++ compiler, dpkg-shlibdeps and gzip
#   tools/install-deps.sh [--no-install] package-checks  a C++ compiler, cmake, make or ninja,
#                                               lintian, unzip, tmux and Wine
#   tools/install-deps.sh [--no-install] shells  zsh, whose completion the tests try (bash is there)
#   tools/install-deps.sh [--no-install] emulator  DOSBox, which the tests start headless to play
#                                               a stand-in game in a player's configuration
# Exits 0 when all is there, 1 after the line that says what is missing. Nothing is downloaded
# but Debian's packages: GoogleTest is the installed one that CMake finds, or for libc++ the
# sources that Debian installs beside it.
set -euo pipefail

install=yes
if [ "${1:-}" = --no-install ]; then
  install=no
  shift
fi
task=${1:-}
case "$task" in
  build) needs="cxx cmake make" ;;
  test) needs="cxx cmake make gtest tmux ncurses" ;;
  fuzz) needs="cmake make clang libfuzzer" ;;
  windows) needs="cmake make mingw gtestsrc wine" ;;
  libcxx) needs="cmake make clang16 libcxx gtest_sources" ;;
  package) needs="cxx cmake make mingw shlibdeps gzip" ;;
  package-checks) needs="cxx cmake make lintian unzip tmux wine" ;;
  shells) needs="zsh" ;;
  emulator) needs="dosbox" ;;
  *)
    echo "usage: $0 [--no-install] build|test|fuzz|windows|libcxx|package|package-checks|shells" >&2
    exit 2
    ;;
esac

cmake_needed=3.21
# The second configuration of tools/test.sh: the newest LLVM that Debian 12 has, whose libc++ is
# the oldest that builds the program.
clang16=clang++-16
gtest_sources=/usr/src/googletest

cxx() {
  if [ -n "${CXX:-}" ]; then
    command -v "$CXX" >/dev/null 2>&1
  else
    command -v c++ >/dev/null 2>&1 || command -v g++ >/dev/null 2>&1 || command -v clang++ >/dev/null 2>&1
  fi
}

# Whether version $1 (x.y[.z]) is at least $2 (x.y).
at_least() {
  local major=${1%%.*} rest=${1#*.}
  local minor=${rest%%.*}
  [ "$major" -gt "${2%%.*}" ] || { [ "$major" -eq "${2%%.*}" ] && [ "$minor" -ge "${2#*.}" ]; }
}

cmake_version() { cmake --version 2>/dev/null | sed -n 's/^cmake version \([0-9][0-9]*\.[0-9][0-9]*\).*/\1/p'; }

scratch=$(mktemp -d "${TMPDIR:-/tmp}/vazizir-deps-XXXXXX")
trap 'rm -rf "$scratch"' EXIT

# GoogleTest as the build will look for it: through CMake's own find_package.
gtest_found() {
  mkdir -p "$scratch/gtest"
  cat >"$scratch/gtest/CMakeLists.txt" <<'EOF'
cmake_minimum_required(VERSION 3.20)
project(probe LANGUAGES CXX)
find_package(GTest REQUIRED)
EOF
  cmake -S "$scratch/gtest" -B "$scratch/gtest/build" >/dev/null 2>&1
}

# ncurses with wide characters, as the benchmark's build looks for it.
ncurses_found() {
  mkdir -p "$scratch/ncurses"
  cat >"$scratch/ncurses/CMakeLists.txt" <<'EOF'
cmake_minimum_required(VERSION 3.20)
project(probe LANGUAGES CXX)
set(CURSES_NEED_WIDE TRUE)
find_package(Curses REQUIRED)
EOF
  cmake -S "$scratch/ncurses" -B "$scratch/ncurses/build" >/dev/null 2>&1
}

# libFuzzer as tools/fuzz.sh uses it: a fuzz target that clang++ compiles and links.
libfuzzer_found() {
  printf 'extern "C" int LLVMFuzzerTestOneInput(const unsigned char*, unsigned long) { return 0; }\n' \
    >"$scratch/fuzz.cpp"
  clang++ -fsanitize=fuzzer,address,undefined "$scratch/fuzz.cpp" -o "$scratch/fuzz" >/dev/null 2>&1
}

# libc++ 16 as tools/test.sh uses it: parts of C++20 that older ones lack, compiled and linked.
libcxx_found() {
  cat >"$scratch/libcxx.cpp" <<'EOF'
#include <algorithm>
#include <memory>
int main() {
  auto bytes = std::make_unique_for_overwrite<char[]>(2);
  bytes[0] = 'b';
  bytes[1] = 'a';
  std::ranges::sort(bytes.get(), bytes.get() + 2);
  return bytes[0] == 'a' ? 0 : 1;
}
EOF
  "$clang16" -std=c++20 -stdlib=libc++ "$scratch/libcxx.cpp" -o "$scratch/libcxx" >/dev/null 2>&1 && "$scratch/libcxx"
}

there() {
  case "$1" in
    cxx) cxx ;;
    cmake) command -v cmake >/dev/null 2>&1 ;;
    make) command -v ninja >/dev/null 2>&1 || command -v make >/dev/null 2>&1 ;;
    tmux) command -v tmux >/dev/null 2>&1 ;;
    clang) command -v clang >/dev/null 2>&1 && command -v clang++ >/dev/null 2>&1 ;;
    mingw) command -v x86_64-w64-mingw32-g++-posix >/dev/null 2>&1 ;;
    wine) command -v wine >/dev/null 2>&1 ;;
    shlibdeps) command -v dpkg-shlibdeps >/dev/null 2>&1 ;;
    gzip) command -v gzip >/dev/null 2>&1 ;;
    lintian) command -v lintian >/dev/null 2>&1 ;;
    unzip) command -v unzip >/dev/null 2>&1 ;;
    zsh) command -v zsh >/dev/null 2>&1 ;;
    dosbox) command -v dosbox >/dev/null 2>&1 ;;
    # The cross build compiles GoogleTest itself, from the sources libgtest-dev ships.
    gtestsrc) [ -f /usr/src/googletest/CMakeLists.txt ] ;;
    # These need the tools before them: without those they count as missing.
    gtest) cxx && command -v cmake >/dev/null 2>&1 && gtest_found ;;
    ncurses) cxx && command -v cmake >/dev/null 2>&1 && ncurses_found ;;
    libfuzzer) command -v clang++ >/dev/null 2>&1 && libfuzzer_found ;;
    clang16) command -v "$clang16" >/dev/null 2>&1 ;;
    libcxx) command -v "$clang16" >/dev/null 2>&1 && libcxx_found ;;
    gtest_sources) [ -f "$gtest_sources/CMakeLists.txt" ] ;;
  esac
}

what() {
  case "$1" in
    cxx) echo "a C++ compiler" ;;
    cmake) echo "cmake" ;;
    make) echo "make" ;;
    tmux) echo "tmux" ;;
    gtest) echo "GoogleTest" ;;
    ncurses) echo "ncurses" ;;
    clang) echo "clang" ;;
    libfuzzer) echo "libFuzzer" ;;
    mingw) echo "MinGW-w64's -posix C++ compiler" ;;
    wine) echo "Wine" ;;
    shlibdeps) echo "dpkg-shlibdeps" ;;
    gzip) echo "gzip" ;;
    lintian) echo "lintian" ;;
    unzip) echo "unzip" ;;
    zsh) echo "zsh" ;;
    dosbox) echo "DOSBox" ;;
    gtestsrc) echo "GoogleTest's sources" ;;
    clang16) echo "clang 16" ;;
    libcxx) echo "LLVM's libc++ 16" ;;
    gtest_sources) echo "GoogleTest's sources in $gtest_sources" ;;
  esac
}

# This system's package manager, by the command it has.
system=other
for manager in apt-get dnf pacman brew; do
  if command -v "$manager" >/dev/null 2>&1; then
    system=$manager
    break
  fi
done

# The package of a tool on this system; "" where it comes with another one.
package() {
  case "$system:$1" in
    apt-get:cxx) echo g++ ;;
    apt-get:gtest | apt-get:gtestsrc) echo libgtest-dev ;;
    apt-get:ncurses) echo libncurses-dev ;;
    dnf:ncurses) echo ncurses-devel ;;
    apt-get:mingw) echo g++-mingw-w64-x86-64-posix ;;
    apt-get:shlibdeps) echo dpkg-dev ;;
    # Where libFuzzer is a package of its own; older releases have it with clang.
    apt-get:libfuzzer) if apt-cache show libclang-rt-dev >/dev/null 2>&1; then echo libclang-rt-dev; fi ;;
    apt-get:clang16) echo clang-16 ;;
    apt-get:libcxx) echo libc++-16-dev libc++abi-16-dev ;;
    apt-get:gtest_sources) echo googletest ;;
    dnf:cxx) echo gcc-c++ ;;
    dnf:gtest) echo gtest-devel ;;
    dnf:libfuzzer | pacman:libfuzzer) echo compiler-rt ;;
    pacman:cxx) echo gcc ;;
    brew:cxx) echo "(xcode-select --install)" ;;
    brew:gtest) echo googletest ;;
    brew:clang | brew:libfuzzer) echo "llvm (with its bin first on PATH)" ;;
    brew:make) ;;
    other:*) what "$1" ;;
    *) echo "$1" ;;
  esac
}

missing() {
  local need
  for need in $needs; do there "$need" || echo "$need"; done
}

advise() {
  local need packages="" names=""
  for need in "$@"; do
    names="${names:+$names, }$(what "$need")"
    local name
    name=$(package "$need")
    case " $packages " in *" $name "*) ;; *) packages="${packages:+$packages }$name" ;; esac
  done
  case "$system" in
    apt-get) echo "Missing: $names. Please run: sudo apt-get install ${packages:-clang}" >&2 ;;
    dnf) echo "Missing: $names. Please run: sudo dnf install $packages" >&2 ;;
    pacman) echo "Missing: $names. Please run: sudo pacman -S $packages" >&2 ;;
    brew) echo "Missing: $names. Please install: $packages" >&2 ;;
    *) echo "Missing: $names. Please install them with your system's package manager." >&2 ;;
  esac
}

check_cmake_version() {
  local version
  version=$(cmake_version)
  if [ -n "$version" ] && ! at_least "$version" "$cmake_needed"; then
    echo "cmake $version is too old: the build needs cmake $cmake_needed or newer." >&2
    exit 1
  fi
}

sudo=()
can_install() {
  [ "$install" = yes ] && [ "$system" = apt-get ] || return 1
  if [ "$(id -u)" -eq 0 ]; then
    sudo=()
  elif command -v sudo >/dev/null 2>&1 && sudo -n true 2>/dev/null; then
    sudo=(sudo)
  else
    return 1
  fi
}

# Two rounds: a probe of GoogleTest, ncurses, libFuzzer or libc++ needs the compiler and cmake that the
# first may bring.
for round in 1 2; do
  lacking=$(missing)
  [ -n "$lacking" ] || break
  if [ "$round" = 2 ] || ! can_install; then
    # shellcheck disable=SC2086 # one argument a word of the list
    advise $lacking
    exit 1
  fi
  # The package lists first: on a fresh machine there are none to look a package up in.
  ${sudo[@]+"${sudo[@]}"} apt-get update -qq
  packages=()
  for need in $lacking; do
    # shellcheck disable=SC2207 # a tool may come in more than one package, one a word
    packages+=($(package "$need"))
  done
  echo "Installing ${packages[*]} ..." >&2
  ${sudo[@]+"${sudo[@]}"} env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq ${packages[@]+"${packages[@]}"} >/dev/null
done
check_cmake_version
