// The companion on Windows, run for real under its own name beside a stand-in program, with
// stand-ins for the game and the editor: the hand-off's names reach the editor as they are,
// through no cmd, while the user's game command goes to cmd.
#include "platform/files/windows_sdk.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/files/user_text.h"
#include "platform/files/utf8.h"
#include "platform/files/wide_path.h"
#include "support/process.h"
#include "support/process_win32.h"
#include "support/scratch_dir.h"

namespace {

namespace fs = std::filesystem;

using Call = std::vector<std::string>;  // a stand-in's name, its arguments and file states

// Дмитрий KYR and ДИМА.M, which code page 437 has no characters for, in UTF-8.
constexpr char kCyrillicFolder[] = "\xD0\x94\xD0\xBC\xD0\xB8\xD1\x82\xD1\x80\xD0\xB8\xD0\xB9 KYR";
constexpr char kCyrillicMission[] = "\xD0\x94\xD0\x98\xD0\x9C\xD0\x90.M";

// A message with its lines joined again, wherever they were broken to fit the screen (ended with
// CR LF, as the C runtime of Windows writes a line end).
std::string Unbroken(std::string message) {
  message.erase(std::remove(message.begin(), message.end(), '\r'), message.end());
  std::replace(message.begin(), message.end(), '\n', ' ');
  return message;
}

class CompanionWin32Test : public ::testing::Test {
 protected:
  CompanionWin32Test() {
    for (const char* folder : {"bin/handoff", "tools/my tools"}) dir.MakeDir(folder);
    fs::copy_file(VAZIZIR_COMPANION_PATH, dir.Path("bin/vazizir.exe"));
    fs::copy_file(VAZIZIR_STAND_IN_PATH, dir.Path("bin/vazizir-main.exe"));
    fs::copy_file(VAZIZIR_STAND_IN_PATH, dir.Path("tools/record.exe"));
    fs::copy_file(VAZIZIR_STAND_IN_PATH, dir.Path("tools/my tools/edit.exe"));
    fs::copy_file(VAZIZIR_STAND_IN_PATH, dir.Path("tools/second.exe"));
  }

  // The stand-in program writes these files, one a run, as VAZIZIR0.BAT and exits with 200.
  void HandOffs(const std::vector<std::string>& files) const {
    for (std::size_t i = 0; i < files.size(); ++i) dir.Write("bin/handoff/" + std::to_string(i + 1), files[i]);
  }

  support::ProcessResult Launch(const std::vector<std::string>& settings, const std::vector<std::string>& args = {}) {
    std::vector<std::string> argv = {dir.Path("bin/vazizir.exe")};
    argv.insert(argv.end(), args.begin(), args.end());
    return support::RunProcess(argv, Environment(settings), std::chrono::seconds(30));
  }

  // The companion started with a UTF-16 command line of the words args, UTF-8 each.
  support::ProcessResult LaunchUtf8(const std::vector<std::string>& settings, const std::vector<std::string>& args) {
    std::vector<std::string> argv = {dos::UserText(dir.Path("bin/vazizir.exe"))};
    argv.insert(argv.end(), args.begin(), args.end());
    return support::RunProcessUtf8(argv, Environment(settings), std::chrono::seconds(30));
  }

  std::vector<std::string> Environment(const std::vector<std::string>& settings) const {
    std::vector<std::string> env;
    // A setting of the test's replaces the one the tests run with.
    const auto setByTest = [&](const std::string& name) {
      return std::ranges::any_of(settings, [&](const std::string& setting) {
        return _stricmp(setting.substr(0, setting.find('=')).c_str(), name.c_str()) == 0;
      });
    };
    for (std::string& entry : support::CurrentEnvironment()) {
      const std::string name = entry.substr(0, entry.find('='));
      if (_stricmp(name.c_str(), "PATH") != 0 && _stricmp(name.c_str(), "VISUAL") != 0 &&
          _stricmp(name.c_str(), "EDITOR") != 0 && _stricmp(name.c_str(), "VAZIZIR_GAME") != 0 && !setByTest(name)) {
        env.push_back(entry);
      }
    }
    std::wstring system(MAX_PATH, L'\0');
    system.resize(GetSystemDirectoryW(system.data(), MAX_PATH));
    env.push_back("PATH=" + dir.Path("tools") + ";" + fs::path(system).string());
    env.push_back("VAZIZIR_STAND_IN_LOG=" + dir.Path("calls.log"));
    env.insert(env.end(), settings.begin(), settings.end());
    return env;
  }

