#include "platform/win/instance_lock.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/testsupport/child_process.h"
#include "platform/testsupport/scoped_env.h"
#include "platform/testsupport/temp_folder.h"

namespace win {
namespace {

namespace fs = std::filesystem;
using testsupport::ScopedEnv;
using testsupport::TempFolder;

// A program of this test process's own, whose locks meet neither another
// test's nor a program running on the machine.
const std::string kProgram = "prueba" + std::to_string(getpid());

// Runs `probe` in a child process (as `account` when given) and gives back its
// answer.
bool InChildProcess(const std::function<bool()>& probe, const testsupport::Account* account = nullptr) {
  return testsupport::RunInChild([&] { return probe() ? 1 : 0; }, account) == 1;
}

bool OtherProcessSeesItTaken(const std::string& program) {
  return InChildProcess([&] { return InstanceLock(program).PrevInstance(); });
}

using NameHolder = testsupport::AbstractNameHolder;

class InstanceLockTest : public ::testing::Test {
 protected:
  // A folder for the lock's file, `account`'s own (this process's account's
  // without one) and closed to the others.
  std::string OwnFolder(const testsupport::Account* account) {
    std::string own = folder_ / "cuenta";
    fs::create_directories(own);
    fs::permissions(own, fs::perms::owner_all);
    if (!account) return own;
    fs::permissions(folder_.Path(), fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
    EXPECT_EQ(chown(own.c_str(), account->uid, account->gid), 0);
    return own;
  }

  TempFolder folder_;
  ScopedEnv runtime_{"XDG_RUNTIME_DIR", folder_.Path()};
};

TEST_F(InstanceLockTest, FirstCopyHoldsTheAccountsFirstName) {
  std::string first = "korva-" + std::to_string(geteuid());
  EXPECT_EQ(InstanceLock::Names("Korva"),
            (std::vector<std::string>{first, first + "-1", first + "-2", first + "-3"}));
  InstanceLock lock(kProgram);
  EXPECT_EQ(lock.LockState(), InstanceLock::State::Held);
  EXPECT_FALSE(lock.PrevInstance());
  EXPECT_EQ(lock.Name(), InstanceLock::Names(kProgram)[0]);
  EXPECT_EQ(lock.FaultText(), "");
}

// The lock is one place for the account: a second start sees the first
// whatever its session's folders, and another program's lock is apart.
TEST_F(InstanceLockTest, ASecondStartOfTheAccountSeesTheFirstWhateverItsFolders) {
  const std::vector<std::pair<const char*, std::optional<std::string>>> starts[] = {
      {{"XDG_RUNTIME_DIR", std::nullopt}},
      {{"XDG_RUNTIME_DIR", folder_ / "otra"}},
      {{"XDG_RUNTIME_DIR", std::nullopt}, {"XDG_CACHE_HOME", std::nullopt}, {"HOME", folder_ / "no/existe"}},
      {{"XDG_RUNTIME_DIR", std::nullopt}, {"TMPDIR", folder_ / "tmp"}},
  };
  InstanceLock lock(kProgram);
  for (const auto& variables : starts) {
    EXPECT_TRUE(InChildProcess([&] {
      for (const auto& [name, value] : variables) value ? setenv(name, value->c_str(), 1) : unsetenv(name);
      return InstanceLock(kProgram).PrevInstance();
    })) << variables.back().first;
  }
  EXPECT_FALSE(OtherProcessSeesItTaken(kProgram + "otro"));
}

TEST_F(InstanceLockTest, LockIsFreeAgainOnceItsHolderIsGone) {
  {
    InstanceLock lock(kProgram);
    ASSERT_TRUE(OtherProcessSeesItTaken(kProgram));
  }
  EXPECT_FALSE(OtherProcessSeesItTaken(kProgram));
  bool childHeldIt = InChildProcess([] {
    static InstanceLock lock(kProgram);
    return lock.LockState() == InstanceLock::State::Held;
  });
  EXPECT_TRUE(childHeldIt);
  EXPECT_EQ(InstanceLock(kProgram).LockState(), InstanceLock::State::Held);
}

TEST_F(InstanceLockTest, ProcessWideLockLastsAfterTheFirstQuestion) {
  EXPECT_FALSE(AnotherInstanceRunning(kProgram));
  EXPECT_FALSE(AnotherInstanceRunning(kProgram));
  EXPECT_TRUE(OtherProcessSeesItTaken(kProgram));
}

TEST_F(InstanceLockTest, ProcessWideQuestionSeesAnotherCopyRunning) {
  InstanceLock lock(kProgram);
  EXPECT_TRUE(InChildProcess([] { return AnotherInstanceRunning(kProgram); }));
}

// Names another account listens on ('R', root's, for a lock taken as an
// account of its own) or that a holder bound without answering ('S') are
// passed over; with all of them held the lock is held through its file in the
// account's folder, where one is given that no other account may write, and
// is otherwise told as not to be had, naming who holds each. Another
// account's file where the lock once lived keeps nothing out. Without root
// only the rows without another account run.
TEST_F(InstanceLockTest, NamesOthersHoldArePassedOverAndAllOfThemHeldAreTold) {
  bool root = testsupport::CanTakeAccounts();
  testsupport::Account account{4301, 4301, {}};
  std::string first = kProgram + "-" + std::to_string(root ? account.uid : geteuid());
  std::string own = OwnFolder(root ? &account : nullptr);
  std::string names[] = {first, first + "-1", first + "-2", first + "-3", own + "/." + kProgram + ".lck"};
  std::string silent = ": un proceso que no responde", other = ": la cuenta root";
  std::string allSilent =
      names[0] + silent + "; " + names[1] + silent + "; " + names[2] + silent + "; " + names[3] + silent;
  struct Case {
    std::string held;
    fs::perms folder;  // the account's folder's; none: no folder given
    int taken;         // -1: none; 4: the file in the account's folder
    std::string holders;
  };
  const fs::perms none = fs::perms::none, own700 = fs::perms::owner_all;
  const Case cases[] = {
      {"S", none, 1, ""},
      {"SSS", none, 3, ""},
      {"SSSS", none, -1, allSilent},
      {"SSSS", own700, 4, ""},
      {"SSSS", own700 | fs::perms::group_write, -1, allSilent},
      {"", none, 0, ""},
      {"R", none, 1, ""},
      {"RSRS", none, -1,
       names[0] + other + "; " + names[1] + silent + "; " + names[2] + other + "; " + names[3] + silent},
      {"RSRS", own700, 4, ""},
  };
  ScopedEnv tmpdir("TMPDIR", folder_.Path());
  for (const Case& c : cases) {
    if (!root && (c.held.empty() || c.held.find('R') != std::string::npos)) continue;
    SCOPED_TRACE("held: " + c.held);
    std::vector<std::unique_ptr<NameHolder>> holders;
    for (std::size_t i = 0; i < c.held.size(); ++i)
      holders.push_back(std::make_unique<NameHolder>(names[i], c.held[i] == 'R'));
    for (const auto& holder : holders) ASSERT_TRUE(holder->bound);
    if (c.held.empty()) close(open((folder_ / (first + ".lock")).c_str(), O_CREAT | O_WRONLY | O_CLOEXEC, 0600));
    if (c.folder != none) fs::permissions(own, c.folder);
    std::string fault = c.holders.empty() ? "" :
        "No se puede tomar el bloqueo del programa, que impide que esta cuenta lo ejecute dos veces a la vez: otros "
        "procesos ocupan todos sus nombres (" + c.holders + "). Pida al administrador que termine esos procesos.";
    EXPECT_TRUE(InChildProcess([&] {
      InstanceLock lock(kProgram, c.folder == none ? "" : own);
      return lock.Name() == (c.taken < 0 ? "" : names[c.taken]) && lock.FaultText() == fault &&
             lock.LockState() == (c.taken < 0 ? InstanceLock::State::Squatted : InstanceLock::State::Held);
    }, root ? &account : nullptr));
  }
}

// Another account (4303) answering on every name of 4301's lock, and putting
// what it can where the lock's file would be, keeps neither 4301's first start
// from holding the lock (through its file) nor a later start of 4301, under
// other session folders, from seeing it: while the names are held, and once
// they are let go and the later start binds the first name.
TEST_F(InstanceLockTest, AnotherAccountOnEveryNameNeitherKeepsTheAccountOutNorLetsASecondCopyIn) {
  if (!testsupport::CanTakeAccounts()) GTEST_SKIP() << "only root runs a child as another account";
  testsupport::SharingGroup accounts;
  const testsupport::Account& account = accounts.first;
  std::string own = OwnFolder(&account), file = own + "/." + kProgram + ".lck";
  std::string first = kProgram + "-" + std::to_string(account.uid);
  testsupport::StayingChild squatter([&] {
    static std::vector<std::unique_ptr<NameHolder>> holders;
    for (const std::string& name : {first, first + "-1", first + "-2", first + "-3"})
      holders.push_back(std::make_unique<NameHolder>(name, true));
    close(open(file.c_str(), O_CREAT | O_RDWR | O_CLOEXEC, 0666));
    symlink(folder_.Path().c_str(), file.c_str());
    return std::all_of(holders.begin(), holders.end(), [](const auto& holder) { return holder->bound; });
  }, accounts.outsider);
  ASSERT_TRUE(squatter.Answer());
  testsupport::StayingChild running([&] {
    static InstanceLock lock(kProgram, own);
    return lock.LockState() == InstanceLock::State::Held && lock.Name() == file;
  }, account);
  ASSERT_TRUE(running.Answer());
  fs::create_directories(folder_ / "otra");
  for (bool squatted : {true, false}) {
    if (!squatted) squatter.Stop();
    EXPECT_TRUE(InChildProcess([&] {
      for (const char* variable : {"XDG_RUNTIME_DIR", "HOME", "TMPDIR"})
        setenv(variable, (folder_ / "otra").c_str(), 1);
      return InstanceLock(kProgram, own).PrevInstance();
    }, &account)) << (squatted ? "names held" : "names let go");
  }
}

// A copy on a later name (its first ones squatted when it started) is seen by
// a start that finds the first name free, which lets that name go again.
TEST_F(InstanceLockTest, ACopyOnALaterNameIsSeenByAStartThatTakesAnEarlierOne) {
  std::vector<std::string> names = InstanceLock::Names(kProgram);
  auto squatter = std::make_unique<NameHolder>(names[0], false);
  InstanceLock lock(kProgram);
  ASSERT_EQ(lock.Name(), names[1]);
  squatter.reset();
  InstanceLock second(kProgram);
  EXPECT_TRUE(second.PrevInstance());
  EXPECT_TRUE(NameHolder(names[0], false).bound);
}

// A holder lets go of each start that asked: one that kept them would stop
// answering once its queue filled, and the next start would run beside it.
TEST_F(InstanceLockTest, AHolderAnswersHoweverManyStartsHaveAsked) {
  long limit = SOMAXCONN;
  std::ifstream("/proc/sys/net/core/somaxconn") >> limit;
  InstanceLock lock(kProgram);
  for (long start = 0; start < std::min<long>(limit, SOMAXCONN) + 2; ++start)
    ASSERT_TRUE(InstanceLock(kProgram).PrevInstance()) << "start " << start;
}

// With no socket from the system (no file left to open) the lock is told.
TEST_F(InstanceLockTest, ALockTheSystemGivesNoSocketForIsTold) {
  EXPECT_TRUE(InChildProcess([] {
    rlimit none{0, 0};
    setrlimit(RLIMIT_NOFILE, &none);
    InstanceLock lock(kProgram);
    return lock.LockState() == InstanceLock::State::Unavailable &&
           lock.FaultText() == "No se puede tomar el bloqueo del programa, que impide que esta cuenta lo ejecute "
                               "dos veces a la vez: el sistema no lo concede (Demasiados archivos).";
  }));
}

}  // namespace
}  // namespace win
