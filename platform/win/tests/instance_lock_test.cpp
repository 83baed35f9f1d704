#include "platform/win/instance_lock.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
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

// A socket bound to an abstract name while it lives: listening, its account
// answers whoever asks; only bound, it answers no one.
struct NameHolder {
  NameHolder(const std::string& name, bool listens) {
    sockaddr_un address{AF_UNIX, {}};
    std::memcpy(address.sun_path + 1, name.data(), name.size());
    bound = bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(sa_family_t) + 1 + name.size()) == 0 &&
            (!listens || listen(fd, 8) == 0);
  }
  ~NameHolder() { close(fd); }
  int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  bool bound = false;
};

class InstanceLockTest : public ::testing::Test {
 protected:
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
// passed over; with all of them held the lock is told as not to be had,
// naming who holds each. Another account's file where the lock once lived
// keeps nothing out. Without root only the rows without another account run.
TEST_F(InstanceLockTest, NamesOthersHoldArePassedOverAndAllOfThemHeldAreTold) {
  bool root = testsupport::CanTakeAccounts();
  testsupport::Account account{4301, 4301, {}};
  std::string first = kProgram + "-" + std::to_string(root ? account.uid : geteuid());
  std::string names[] = {first, first + "-1", first + "-2", first + "-3"};
  std::string silent = ": un proceso que no responde", other = ": la cuenta root";
  struct Case {
    std::string held;
    int taken;  // -1: none
    std::string holders;
  };
  const Case cases[] = {
      {"S", 1, ""},
      {"SSS", 3, ""},
      {"SSSS", -1, names[0] + silent + "; " + names[1] + silent + "; " + names[2] + silent + "; " + names[3] + silent},
      {"", 0, ""},
      {"R", 1, ""},
      {"RSRS", -1, names[0] + other + "; " + names[1] + silent + "; " + names[2] + other + "; " + names[3] + silent},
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
    std::string fault = c.holders.empty() ? "" :
        "No se puede tomar el bloqueo del programa, que impide que esta cuenta lo ejecute dos veces a la vez: otros "
        "procesos ocupan todos sus nombres (" + c.holders + "). Pida al administrador que termine esos procesos.";
    EXPECT_TRUE(InChildProcess([&] {
      InstanceLock lock(kProgram);
      return lock.Name() == (c.taken < 0 ? "" : names[c.taken]) && lock.FaultText() == fault &&
             lock.LockState() == (c.taken < 0 ? InstanceLock::State::Squatted : InstanceLock::State::Held);
    }, root ? &account : nullptr));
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