  // A file of the scratch directory, its name UTF-8 (the folders on the way too).
  void WriteUtf8(const std::string& name, const std::string& bytes) const {
    std::ofstream(fs::path(dos::Utf8ToWide(dos::UserText(dir.path()) + "\\" + name)), std::ios::binary) << bytes;
  }

  std::vector<Call> Calls() const {
    std::vector<Call> calls(1);
    const std::string text = dir.Read("calls.log");
    for (std::size_t start = 0, end = text.find('\n'); end != std::string::npos;
         start = end + 1, end = text.find('\n', start)) {
      const std::string line = text.substr(start, end - start);
      if (line == "--end--") {
        calls.emplace_back();
      } else {
        calls.back().push_back(line);
      }
    }
    calls.pop_back();
    return calls;
  }

  std::string Tool(const std::string& name) const { return dir.Path("tools/" + name); }

  support::ScratchDir dir{support::ScratchDir::Enter::Yes, "companion"};
};

TEST_F(CompanionWin32Test, NamesWithTheCharactersCmdReadsReachTheEditorAsOneArgument) {
  const std::string name = "A%OS%&X^Y'(1).M";
  dir.Write(name, "mission");
  // No file can have a quote in its name on Windows: the line names nothing, and runs nothing.
  HandOffs({"@ECHO OFF\r\nCALL EDIT " + name + "\r\nCALL EDIT Q\"&record.exe PWNED\"\r\n"});
  const support::ProcessResult run = Launch({"VISUAL=record.exe"}, {"-I"});
  EXPECT_EQ(run.status, 0) << run.err;
  const std::vector<Call> expected = {
      {"vazizir-main", "\xFF", "-I"},
      {"record", name, "writable"},
      {"vazizir-main", "\xFF", "-I"},
  };
  EXPECT_EQ(Calls(), expected);
  EXPECT_NE(run.err.find("there is no file"), std::string::npos) << run.err;
}

TEST_F(CompanionWin32Test, TheGameCommandIsTheUsersOwnCommandLineForCmd) {
  HandOffs({"CALL KYR.BAT\r\n"});
  const support::ProcessResult run = Launch({"VAZIZIR_GAME=record.exe game & record.exe \"second one\""});
  EXPECT_EQ(run.status, 0) << run.err;
  const std::vector<Call> expected = {
      {"vazizir-main", "\xFF"}, {"record", "game"}, {"record", "second one"}, {"vazizir-main", "\xFF"}};
  EXPECT_EQ(Calls(), expected);
}

// A game command that cmd does not know ends cmd with its "not recognized" (9009): the game
// could not be started, which the companion says, and it waits for Enter, so that the note is not
// lost under the program that starts again.
TEST_F(CompanionWin32Test, AGameCommandCmdDoesNotKnowCouldNotBeStarted) {
  HandOffs({"CALL KYR.BAT\r\n"});
  const support::ProcessResult run = Launch({"VAZIZIR_GAME=nosuchgame -conf kyr.conf"});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_NE(Unbroken(run.err).find("the game command in VAZIZIR_GAME could not be started: nosuchgame -conf kyr.conf"),
            std::string::npos)
      << run.err;
  EXPECT_NE(run.err.find("Press Enter to go on."), std::string::npos) << run.err;
}

TEST_F(CompanionWin32Test, AttribSetsTheReadOnlyAttributeThatTheEditorFinds) {
  dir.Write("X.M", "mission");
  HandOffs({"ATTRIB +R x.m\r\nCALL EDIT X.M\r\n", "ATTRIB -R X.M\r\nCALL EDIT X.M\r\n"});
  const support::ProcessResult run = Launch({"EDITOR=record.exe"});
  EXPECT_EQ(run.status, 0) << run.err;
  const std::vector<Call> expected = {{"vazizir-main", "\xFF"}, {"record", "X.M", "read-only"},
                                      {"vazizir-main", "\xFF"}, {"record", "X.M", "writable"},
                                      {"vazizir-main", "\xFF"}};
  EXPECT_EQ(Calls(), expected);
}

TEST_F(CompanionWin32Test, TheEditorSettingIsSplitAsAWindowsCommandLine) {
  dir.Write("X.M", "mission");
  HandOffs({"CALL EDIT X.M\r\n"});
  const support::ProcessResult run = Launch({"VISUAL=\"" + Tool("my tools/edit.exe") + "\" -w \"a \\\"b\\\"\""});
  EXPECT_EQ(run.status, 0) << run.err;
  const std::vector<Call> expected = {
      {"vazizir-main", "\xFF"}, {"edit", "-w", "a \"b\"", "X.M", "writable"}, {"vazizir-main", "\xFF"}};
  EXPECT_EQ(Calls(), expected);
}

// As cmd finds it: a program named with its folder needs no ".exe".
TEST_F(CompanionWin32Test, AnEditorNamedWithItsFolderNeedsNoExtension) {
  dir.Write("X.M", "mission");
  HandOffs({"CALL EDIT X.M\r\n"});
  const support::ProcessResult run = Launch({"EDITOR=\"" + Tool("my tools/edit") + "\""});
  EXPECT_EQ(run.status, 0) << run.err;
  const std::vector<Call> expected = {{"vazizir-main", "\xFF"}, {"edit", "X.M", "writable"}, {"vazizir-main", "\xFF"}};
  EXPECT_EQ(Calls(), expected);
}

TEST_F(CompanionWin32Test, NoBatchFileIsStartedWithAName) {
  dir.Write("X.M", "mission");
  dir.Write("tools/edit.cmd", "@record.exe batch %*\r\n");
  HandOffs({"CALL EDIT X.M\r\n"});
  const support::ProcessResult run = Launch({"VISUAL=" + Tool("edit.cmd")});
  EXPECT_EQ(Calls(), (std::vector<Call>{{"vazizir-main", "\xFF"}, {"vazizir-main", "\xFF"}}));
  // The message, in whichever lines the length of the scratch directory's name breaks it.
  std::string message = run.err;
  std::erase(message, '\r');
  std::replace(message.begin(), message.end(), '\n', ' ');
  EXPECT_NE(message.find("a batch file"), std::string::npos) << run.err;
}

// Without a game command and a dosbox, the advice is a line for cmd, on a line of its own.
TEST_F(CompanionWin32Test, WithoutAGameCommandTheAdviceIsOneForCmd) {
  HandOffs({"CALL KYR.BAT\r\n"});
  const support::ProcessResult run = Launch({});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(Calls(), (std::vector<Call>{{"vazizir-main", "\xFF"}, {"vazizir-main", "\xFF"}}));
  EXPECT_NE(run.err.find("\n  set VAZIZIR_GAME=dosbox KYR.BAT -exit\r\n"), std::string::npos) << run.err;
}

// The second companion is started by the first one's game, so that the first is certain to be
// at work meanwhile.
TEST_F(CompanionWin32Test, ASecondCompanionOnTheSameDirectoryIsRefusedWhileTheFirstWorks) {
  dir.MakeDir("VZBACKUP/20250102-030405");
  dir.Write("VZBACKUP/20250102-030405/ABC.M", "before");
  dir.Write("ABC.M", "after");
  HandOffs({"CALL KYR.BAT\r\n"});
  const std::string second = "second.exe \"" + dir.Path("bin/vazizir.exe") + "\"";
  const support::ProcessResult run =
      Launch({"VAZIZIR_GAME=" + second + " & " + second + " --restore 20250102-030405 & " + second + " --restore"});
  EXPECT_EQ(run.status, 0) << run.err;
  const std::vector<Call> calls = Calls();
  ASSERT_EQ(calls.size(), 5u);
  EXPECT_EQ(calls.front(), (Call{"vazizir-main", "\xFF"}));
  EXPECT_EQ(calls.back(), (Call{"vazizir-main", "\xFF"}));
  for (std::size_t i = 1; i < 3; ++i) {
    ASSERT_GE(calls[i].size(), 3u);
    EXPECT_EQ(calls[i][1], "75");
    // One message, in as many lines as the directory's name needs, each within the terminal.
    std::string message = calls[i][2];
    for (std::size_t line = 2; line < calls[i].size(); ++line) {
      EXPECT_LE(calls[i][line].size(), 80u) << calls[i][line];
      if (line > 2) message += " " + calls[i][line];
    }
    EXPECT_TRUE(message.starts_with("vazizir: another vazizir is working in ")) << message;
    EXPECT_TRUE(message.ends_with("; try again when it has ended")) << message;
  }
  // A list of the backups takes no lock.
  EXPECT_EQ(calls[3], (Call{"second", "0"}));
  EXPECT_EQ(dir.Read("ABC.M"), "after");
  // The system removed the lock file with the first companion's end.
  EXPECT_FALSE(dir.Exists("VAZIZIR.LK~"));
}

// Windows shows no emulator's command line: a dosbox.exe running (here the one that started the
// companion) holds the game's directory when its own configuration mounts it.
TEST_F(CompanionWin32Test, AfterAChangeARunningDosboxWhoseConfigurationMountsTheDirectoryIsToRescanIt) {
  dir.MakeDir("kyr");
  dir.Write("kyr/QX.EXE", "MZ");
  dir.MakeDir("appdata/DOSBox");
  // Off the PATH, where it would be the dosbox that plays the game.
  dir.MakeDir("emulator");
  fs::copy_file(VAZIZIR_STAND_IN_PATH, dir.Path("emulator/DOSBox.exe"));
  dir.Write("appdata/DOSBox/dosbox-0.74-3.conf", "[autoexec]\r\nmount c \"" + dir.path() + "\"\r\n");
  const auto run = [&](std::vector<std::string> settings) {
    settings.push_back("LOCALAPPDATA=" + dir.Path("appdata"));
    const std::vector<std::string> env = Environment(settings);
    fs::remove_all(dir.Path("kyr/VZBACKUP"));
    fs::remove(dir.Path("calls.log"));
    const support::ProcessResult emulator = support::RunProcess(
        {dir.Path("emulator/DOSBox.exe"), dir.Path("bin/vazizir.exe"), dir.Path("kyr")}, env, std::chrono::seconds(30));
    EXPECT_EQ(emulator.status, 0);
    const std::vector<Call> calls = Calls();
    EXPECT_FALSE(calls.empty());
    return calls.empty() ? Call{} : calls.back();
  };
  const Call changed = run({"VAZIZIR_STAND_IN_RUN=20270103-010203"});
  ASSERT_GE(changed.size(), 3u);
  EXPECT_EQ((Call{changed[0], changed[1]}), (Call{"DOSBox", "0"}));
  std::string message;
  for (std::size_t line = 2; line < changed.size(); ++line) message += (line > 2 ? " " : "") + changed[line];
  EXPECT_EQ(message, "vazizir: dosbox has this directory as C:\\KYR: type RESCAN at its prompt (or restart it) before you "
                     "start KYR there");
  EXPECT_EQ(run({}), (Call{"DOSBox", "0"}));
}

// cmd, run by hand on a file that names a mission such as A&PWN.M, would run PWN.M: the file is
// gone before the first of its lines is carried out.
TEST_F(CompanionWin32Test, TheHandOffFileIsErasedBeforeItsLinesAreCarriedOut) {
  HandOffs({"CALL KYR.BAT\r\n", "CALL KYR.BAT\r\n"});
  const support::ProcessResult run =
      Launch({"VAZIZIR_GAME=if exist VAZIZIR0.BAT (record.exe there) else (record.exe gone)"});
  EXPECT_EQ(run.status, 0) << run.err;
  const std::vector<Call> expected = {{"vazizir-main", "\xFF"}, {"record", "gone"}, {"vazizir-main", "\xFF"},
                                      {"record", "gone"}, {"vazizir-main", "\xFF"}};
  EXPECT_EQ(Calls(), expected);
  EXPECT_FALSE(dir.Exists("VAZIZIR0.BAT"));
}

TEST_F(CompanionWin32Test, AFolderWithoutTheGamesFilesIsNamedWithAWindowsExample) {
  const support::ProcessResult none = Launch({});
  EXPECT_EQ(none.status, 0);
  EXPECT_NE(none.err.find("vazizir: no game in "), std::string::npos) << none.err;
  EXPECT_NE(Unbroken(none.err).find("; start vazizir DIR with the game's directory, for instance vazizir C:\\DOS\\KYR"),
            std::string::npos)
      << none.err;
  dir.Write("plt001.p", "pilot");
  const support::ProcessResult game = Launch({});
  EXPECT_EQ(game.status, 0);
  EXPECT_EQ(game.err.find("no game"), std::string::npos) << game.err;
}

// The usage says what is true on Windows: cmd, set, notepad and dosbox.exe, and the README for
// more, with no setting that only the terminal has and no manual page.
TEST_F(CompanionWin32Test, TheUsageIsWindowsOwn) {
  const support::ProcessResult help = Launch({}, {"--help"});
  EXPECT_EQ(help.status, 0);
  for (const char* said : {"cmd /s /c", "set VAZIZIR_GAME=dosbox KYR.BAT -exit", "dosbox.exe", "notepad",
                           "set EDITOR=\"C:\\Program Files", "attrib -r", "README.md"}) {
    EXPECT_NE(help.out.find(said), std::string::npos) << said;
  }
  for (const char* unsaid : {"ESCDELAY", "man vazizir", "sh -c", "chmod", "nano"}) {
    EXPECT_EQ(help.out.find(unsaid), std::string::npos) << unsaid;
  }
  std::string out = help.out;
  out.erase(std::remove(out.begin(), out.end(), '\r'), out.end());
  // A line each, but the folder it names, which is as long as it is.
  for (std::size_t start = 0, end = out.find('\n'); end != std::string::npos; start = end + 1, end = out.find('\n', start)) {
    const std::string line = out.substr(start, end - start);
    if (line.find("vazizir-companion-") == std::string::npos) {
      EXPECT_LE(line.size(), 80u) << line;
    }
  }
}

// Given in the UTF-16 command line, a folder whose name code page 437 cannot write is entered by
// that name, and is no parameter of the program's: the program and the editor work in it.
TEST_F(CompanionWin32Test, AGameDirectoryOutsideTheCodePageIsEnteredByItsName) {
  const std::string game = dos::UserText(dir.path()) + "\\" + kCyrillicFolder;
  ASSERT_TRUE(CreateDirectoryW(dos::Utf8ToWide(game).c_str(), nullptr));
  WriteUtf8(std::string(kCyrillicFolder) + "\\QX.EXE", "MZ");
  WriteUtf8(std::string(kCyrillicFolder) + "\\X.M", "mission");
  HandOffs({"CALL EDIT X.M\r\n"});
  const support::ProcessResult run = LaunchUtf8({"EDITOR=record.exe"}, {game, "-I"});
  EXPECT_EQ(run.status, 0) << run.err;
  const std::vector<Call> expected = {
      {"vazizir-main", "\xFF", "-I"}, {"record", "X.M", "writable"}, {"vazizir-main", "\xFF", "-I"}};
  EXPECT_EQ(Calls(), expected);
  EXPECT_EQ(run.err, "") << run.err;
}

// The companion's lines name a folder as it is called, in UTF-8 on a pipe: the usage the folder it
// would run in, a refusal the word it refuses.
TEST_F(CompanionWin32Test, ItsLinesNameAFolderAsItIsCalled) {
  const std::string passe = dos::UserText(dir.path()) + "\\P\xC3\xA4sse";
  ASSERT_TRUE(CreateDirectoryW(dos::Utf8ToWide(passe).c_str(), nullptr));
  const support::ProcessResult help = LaunchUtf8({}, {passe, "--help"});
  EXPECT_EQ(help.status, 0) << help.err;
  EXPECT_NE(Unbroken(help.out).find(" " + passe + " "), std::string::npos) << help.out;
  const std::string missing = dos::UserText(dir.path()) + "\\" + kCyrillicFolder;
  const support::ProcessResult refused = LaunchUtf8({}, {missing});
  EXPECT_EQ(refused.status, 64);
  EXPECT_NE(Unbroken(refused.err).find("vazizir: " + missing + " is no option and no directory that is there"),
            std::string::npos)
      << refused.err;
}

// A game file that no DOS name can stand for is missing from the program's lists: the companion
// says so once, at the end, naming the first of them; other files and names that are no DOS name
// in any code page are no game's.
TEST_F(CompanionWin32Test, GameFilesThatNoDosNameCanStandForAreNamedOnce) {
  dir.Write("QX.EXE", "MZ");
  WriteUtf8(kCyrillicMission, "mission");
  WriteUtf8("\xD0\x94\xD0\x98\xD0\x9C\xD0\x90.TXT", "text");
  WriteUtf8("\xD0\x94\xD0\x98\xD0\x9C\xD0\x90 \xD0\x94\xD0\x98\xD0\x9C\xD0\x90.M", "a long name");
  HandOffs({"CALL KYR.BAT\r\n"});
  const support::ProcessResult one = Launch({"VAZIZIR_GAME=record.exe game"});
  EXPECT_EQ(one.status, 0) << one.err;
  EXPECT_EQ(Unbroken(one.err), "vazizir: " + std::string(kCyrillicMission) +
                                   " is left out of the lists: code page 437, which DOS names are written in, has no "
                                   "character for one in its name; renamed, it is listed ")
      << one.err;

  WriteUtf8("PLT\xD0\x96" "01.P", "pilot");
  const support::ProcessResult two = Launch({});
  EXPECT_EQ(two.status, 0) << two.err;
  EXPECT_TRUE(Unbroken(two.err).starts_with("vazizir: 2 game files are left out of the lists, PLT\xD0\x96" "01.P the first"))
      << two.err;
}

// Folders nested until the innermost one's path passes MAX_PATH, made and removed through the
// file layer's form of long paths: the scratch directory's std::filesystem lists no folder that long.
class DeepFolder {
 public:
  DeepFolder(std::string path, std::size_t length) {
    while (path.size() <= length) {
      path += "\\" + std::string(100, 'K');
      levels_.push_back(path);
      CreateDirectoryW(dos::HostWidePath(path).c_str(), nullptr);
    }
  }
  ~DeepFolder() {
    for (auto level = levels_.rbegin(); level != levels_.rend(); ++level) RemoveDirectoryW(dos::HostWidePath(*level).c_str());
  }
  DeepFolder(const DeepFolder&) = delete;
  DeepFolder& operator=(const DeepFolder&) = delete;

