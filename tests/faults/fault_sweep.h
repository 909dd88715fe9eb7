// The fault sweep: one scenario run whole, from the program's first statement, once for every
// call of every file operation its action makes and every error that call may plausibly meet,
// each time in a scratch directory of its own. The fault is armed only when the key that starts
// the action has been typed, so the counts are those of the action and not of the scans before.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/dos/headless.h"
#include "platform/files/dos_faults.h"
#include "platform/files/dos_files.h"
#include "support/dos_text.h"
#include "support/headless_run.h"
#include "support/keys.h"
#include "support/settings_file.h"

namespace faults {

// A whole scratch directory: file name, bytes.
using Files = std::map<std::string, std::string>;

// Every file under the directory by its path from there, '/' between folders; a backup run's
// folder, named by the time of the run, is called "RUN", and its record comes without the
// heading that names the run.
Files Snapshot(const std::string& path);

// Arms what arm arms the moment the last scripted key has been handed over, before the program
// reads it. The program waits again only once its report is on the screen: at that wait the
// screen is the report the user reads, and only then come the keys that close it.
class ArmingConsole : public dos::HeadlessConsole {
 public:
  ArmingConsole(std::function<void()> arm, std::vector<dos::ScriptKey> afterReport);

  std::vector<std::string> reportScreen;

  void PumpInput(dos::InputWait wait) override;

 private:
  std::function<void()> arm_;
  std::vector<dos::ScriptKey> afterReport_;
  bool armed_ = false;
  int waitsSinceArmed_ = 0;
};

// A change the run's record tells of: of the file name, what was done, and whether a copy of the
// file was kept (false: it was not there before).
struct Change {
  std::string name;
  std::string what;
  bool copied = true;
};
// The files with the backup this run makes before the changes given: the copy of each file as
// the files hold it, and the record's lines (its heading, which names the run, left out).
Files WithBackups(Files files, const std::vector<Change>& changes);

// The words the scenarios are written in, taken from the layers below so that each scenario
// file need not name them again.
using dos::FileOp;
using support::DosText;
using support::SettingsBytes;
namespace key = support::key;

enum class Report { Success, FatalStop, ErrorBox };

struct Outcome {
  Report report = Report::Success;
  std::string file;  // what the fatal report or the error box names
  Files files;       // the scratch directory afterwards, every file, "VZBACKUP/RUN/ABC.M" for a backup
  // What the list shows at the scenario's list place once the report box is closed; empty when
  // there is no list to come back to.
  std::string list;
};

Outcome Succeeds(Files files, std::string list = {});
Outcome StopsOn(std::string file, Files files);
Outcome BoxNames(std::string file, Files files, std::string list = {});

// How often a run without faults calls the operation within the action; an operation not
// listed is not called at all.
struct OpCount {
  dos::FileOp op;
  int count;
};

struct Scenario {
  Files before;
  std::vector<std::string> arguments{support::kMarker, "/I"};
  std::vector<dos::ScriptKey> keys;         // the last one starts the action
  std::vector<dos::ScriptKey> afterReport;  // closes the report box, back to the list
  std::vector<OpCount> ops;

  int successExit = support::kStillWaiting;
  // The success report on row 11 from its column (0: anywhere in the row); empty when the
  // action has none.
  std::string successLine;
  int successColumn = 0;
  // The one line of the error box, for the file it names; its text stands at column 34.
  std::function<std::string(const std::string&)> errorLine;
  int listRow = 0;
  int listColumn = 0;

  Outcome success;
  // The outcome when call nth (1 to the count) of op fails.
  std::function<Outcome(dos::FileOp op, int nth)> failure;
};

// Every case of the scenario, and first the run without a fault.
void Sweep(const Scenario& scenario);

}  // namespace faults
