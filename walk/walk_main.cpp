// zel_walk: walks the calculators' windows (scripts/walk.sh runs it).
//
//   zel_walk --program NAME|all [--seed N]... [--steps K] [--minutes M]
//            [--replay FILE] [--out DIR] [--shrink-seconds S] [--check-every N]
//
// Each walk runs in a process of its own, in a scratch folder of its own,
// so that a crash or a hang is reported like any broken promise. A broken
// promise is reported with the seed, the promise, the widgets that differ
// and the path cut to the shortest replay that still breaks it, written to
// DIR as a replay file. The last line says how many steps were walked and
// how many checks made.
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "common/text_helpers.h"
#include "platform/qt_app.h"
#include "walk/walk_engine.h"
#include "walk/walk_target.h"

namespace fs = std::filesystem;
using namespace zel::walk;

namespace {

// Both roles of the program share these settings: the driver fills them from the user's command
// line, and RunOne turns them back into arguments for each child. The flags --child, --scratch,
// --record and --step-ms are absent from the usage text because RunOne is what passes them. A new
// setting that the walk itself needs must therefore be added here, in main, in RunOne's argument
// list and in RunChild.
struct Args {
  bool child = false;
  std::vector<std::string> programs;
  std::vector<uint64_t> seeds;
  int steps = 100;
  double minutes = 0;
  int checkEvery = 20;
  std::string replay;
  std::string out = ".";
  std::string scratch;
  std::string record;
  double shrinkSeconds = 120;
  int stepLimitMs = 10000;
  int jobs = 1;
  bool widgets = false;
};

int Usage() {
  std::fprintf(stderr,
               "usage: zel_walk --program NAME|all [--seed N]... [--steps K] [--minutes M] [--replay FILE]\n"
               "                [--out DIR] [--shrink-seconds S] [--check-every N] [--step-seconds S] [--jobs N]\n"
               "       zel_walk --program NAME --widgets [--replay FILE]   (the controls' paths, for a path by hand)\n");
  return 2;
}

// Lines starting with "#" are skipped, so the head line of a replay file never reaches the walk as
// an event. A trailing carriage return is cut first, which makes a file with CRLF ends read the
// same and turns its blank lines into empty ones that are dropped. A file that can't be opened
// gives an empty list, just like one without events.
std::vector<std::string> ReadLines(const std::string& path) {
  std::vector<std::string> lines;
  std::ifstream in(path);
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (!line.empty() && line[0] != '#') lines.push_back(line);
  }
  return lines;
}

// The head is written exactly as given, so the caller must end it with its own newline.
void WriteLines(const std::string& path, const std::vector<std::string>& lines, const std::string& head = "") {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  if (!head.empty()) out << head;
  for (const std::string& l : lines) out << l << '\n';
}

// ---- the child: one walk ----------------------------------------------------

int RunChild(const Args& a, int argc, char** argv) {
  // A child walks one program with one seed: just the first of each list is used, and RunOne
  // passes exactly one.
  const WalkTarget* target = FindWalkTarget(a.programs.empty() ? std::string() : a.programs.front());
  if (!target) {
    std::fprintf(stderr, "no such program\n");
    return 2;
  }
  // The path and the replay are the caller's files: opened before the walk
  // goes on as a user of its own.
  std::ofstream record;
  if (!a.record.empty()) record.open(a.record, std::ios::binary | std::ios::trunc);
  std::vector<std::string> replay;
  if (!a.replay.empty()) {
    replay = ReadLines(a.replay);
    // An empty list in WalkOptions stands for a random walk, so a replay file without events is
    // given a bare start line to remain a replay. Shrinking can get there too, when it drops every
    // step.
    if (replay.empty()) replay.push_back("start -");
  }
  PrepareScratch(a.scratch);
  DropToWalkUser(a.scratch);
  ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
  // Qt picks its platform plugin while QApplication is constructed, so the environment variable
  // has to be set before this line. The last argument 0 leaves a value the caller has already set,
  // which lets a walk be watched on a real display.
  QApplication app(argc, argv);
  QApplication::setAttribute(Qt::AA_Use96Dpi, true);
  zel::InitApplication(app);
  WalkOptions o;
  o.scratch = a.scratch;
  o.seed = a.seeds.empty() ? 1 : a.seeds.front();
  o.steps = a.steps;
  o.minutes = a.minutes;
  o.checkEvery = a.checkEvery;
  o.record = record.is_open() ? &record : nullptr;
  o.stepLimitMs = a.stepLimitMs;
  o.replay = replay;
  o.listWidgets = a.widgets;
  const WalkOutcome out = RunWalk(*target, o);
  if (a.widgets) {
    std::printf("%s", out.widgets.c_str());
    std::fflush(stdout);
    std::_Exit(0);
  }
  std::printf("%s", out.report.c_str());
  std::printf("walked %d steps, %d checks\n", out.steps, out.checks);
  // _Exit doesn't flush stdio, and stdout is a pipe here and so fully buffered: without this flush
  // the driver would lose the report and the totals.
  std::fflush(stdout);
  // Qt and the windows keep what they hold to the end: leave at once, as a
  // program that ends does.
  std::_Exit(out.promise ? 3 : 0);
}

