// What the program and its companion agree on, written once for both: the companion starts the
// program with the marker as its first parameter, and the program asks for its hand-off file to
// be carried out by ending with kHandOffExit. With the developer value as the user's first
// parameter the program works on the built-in game directory, and its own files, the hand-off
// file among them, are in the built-in work directory.
#pragma once

#include <string_view>

namespace dos::companion {

inline constexpr std::string_view kLaunchMarker = "\xFF";
inline constexpr std::string_view kDeveloperValue = "DVQ";
inline constexpr std::string_view kDeveloperGameDir = "C:\\VORSK\\KYR\\";
inline constexpr std::string_view kDeveloperWorkDir = "C:\\VORSK\\KYR\\SOURCE\\";
inline constexpr std::string_view kHandOffName = "VAZIZIR0.BAT";
inline constexpr int kHandOffExit = 200;

}  // namespace dos::companion
