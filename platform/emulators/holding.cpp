#include "platform/emulators/holding.h"

#include <algorithm>
#include <string_view>

#include "platform/emulators/autoexec.h"
#include "platform/files/dos_names.h"
#include "platform/files/host_fs.h"

namespace emulators {

namespace {

// What of an emulator's command line says where its drives are.
struct StartWords {
  std::vector<std::string> configurations;  // -conf FILE, each
  std::vector<std::string> commands;        // -c COMMAND, each
  std::string target;                       // the first plain argument: a directory or a program
  bool noAutoexec = false;                  // the configurations' [autoexec] sections are not run
};

// Options whose value is the next word, which must not be taken for the directory to mount; any
// other option stands alone.
constexpr std::string_view kValueOptions[] = {"-lang", "-machine", "-editconf", "-opencaptures", "-scaler",
                                              "-forcescaler", "-set", "-socket"};

[[nodiscard]] std::string Option(std::string_view word) {
  std::string option = dos::LowerAscii(word);
  // DOSBox Staging and DOSBox-X take --conf for -conf.
  if (option.starts_with("--")) option.erase(0, 1);
  return option;
}

[[nodiscard]] StartWords ReadStartWords(const std::vector<std::string>& arguments) {
  StartWords words;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string option = Option(arguments[i]);
    const bool valued = i + 1 < arguments.size();
    if (option == "-conf" && valued) {
      words.configurations.push_back(arguments[++i]);
    } else if (option == "-c" && valued) {
      words.commands.push_back(arguments[++i]);
    } else if (option == "-noautoexec") {
      words.noAutoexec = true;
    } else if (option.starts_with('-')) {
      if (valued && std::ranges::find(kValueOptions, option) != std::end(kValueOptions)) ++i;
    } else if (words.target.empty()) {
      words.target = arguments[i];
    }
  }
  return words;
}

// The configurations the emulator reads when no -conf names one: a program called dosbox may be
// DOSBox Staging as well as DOSBox.
[[nodiscard]] std::vector<Place> DefaultPlaces(Emulator emulator, const HostFolders& folders) {
  std::vector<Place> places = Places(folders);
  std::erase_if(places, [emulator](const Place& place) {
    return place.emulator != emulator && !(emulator == Emulator::kDosbox && place.emulator == Emulator::kDosboxStaging);
  });
  return places;
}

void AddFile(const std::string& path, std::string& text) {
  std::string read;
  if (dos::ReadWholeHostFile(path, dos::HostOpen::kRead, read) == dos::kOk) text += read + "\n";
}

// The configurations' text, as the emulator read them.
[[nodiscard]] std::string ConfigurationsText(const RunningEmulator& running, const StartWords& words, const PathRules& rules,
                                             const HostFolders& folders) {
  std::string text;
  for (const std::string& given : words.configurations) {
    if (const std::optional<std::string> path = HostPath(given, rules)) AddFile(*path, text);
  }
  if (!words.configurations.empty()) return text;
  dos::HostEntry entry;
  if (const std::string local = dos::JoinHostPath(running.directory, "dosbox.conf");
      !running.directory.empty() && dos::StatHost(local, entry) == dos::kOk) {
    AddFile(local, text);
    return text;
  }
  const Found found = ReadConfigurations(DefaultPlaces(running.emulator, folders), std::nullopt, folders);
  for (const Configuration& configuration : found.configurations) AddFile(configuration.path, text);
  return text;
}

// Every line the emulator ran that can place a drive, as one configuration's text. Its relative
// paths are relative to the emulator's current directory, which a configuration's folder need
// not be.
[[nodiscard]] std::string StartText(const RunningEmulator& running, const PathRules& rules, const HostFolders& folders) {
  const StartWords words = running.arguments ? ReadStartWords(*running.arguments) : StartWords{};
  std::string text = words.noAutoexec ? std::string() : ConfigurationsText(running, words, rules, folders);
  text += "\n[autoexec]\n";
  for (const std::string& command : words.commands) text += command + "\n";
  const std::optional<std::string> target = words.target.empty() ? std::nullopt : HostPath(words.target, rules);
  dos::HostEntry entry;
  if (target && dos::StatHost(*target, entry) == dos::kOk) {
    text += "mount c \"" + (entry.directory ? *target : dos::HostDirOf(*target)) + "\"\nc:\n";
  }
  return text;
}

}  // namespace

std::optional<Holder> EmulatorHolding(const std::vector<RunningEmulator>& running, const std::string& hostDir,
                                      const HostFolders& folders) {
  for (const RunningEmulator& each : running) {
    const PathRules rules{dos::HostSeparator() == '\\', folders.home, each.directory};
    const Autoexec autoexec = ReadAutoexec(StartText(each, rules, folders), rules);
    if (const std::optional<DosPlace> place = WhereMounted(autoexec, hostDir)) return Holder{each.emulator, *place};
  }
  return std::nullopt;
}

}  // namespace emulators