  const std::string& path() const { return levels_.back(); }

 private:
  std::vector<std::string> levels_;
};

// Windows starts no program in a current directory past MAX_PATH, and its "path not found" would
// send the user looking for the program: the companion, which enters such a folder, says that the
// folder's path is too long, and that the program could not be started.
TEST_F(CompanionWin32Test, AGameFolderTooLongToStartAProgramInIsSaidToBeSo) {
  const DeepFolder deep(dir.path(), 300);
  const support::ProcessResult run = Launch({}, {deep.path()});
  EXPECT_EQ(run.status, 126) << run.err;
  EXPECT_TRUE(Calls().empty());
  EXPECT_NE(Unbroken(run.err).find("vazizir: cannot start the program " + dir.Path("bin\\vazizir-main.exe") +
                                   ": Windows starts no program in a directory whose path is longer than 258 characters, "
                                   "and the current one's has " + std::to_string(deep.path().size())),
            std::string::npos)
      << run.err;
}

TEST_F(CompanionWin32Test, TheProgramsLastExitCodeIsTheCompanions) {
  const support::ProcessResult run = Launch({"VAZIZIR_STAND_IN_EXIT=7"});
  EXPECT_EQ(run.status, 7) << run.err;
}

}  // namespace

// The player's DOSBox configuration in LOCALAPPDATA, with a Windows path: --find names the game
// below its drive, and Play starts dosbox.exe with it in its folder.
TEST_F(CompanionWin32Test, TheConfigurationInLocalAppDataFindsAndPlaysTheGame) {
  for (const char* folder : {"dos", "dos/KYR", "appdata", "appdata/DOSBox"}) dir.MakeDir(folder);
  dir.Write("dos/KYR/QX.EXE", "MZ");
  dir.Write("dos/KYR/PLT001.P", "pilot");
  dir.Write("appdata/DOSBox/dosbox-0.74-3.conf", "[autoexec]\r\nmount c \"" + dir.Path("dos") + "\"\r\n");
  fs::copy_file(VAZIZIR_STAND_IN_PATH, dir.Path("tools/dosbox.exe"));
  const std::string appData = "LOCALAPPDATA=" + dir.Path("appdata");
  const std::string conf = dir.Path("appdata/DOSBox/dosbox-0.74-3.conf");

  const support::ProcessResult found = Launch({appData}, {"--find"});
  EXPECT_EQ(found.status, 0) << found.err;
  EXPECT_EQ(Unbroken(found.out), Unbroken(dir.Path("dos/KYR") + "\r\n  C:\\KYR in " + conf + "\r\n  vazizir " +
                                          dir.Path("dos/KYR") + "\r\n"));

  HandOffs({"CALL KYR.BAT\r\n"});
  const support::ProcessResult run = Launch({appData}, {dir.Path("dos/KYR")});
  EXPECT_EQ(run.status, 0) << run.err;
  const std::vector<Call> calls = Calls();
  ASSERT_EQ(calls.size(), 3U);
  // The stand-in tells the one argument that is a file, the configuration, writable.
  EXPECT_EQ(calls[1], (Call{"dosbox", "-conf", conf, "-c", "C:", "-c", "CD \\KYR", "-c", "CALL KYR.BAT", "-c", "EXIT",
                            "writable"}));
}