// ---- the driver -------------------------------------------------------------

struct ChildResult {
  int status = 0;       // 0 held, 3 a promise broken, 4 a hang, else a crash
  // Stays 0 when the child named no broken promise and ended with status 0, 3 or 4.
  char promise = 0;
  std::string output;
  // Read from the child's closing "walked" line; both stay 0 when it died before printing it.
  int steps = 0, checks = 0;
};

// The walk's own program, also when the build has replaced its file since.
std::string Self() { return "/proc/self/exe"; }

// mkdtemp fills in the X's in place, hence the writable buffer, and creates the folder with mode
// 0700. The mode is then widened to 0755, because a walk started as root goes on as "nobody" and
// must still be able to enter the folder. The path is returned with a closing slash.
std::string MakeScratch() {
  const char* tmp = std::getenv("TMPDIR");
  std::string base = tmp && *tmp ? tmp : "/tmp";
  std::string tmpl = base + "/zelwalk_XXXXXX";
  if (!::mkdtemp(tmpl.data())) {
    std::perror("no scratch folder");
    std::exit(2);
  }
  ::chmod(tmpl.c_str(), 0755);
  return tmpl + "/";
}

// Runs one walk in a fresh process and a fresh scratch folder, and waits for it to end. An empty
// replay means a random walk, an empty record means the path isn't written down. With echo, the
// output is also passed on as it arrives. The scratch folder is removed after the child has been
// waited for, and a failure to remove it is ignored.
ChildResult RunOne(const Args& a, const std::string& program, uint64_t seed, const std::string& replay,
                   const std::string& record, bool echo) {
  const std::string scratch = MakeScratch();
  std::vector<std::string> args = {Self(),           "--child",  "--program", program, "--seed",
                                   std::to_string(seed), "--steps", std::to_string(a.steps), "--scratch", scratch,
                                   "--check-every", std::to_string(a.checkEvery), "--step-ms",
                                   std::to_string(a.stepLimitMs)};
  // A replay ends with its events, so the time limit is handed just to random walks.
  if (a.minutes > 0 && replay.empty()) {
    args.push_back("--minutes");
    args.push_back(std::to_string(a.minutes));
  }
  if (!replay.empty()) {
    args.push_back("--replay");
    args.push_back(replay);
  }
  if (!record.empty()) {
    args.push_back("--record");
    args.push_back(record);
  }
  if (a.widgets) args.push_back("--widgets");
  int pipeFds[2];
  if (::pipe(pipeFds) != 0) std::exit(2);
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::dup2(pipeFds[1], 1);
    ::close(pipeFds[0]);
    ::close(pipeFds[1]);
    std::vector<char*> argv;
    for (std::string& s : args) argv.push_back(s.data());
    argv.push_back(nullptr);
    ::execv(argv[0], argv.data());
    // Reached only when execv fails. _Exit keeps this forked copy from running the parent's exit
    // handlers and from flushing stdio text it inherited. The status 127 then counts as a crash
    // below.
    std::_Exit(127);
  }
  ::close(pipeFds[1]);
  ChildResult r;
  char buf[4096];
  ssize_t n;
  // read returns 0 once no process holds the write end, which is why the parent closed its own
  // copy above. The output is drained before waitpid, since a child blocked on a full pipe would
  // never exit.
  while ((n = ::read(pipeFds[0], buf, sizeof buf)) > 0) {
    r.output.append(buf, static_cast<size_t>(n));
    if (echo) std::fwrite(buf, 1, static_cast<size_t>(n), stdout);
  }
  ::close(pipeFds[0]);
  int status = 0;
  ::waitpid(pid, &status, 0);
  if (WIFEXITED(status)) {
    r.status = WEXITSTATUS(status);
  } else {
    // A signal is mapped as shells do it: a segmentation fault, signal 11, gives 139.
    r.status = 128 + (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
  }
  const size_t at = r.output.find("broken promise ");
  // "broken promise " is 15 characters long, so the character right after it is the promise's
  // letter. The wording has to stay in step with the report that the child prints.
  if (at != std::string::npos && at + 15 < r.output.size()) r.promise = r.output[at + 15];
  // A crash breaks promise a whatever the output said before it, so this overrides a letter found
  // above.
  if (r.status != 0 && r.status != 3 && r.status != 4) r.promise = 'a';
  const size_t walked = r.output.rfind("walked ");
  // The last "walked " is taken, as the totals are what the child prints last. The format must
  // match the printf in RunChild.
  if (walked != std::string::npos) std::sscanf(r.output.c_str() + walked, "walked %d steps, %d checks", &r.steps, &r.checks);
  std::error_code ec;
  fs::remove_all(scratch, ec);
  return r;
}

