#include "platform/win/instance_lock.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>

#include "platform/testsupport/child_process.h"
#include "platform/testsupport/scoped_env.h"
#include "platform/testsupport/temp_folder.h"

namespace win {
namespace {

namespace fs = std::filesystem;
using testsupport::ScopedEnv;
using testsupport::TempFolder;

// Runs `probe` in a child process and gives back its answer.
bool InChildProcess(const std::function<bool()>& probe) {
  return testsupport::RunInChild([&] { return probe() ? 1 : 0; }) == 1;
}

bool OtherProcessSeesItTaken(const std::string& program) {
  return InChildProcess([&] { return InstanceLock(program).PrevInstance(); });
}

class InstanceLockTest : public ::testing::Test {
 protected:
  TempFolder folder_;
  ScopedEnv runtime_{"XDG_RUNTIME_DIR", folder_.Path()};
};

TEST_F(InstanceLockTest, FirstCopyHoldsTheProgramsLockFile) {
  InstanceLock lock("Korva");
  EXPECT_EQ(lock.LockState(), InstanceLock::State::Held);
  EXPECT_FALSE(lock.PrevInstance());
  EXPECT_EQ(InstanceLock::LockPath("Korva"), folder_ / "korva.lock");
}

TEST_F(InstanceLockTest, SecondProcessSeesTheLockTaken) {
  InstanceLock lock("Korva");
  EXPECT_TRUE(OtherProcessSeesItTaken("Korva"));
  EXPECT_FALSE(OtherProcessSeesItTaken("Tarvel"));
}

TEST_F(InstanceLockTest, LockIsFreeAgainOnceItsHolderIsGone) {
  {
    InstanceLock lock("Korva");
    ASSERT_TRUE(OtherProcessSeesItTaken("Korva"));
  }
  EXPECT_FALSE(OtherProcessSeesItTaken("Korva"));
  bool childHeldIt = InChildProcess([] {
    static InstanceLock lock("Korva");
    return lock.LockState() == InstanceLock::State::Held;
  });
  EXPECT_TRUE(childHeldIt);
  EXPECT_EQ(InstanceLock("Korva").LockState(), InstanceLock::State::Held);
}

TEST_F(InstanceLockTest, ProcessWideLockLastsAfterTheFirstQuestion) {
  EXPECT_FALSE(AnotherInstanceRunning("Nuvia"));
  EXPECT_FALSE(AnotherInstanceRunning("Nuvia"));
  EXPECT_TRUE(OtherProcessSeesItTaken("Nuvia"));
}

TEST_F(InstanceLockTest, ProcessWideQuestionSeesAnotherCopyRunning) {
  InstanceLock lock("Tarvel");
  EXPECT_TRUE(InChildProcess([] { return AnotherInstanceRunning("Tarvel"); }));
}

// Without a runtime folder the lock lives in a folder of the account's own in
// its cache folder, closed to every other account. A file another account
// made where the shared temporary folder held the lock neither keeps the
// account's first copy from starting nor lets a second run beside it; another
// account's file in the lock file's own place is refused, as it is in the
// temporary folder, where the lock goes with no cache folder to be had.
TEST_F(InstanceLockTest, WithoutARuntimeFolderTheLockLivesInAFolderOfTheAccountsOwn) {
  ScopedEnv runtime("XDG_RUNTIME_DIR", std::nullopt);
  ScopedEnv cache("XDG_CACHE_HOME", folder_ / "cache");
  ScopedEnv tmpdir("TMPDIR", folder_ / "tmp");
  EXPECT_EQ(InstanceLock::LockPath("Korva"), folder_ / "cache/zep/korva.lock");
  EXPECT_EQ(fs::status(folder_ / "cache/zep").permissions(), fs::perms::owner_all);
  if (!testsupport::CanTakeAccounts()) GTEST_SKIP() << "only root runs a child as another account";
  testsupport::Account first{4301, 4301, {}}, other{4302, 4302, {}};
  fs::permissions(folder_.Path(), fs::perms::all);
  fs::create_directories(folder_ / "tmp");
  fs::permissions(folder_ / "tmp", fs::perms::all | fs::perms::sticky_bit);
  for (const char* folder : {"cache", "cache/zep"}) ASSERT_EQ(chown((folder_ / folder).c_str(), first.uid, first.gid), 0);
  auto asFirst = [&](const std::function<bool()>& probe) {
    return testsupport::RunInChild([&] { return probe() ? 1 : 0; }, &first) == 1;
  };
  std::string planted = folder_ / "tmp/korva-4301.lock";
  EXPECT_EQ(testsupport::RunInChild([&] { return open(planted.c_str(), O_CREAT | O_WRONLY, 0600) >= 0; }, &other), 1);
  EXPECT_TRUE(asFirst([] {
    InstanceLock lock("Korva");
    return lock.LockState() == InstanceLock::State::Held && OtherProcessSeesItTaken("Korva");
  }));
  ASSERT_EQ(chown((folder_ / "cache/zep/korva.lock").c_str(), other.uid, other.gid), 0);
  EXPECT_TRUE(asFirst([] { return InstanceLock("Korva").Lock().Supplanted(); }));
  // A cache folder the account may not make (a home of another's): the shared
  // temporary folder, where another account's file is refused, not used.
  fs::create_directories(folder_ / "ajena");
  ASSERT_EQ(chown((folder_ / "ajena").c_str(), other.uid, other.gid), 0);
  EXPECT_TRUE(asFirst([&] {
    setenv("XDG_CACHE_HOME", (folder_ / "ajena/cache").c_str(), 1);
    return InstanceLock::LockPath("Korva") == planted && InstanceLock("Korva").Lock().Supplanted();
  }));
}

TEST_F(InstanceLockTest, LockFileThatCannotBeOpenedLetsTheProgramRun) {
  ScopedEnv runtime("XDG_RUNTIME_DIR", folder_ / "missing");
  InstanceLock lock("Korva");
  EXPECT_EQ(lock.LockState(), InstanceLock::State::Unavailable);
  EXPECT_FALSE(lock.PrevInstance());
}

}  // namespace
}  // namespace win
