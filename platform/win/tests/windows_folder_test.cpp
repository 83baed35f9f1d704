/*
 * Checks the choice of the Windows folder from WINDIR, XDG_CONFIG_HOME and HOME, the text that
 * reports a missing settings file, and GetWindowsDirectory's buffer rule. Each case sets or unsets
 * variables through ScopedEnv and compares the exact result.
 */
#include "platform/win/windows_folder.h"

#include <gtest/gtest.h>

#include <optional>
#include <utility>

#include "platform/testsupport/scoped_env.h"
#include "platform/testsupport/temp_folder.h"

namespace win {
namespace {

using testsupport::ScopedEnv;
using testsupport::TempFolder;

TEST(WindowsFolderTest, ComesFromWindirElseTheUsersConfigFolder) {
  TempFolder folder;
  std::string home = folder / "home";
  struct Case {
    std::optional<std::string> windir;
    std::optional<std::string> configHome;
    std::string expected;
  };
  // A non-empty WINDIR wins and loses its trailing separator. Otherwise an absolute
  // XDG_CONFIG_HOME is used with /zep added, and an unset, empty or relative one falls back to
  // HOME/.config/zep.
  const Case cases[] = {
      {folder / "windows", folder / "config", folder / "windows"},
      {folder / "windows/", std::nullopt, folder / "windows"},
      {"", folder / "config", folder / "config/zep"},
      {std::nullopt, folder / "config", folder / "config/zep"},
      {std::nullopt, folder / "config/", folder / "config/zep"},
      {std::nullopt, std::nullopt, home + "/.config/zep"},
      {std::nullopt, "", home + "/.config/zep"},
      {std::nullopt, "relative/config", home + "/.config/zep"},
  };
  ScopedEnv homeEnv("HOME", home);
  for (const Case& c : cases) {
    ScopedEnv windir("WINDIR", c.windir);
    ScopedEnv configHome("XDG_CONFIG_HOME", c.configHome);
    EXPECT_EQ(WindowsFolder(), c.expected)
        << c.windir.value_or("(unset)") << " " << c.configHome.value_or("(unset)");
  }
}

// WINDIR empty is WINDIR unset, as for the folder itself.
TEST(WindowsFolderTest, AMissingSettingsFileIsToldWithWhatWindirHolds) {
  const std::pair<std::optional<std::string>, std::string> cases[] = {
      {std::nullopt, "que no está definida (sin ella, lo buscan en la carpeta de configuración de la cuenta)"},
      {"", "que no está definida (sin ella, lo buscan en la carpeta de configuración de la cuenta)"},
      {"/srv/otra", "que ahora nombra '/srv/otra'"},
  };
  for (const auto& [windir, variable] : cases) {
    ScopedEnv windirEnv("WINDIR", windir);
    // The path in the text is given as it stands; only the clause about WINDIR changes between
    // cases.
    EXPECT_EQ(MissingSettingsFileText("/srv/otra/AJUSTES.INI"),
              "No se encontró el archivo de configuración '/srv/otra/AJUSTES.INI'.\n"
              "Los programas lo buscan en la carpeta de Windows que nombra la variable WINDIR, " + variable + ".\n"
              "Defina WINDIR con la carpeta de Windows de la suite (por ejemplo, export WINDIR=<carpeta de la "
              "suite>/windows) y vuelva a ejecutar el programa.")
        << windir.value_or("(unset)");
  }
}

TEST(WindowsFolderTest, GetWindowsDirectoryFillsTheBufferOnlyWhenTheFolderFits) {
  ScopedEnv windir("WINDIR", "/srv/zep/windows");
  const long length = 16;
  std::string buffer = "untouched";
  // "/srv/zep/windows" has 16 characters, so a size of 16 leaves no room for the terminator: 17
  // comes back and the buffer is left alone. With 17, the buffer gets the path and 16 comes back.
  EXPECT_EQ(GetWindowsDirectory(buffer, length), length + 1);
  EXPECT_EQ(buffer, "untouched");
  EXPECT_EQ(GetWindowsDirectory(buffer, length + 1), length);
  EXPECT_EQ(buffer, "/srv/zep/windows");
}

}  // namespace
}  // namespace win