// The path's events grouped by step: the start line alone, then each step
// with what it brought.
std::vector<std::vector<std::string>> Groups(const std::vector<std::string>& lines) {
  std::vector<std::vector<std::string>> groups;
  for (const std::string& l : lines) {
    // rfind with position 0 tests for a prefix. The first line opens a group whatever it is, so
    // back() below always has one. For example, "start -", "S …", "D …", "E …", "S …" give three
    // groups: the start, a step with its dialog, and a step alone.
    if (groups.empty() || l.rfind("S ", 0) == 0 || l.rfind("start", 0) == 0) groups.emplace_back();
    groups.back().push_back(l);
  }
  return groups;
}

std::vector<std::string> Flatten(const std::vector<std::vector<std::string>>& groups) {
  std::vector<std::string> lines;
  for (const auto& g : groups) lines.insert(lines.end(), g.begin(), g.end());
  return lines;
}

// Drops steps while the replay still breaks the same promise.
std::vector<std::string> Shrink(const Args& a, const std::string& program, uint64_t seed,
                                const std::vector<std::string>& path, char promise, const std::string& work) {
  auto groups = Groups(path);
  // With nothing but a start line there is no step to drop.
  if (groups.size() < 2) return path;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(a.shrinkSeconds);
  // Only the letter of the promise is compared, so a shorter path may break the same promise in
  // another way and still be kept. The seed is passed along unchanged with each try.
  const auto breaks = [&](const std::vector<std::vector<std::string>>& candidate) {
    WriteLines(work, Flatten(candidate));
    const ChildResult r = RunOne(a, program, seed, work, "", false);
    return r.promise == promise;
  };
  // The start stays; the steps go in halves, then quarters, … one by one.
  size_t chunk = (groups.size() - 1 + 1) / 2;
  // With a start and 8 steps there are 9 groups, so the chunks are 4, 2 and then 1. The deadline
  // is looked at between runs: one already started is finished, and the best path so far is
  // returned.
  while (chunk >= 1 && std::chrono::steady_clock::now() < deadline) {
    bool removed = false;
    for (size_t i = 1; i < groups.size() && std::chrono::steady_clock::now() < deadline;) {
      const size_t end = std::min(groups.size(), i + chunk);
      auto candidate = groups;
      candidate.erase(candidate.begin() + static_cast<long>(i), candidate.begin() + static_cast<long>(end));
      if (candidate.size() < groups.size() && breaks(candidate)) {
        // i stays where it is, because the groups after the dropped ones have moved up into their
        // place.
        groups = std::move(candidate);
        removed = true;
      } else {
        i = end;
      }
    }
    // Passes of single steps repeat until one removes nothing, since dropping a later step can
    // make an earlier one needless.
    if (chunk == 1 && !removed) break;
    chunk = chunk == 1 ? 1 : chunk / 2;
  }
  return Flatten(groups);
}

