// A game killed mid-frame (the player swipes it away, the phone runs out of
// battery for the process) must leave the last committed frame whole: a child
// process commits rounds of related keys as fast as it can and is killed at
// some moment, then the parent checks what it left behind.
#include "engine/settings/stored_settings.h"

#include "engine/log/log_capture.h"
#include "tests/engine/settings/sqlite_file.h"
#include "tests/support/temporary_folder.h"

#include <gtest/gtest.h>

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <optional>
#include <string>

namespace engine {
namespace {

namespace fs = std::filesystem;

// Far more rounds than any kill waits for; it only bounds a child that is
// never killed.
constexpr int kMaxRounds = 100000;
// Only a broken child takes this long to report; it keeps the test from hanging.
constexpr int kReportTimeoutMs = 10000;

// The child: every round sets a, b and c to the round's number, commits, and
// then reports the round as committed through the pipe.
[[noreturn]] void CommitRoundsUntilKilled(const fs::path& file, int reportPipe) {
  const LogCapture quiet;
  StoredSettings::Open(file);
  for (int round = 1; round <= kMaxRounds; ++round) {
    StoredSettings::SetInt("a", round);
    StoredSettings::SetInt("b", round);
    StoredSettings::SetInt("c", round);
    StoredSettings::CommitChanges();
    if (write(reportPipe, &round, sizeof round) != sizeof round) _exit(1);
  }
  _exit(0);
}

// Reads one report; nothing when the pipe closed or nothing came in time.
std::optional<int> ReadReport(int reportPipe, int timeoutMs) {
  pollfd waiting{.fd = reportPipe, .events = POLLIN, .revents = 0};
  if (poll(&waiting, 1, timeoutMs) <= 0) return std::nullopt;
  int round = 0;
  // Each report is written whole (a pipe write under PIPE_BUF is atomic).
  if (read(reportPipe, &round, sizeof round) != sizeof round) return std::nullopt;
  return round;
}

struct KilledChild {
  int lastReported = 0;  // the last round the child said it had committed
  bool reachedTarget = false;
};

KilledChild RunChildAndKillAfter(const fs::path& file, int rounds) {
  int pipeEnds[2];
  if (pipe(pipeEnds) != 0) return {};
  const pid_t child = fork();
  if (child == 0) {
    close(pipeEnds[0]);
    CommitRoundsUntilKilled(file, pipeEnds[1]);
  }
  close(pipeEnds[1]);
  KilledChild result;
  while (child > 0 && result.lastReported < rounds) {
    const std::optional<int> report = ReadReport(pipeEnds[0], kReportTimeoutMs);
    if (!report) break;
    result.lastReported = *report;
  }
  result.reachedTarget = result.lastReported >= rounds;
  if (child > 0) {
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
  }
  // The child may have reported more rounds between the last read and the kill.
  while (const std::optional<int> report = ReadReport(pipeEnds[0], 0)) result.lastReported = *report;
  close(pipeEnds[0]);
  return result;
}

TEST(StoredSettingsKillTest, KilledGameLeavesItsLastCommittedRoundWhole) {
  const testing::TemporaryFolder folder;
  // Kills land at different moments: after the first commit, after a few,
  // after many (once the -wal has grown), each somewhere inside a round.
  for (const int rounds : {1, 2, 7, 40, 150}) {
    SCOPED_TRACE("killed after round " + std::to_string(rounds));
    const fs::path file = folder / ("settings-" + std::to_string(rounds) + ".db");
    StoredSettings::Reset();

    const KilledChild child = RunChildAndKillAfter(file, rounds);
    ASSERT_TRUE(child.reachedTarget) << "the child stopped reporting at " << child.lastReported;

    EXPECT_EQ(testing::SqliteFile(file).QueryText("PRAGMA integrity_check"), "ok");
    const LogCapture capture;
    StoredSettings::Open(file);
    EXPECT_EQ(StoredSettings::file(), file) << "the file was not moved aside";
    EXPECT_FALSE(capture.Contains(log::Level::Error, ""));
    const int a = StoredSettings::GetInt("a", -1);
    EXPECT_GE(a, child.lastReported);
    EXPECT_EQ(StoredSettings::GetInt("b", -1), a);
    EXPECT_EQ(StoredSettings::GetInt("c", -1), a);
    StoredSettings::Reset();
  }
}

}  // namespace
}  // namespace engine
