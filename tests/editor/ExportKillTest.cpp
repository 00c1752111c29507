// An export killed (SIGKILL) at random moments, many times: the export file beside the exporting
// process is each time either the previous file or the new one, byte for byte, never a mix or a
// part. What a killed export leaves is a temporary file recognisable by its name, and the next
// export that runs to its end removes it.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <random>
#include <string>
#include <thread>

#include "editor/WeaponFile.h"
#include "tests/editor/KillTable.h"
#include "tests/editor/MainWindowHarness.h"

namespace editor::test {
namespace {

constexpr int kRows = 100000;
constexpr int kKills = 25;

using Clock = std::chrono::steady_clock;

// A running export_kill_child whose standard output is read through a pipe.
class Child {
 public:
  explicit Child(char variant) {
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC) != 0) return;
    const std::string program = (TestExecutableDirectory() / "export_kill_child").string();
    const std::string letter(1, variant);
    const std::string rows = std::to_string(kRows);
    pid_ = ::fork();
    if (pid_ == 0) {
      ::dup2(fds[1], STDOUT_FILENO);
      ::execl(program.c_str(), program.c_str(), letter.c_str(), rows.c_str(), nullptr);
      ::_exit(127);
    }
    ::close(fds[1]);
    out_ = fds[0];
  }
  ~Child() {
    if (pid_ > 0) Kill();
    if (out_ >= 0) ::close(out_);
  }
  Child(const Child&) = delete;
  Child& operator=(const Child&) = delete;

  // True once the child said it starts writing (a minute at most).
  bool WaitUntilExporting() {
    std::string said;
    const auto end = Clock::now() + std::chrono::minutes(1);
    while (Clock::now() < end && said.find("exporting\n") == std::string::npos) {
      pollfd wait{out_, POLLIN, 0};
      if (::poll(&wait, 1, 1000) <= 0) continue;
      char buffer[64];
      const ssize_t got = ::read(out_, buffer, sizeof buffer);
      if (got <= 0) return false;
      said.append(buffer, static_cast<std::size_t>(got));
    }
    return said.find("exporting\n") != std::string::npos;
  }

  // The exit code, or -1 when it did not end normally.
  int Wait() {
    int status = 0;
    if (pid_ <= 0 || ::waitpid(pid_, &status, 0) != pid_) return -1;
    pid_ = -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  // Whether the child has ended (it is reaped then).
  bool Ended() {
    int status = 0;
    if (pid_ <= 0) return true;
    if (::waitpid(pid_, &status, WNOHANG) != pid_) return false;
    pid_ = -1;
    return true;
  }

  void Kill() {
    if (pid_ <= 0) return;
    ::kill(pid_, SIGKILL);
    Wait();
  }

 private:
  pid_t pid_{-1};
  int out_{-1};
};

// The names of the files beside the export file other than the executables and the export file.
std::vector<std::string> OtherFiles() {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(TestExecutableDirectory())) {
    const std::string name = entry.path().filename().string();
    if (entry.path() == ExportFileOnDisk() || name.starts_with("editor_export_kill_tests") ||
        name == "export_kill_child") {
      continue;
    }
    names.push_back(name);
  }
  return names;
}

TEST(ExportKillTest, KilledExportLeavesTheOldFileOrTheNewOne) {
  std::filesystem::remove(ExportFileOnDisk());
  const std::string partial = "." + ExportFileOnDisk().filename().string() + ".partial-";
  const std::string bytes[2] = {WriteWeaponFile(KillTable('a', kRows)),
                                WriteWeaponFile(KillTable('b', kRows))};

  // Two whole exports, to know how long the write takes.
  double writeMs = 0;
  for (int variant : {1, 0}) {
    Child child(variant == 0 ? 'a' : 'b');
    ASSERT_TRUE(child.WaitUntilExporting());
    const auto start = Clock::now();
    ASSERT_EQ(child.Wait(), 0);
    const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    writeMs = ms > writeMs ? ms : writeMs;
    ASSERT_EQ(FileBytes(ExportFileOnDisk()), bytes[variant]);
  }

  const unsigned seed = std::random_device{}();
  std::printf("seed %u, a whole export writes in %.0f ms\n", seed, writeMs);
  std::mt19937 random(seed);
  std::uniform_real_distribution<double> moment(0.0, writeMs * 1.3);
  std::uniform_real_distribution<double> inWrite(0.0, 2.0);
  int current = 0;
  int kept = 0;
  int replaced = 0;
  int leftovers = 0;
  for (int kill = 0; kill < kKills; ++kill) {
    SCOPED_TRACE("kill " + std::to_string(kill) + ", seed " + std::to_string(seed));
    const int next = 1 - current;
    {
      Child child(next == 0 ? 'a' : 'b');
      ASSERT_TRUE(child.WaitUntilExporting());
      if (kill % 2 == 0) {
        std::this_thread::sleep_for(std::chrono::duration<double, std::milli>(moment(random)));
      } else {
        // Every other kill lands while the temporary file is being written and flushed.
        const auto end = Clock::now() + std::chrono::seconds(10);
        while (Clock::now() < end && OtherFiles().empty() && !child.Ended()) {
          std::this_thread::sleep_for(std::chrono::microseconds(100));
        }
        std::this_thread::sleep_for(std::chrono::duration<double, std::milli>(inWrite(random)));
      }
      child.Kill();
    }
    const std::string file = FileBytes(ExportFileOnDisk());
    ASSERT_TRUE(file == bytes[current] || file == bytes[next])
        << "a torn export file of " << file.size() << " bytes";
    if (file == bytes[next]) {
      current = next;
      ++replaced;
    } else {
      ++kept;
    }
    const std::vector<std::string> others = OtherFiles();
    EXPECT_LE(others.size(), 1u) << "the next export removes what a killed one left";
    for (const std::string& name : others) {
      EXPECT_TRUE(name.starts_with(partial)) << name;
      ++leftovers;
    }
  }
  std::printf("%d kills: %d left the previous file, %d the new one; %d left a temporary file\n",
              kKills, kept, replaced, leftovers);
  EXPECT_GT(kept, 0);
  EXPECT_GT(replaced, 0);

  // An export that runs to its end removes the temporary files of killed ones.
  Child last(current == 0 ? 'b' : 'a');
  ASSERT_TRUE(last.WaitUntilExporting());
  ASSERT_EQ(last.Wait(), 0);
  EXPECT_EQ(FileBytes(ExportFileOnDisk()), bytes[1 - current]);
  EXPECT_TRUE(OtherFiles().empty());
}

}  // namespace
}  // namespace editor::test