int RunDriver(Args a) {
  // A replay file names its program and seed on its first line.
  if (!a.replay.empty() && (a.programs.empty() || a.seeds.empty())) {
    std::ifstream in(a.replay);
    std::string head;
    std::getline(in, head);
    char program[64] = {};
    unsigned long long seed = 1;
    // This reads the head line that walkOne writes, "# NAME, seed N: …", so the two formats must
    // change together. One match is enough: without a seed it stays 1. Values given on the command
    // line win over those in the file. The width 63 leaves room for the closing zero.
    if (std::sscanf(head.c_str(), "# %63[^,], seed %llu", program, &seed) >= 1) {
      if (a.programs.empty()) a.programs.push_back(program);
      if (a.seeds.empty()) a.seeds.push_back(seed);
    }
  }
  // A window's controls, listed by a child of its own.
  if (a.widgets) {
    if (a.programs.empty()) return Usage();
    return RunOne(a, a.programs.front(), a.seeds.empty() ? 1 : a.seeds.front(), a.replay, "", true).status;
  }
  std::vector<std::string> programs;
  for (const std::string& p : a.programs) {
    if (p == "all") {
      for (const WalkTarget& t : WalkTargets()) programs.push_back(t.program);
    } else if (FindWalkTarget(p)) {
      programs.push_back(p);
    } else {
      std::fprintf(stderr, "zel_walk: no calculator %s\n", p.c_str());
      return 2;
    }
  }
  if (programs.empty()) return Usage();
  std::vector<uint64_t> seeds = a.seeds.empty() ? std::vector<uint64_t>{1} : a.seeds;
  fs::create_directories(a.out);
  long steps = 0, checks = 0;
  int broken = 0;
  const auto started = std::chrono::steady_clock::now();
  const auto spent = [&] {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count() / 60.0;
  };
  // With --minutes, the time is shared out among the programs and seeds.
  Args each = a;
  if (a.minutes > 0 && a.replay.empty()) {
    // Only the copy gets the share; `a` keeps the total, which the workers check before they take
    // a task. For example, 60 minutes with 4 jobs, 8 programs and 2 seeds give 60 * 4 / 16 = 15
    // minutes a walk, or four rounds of 15.
    each.minutes = a.minutes * a.jobs / static_cast<double>(programs.size() * seeds.size());
  }
  // Each walk with its seed, side by side on `jobs` workers; what a walk
  // prints is printed whole.
  std::vector<std::pair<uint64_t, std::string>> tasks;
  // Seeds are the outer loop, so every program gets its first seed before one gets its second.
  // When the time runs out, it is the later seeds that are left unwalked.
  for (uint64_t seed : seeds) {
    for (const std::string& program : programs) tasks.emplace_back(seed, program);
  }
  // Guards `next`, the totals and the printing. The walks themselves run outside it, otherwise the
  // workers would wait for one another.
  std::mutex lock;
  size_t next = 0;
  const auto walkOne = [&](uint64_t seed, const std::string& program) {
    std::string printed;
    const std::string record = a.out + "/walk_" + program + "_" + std::to_string(seed) + ".path";
    // A replay is not recorded, as its path is already in a file. A random walk's path is removed
    // below if every promise held and is kept beside the replay file if not.
    ChildResult r = RunOne(each, program, seed, a.replay, a.replay.empty() ? record : "", false);
    bool failed = false;
    if (r.status == 0) {
      printed = program + " seed " + std::to_string(seed) + ": " + std::to_string(r.steps) + " steps, " +
                std::to_string(r.checks) + " checks, every promise held\n";
      std::error_code ec;
      fs::remove(record, ec);
    } else {
      failed = true;
      // Cuts the child's own totals, which are summed up at the end instead. If the child died
      // before printing them, rfind gives npos and substr keeps the whole output.
      printed = r.output.substr(0, r.output.rfind("walked "));
      // With 3 or 4 the child's output is taken to hold the report already. After a crash it could
      // not write one, so the driver does.
      if (r.status != 3 && r.status != 4) {
        printed += "broken promise a (" + PromiseText('a') + ") in " + program + ", seed " + std::to_string(seed) +
                   ": the program ended with status " + std::to_string(r.status) + "\n";
      }
      if (a.replay.empty()) {
        const std::vector<std::string> path = ReadLines(record);
        const std::string replayFile = a.out + "/walk_" + program + "_" + std::to_string(seed) + ".replay";
        const std::vector<std::string> shortest = Shrink(a, program, seed, path, r.promise, replayFile + ".try");
        std::error_code ec;
        fs::remove(replayFile + ".try", ec);
        const std::string head = "# " + program + ", seed " + std::to_string(seed) + ": promise " +
                                 std::string(1, r.promise) + " (" + PromiseText(r.promise) + ")\n";
        WriteLines(replayFile, shortest, head);
        // The shortened path is run once more so that the report printed with it comes from that
        // path and not from the longer walk.
        const ChildResult again = RunOne(a, program, seed, replayFile, "", false);
        printed += "the shortest path found (" + std::to_string(Groups(shortest).size() - (shortest.empty() ? 0 : 1)) +
                   " steps) still breaks it:\n" + again.output.substr(0, again.output.rfind("walked "));
        for (const std::string& l : shortest) printed += "  " + l + "\n";
        printed += "replay: scripts/walk.sh --build <build> --replay " + replayFile + "\n";
      }
    }
    std::lock_guard<std::mutex> hold(lock);
    steps += r.steps;
    checks += r.checks;
    broken += failed ? 1 : 0;
    std::fputs(printed.c_str(), stdout);
    std::fflush(stdout);
  };
  std::vector<std::thread> workers;
  for (int j = 0; j < a.jobs; ++j) {
    workers.emplace_back([&] {
      while (true) {
        std::pair<uint64_t, std::string> task;
        {
          std::lock_guard<std::mutex> hold(lock);
          // Tasks not yet taken are dropped once the time is spent; a walk under way is not cut
          // off here.
          if (next >= tasks.size() || (a.minutes > 0 && spent() > a.minutes)) return;
          task = tasks[next++];
        }
        walkOne(task.first, task.second);
      }
    });
  }
  for (std::thread& w : workers) w.join();
  std::printf("walked %ld steps, %ld checks\n", steps, checks);
  // 0 when every walk held, 1 when one or more broke a promise; 2 is kept for wrong arguments and
  // a failed setup.
  return broken ? 1 : 0;
}

}  // namespace

int main(int argc, char** argv) {
  Args a;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    // Takes the argument after the flag and moves i past it, so the loop doesn't read it as a flag
    // of its own. A flag at the very end without its value prints the usage and exits.
    const auto value = [&]() -> std::string {
      if (i + 1 >= argc) {
        Usage();
        std::exit(2);
      }
      return argv[++i];
    };
    if (arg == "--child") {
      a.child = true;
    } else if (arg == "--program") {
      a.programs.push_back(value());
    } else if (arg == "--seed") {
      // Seeds can be given as a comma list, by repeating the flag, or both: "--seed 1,2 --seed 7"
      // gives 1, 2 and 7.
      std::stringstream list(value());
      std::string s;
      while (std::getline(list, s, ',')) a.seeds.push_back(std::stoull(s));
    } else if (arg == "--steps") {
      a.steps = std::stoi(value());
    } else if (arg == "--minutes") {
      a.minutes = std::stod(value());
    } else if (arg == "--replay") {
      a.replay = value();
    } else if (arg == "--out") {
      a.out = value();
    } else if (arg == "--scratch") {
      a.scratch = value();
    } else if (arg == "--record") {
      a.record = value();
    } else if (arg == "--shrink-seconds") {
      a.shrinkSeconds = std::stod(value());
    } else if (arg == "--check-every") {
      a.checkEvery = std::max(2, std::stoi(value()));
    } else if (arg == "--widgets") {
      a.widgets = true;
    } else if (arg == "--jobs") {
      a.jobs = std::max(1, std::stoi(value()));
    } else if (arg == "--step-ms") {
      a.stepLimitMs = std::stoi(value());
    } else if (arg == "--step-seconds") {
      // Fractions are allowed: 1.5 seconds become 1500 ms. This sets the same field as --step-ms,
      // so the later of the two wins.
      a.stepLimitMs = static_cast<int>(std::stod(value()) * 1000);
    } else {
      return Usage();
    }
  }
  if (a.child) return RunChild(a, argc, argv);
  return RunDriver(a);
}
