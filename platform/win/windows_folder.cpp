/*
 * Picks the folder where the settings files live: WINDIR when it is set and non-empty, otherwise
 * the account's configuration folder with /zep added. It also builds the text shown when a
 * settings file is missing. The configuration folder is XDG_CONFIG_HOME when that is absolute, and
 * otherwise the home folder's .config. The home folder comes from HOME, or else from the password
 * entry for the real user id.
 */
#include "platform/win/windows_folder.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <vector>

#include "platform/win/text_helpers.h"

namespace win {
namespace {

// An unset variable and an empty one both read as "", so callers treat them alike.
std::string Environment(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

// A relative $XDG_CONFIG_HOME is not a valid setting and is ignored, as desktop
// programs do, so that the folder never depends on the current folder.
std::string ConfigFolder() {
  std::string config = Environment("XDG_CONFIG_HOME");
  if (!config.empty() && config.front() == '/') return config;
  return detail::HomeFolder() + "/.config";
}

// Strips trailing slashes and backslashes but never the last character, so "/" stays "/" and "a//"
// becomes "a".
std::string WithoutTrailingSeparator(std::string path) {
  while (path.size() > 1 && (path.back() == '/' || path.back() == '\\')) path.pop_back();
  return path;
}

}  // namespace

std::string WindowsFolder() {
  std::string windir = Environment("WINDIR");
  if (!windir.empty()) return WithoutTrailingSeparator(windir);
  return WithoutTrailingSeparator(ConfigFolder()) + "/zep";
}

std::string MissingSettingsFileText(const std::string& path) {
  std::string windir = Environment("WINDIR");
  std::string variable = windir.empty()
                             ? "que no está definida (sin ella, lo buscan en la carpeta de configuración de la cuenta)"
                             : "que ahora nombra '" + windir + "'";
  return "No se encontró el archivo de configuración '" + path + "'.\n" +
         "Los programas lo buscan en la carpeta de Windows que nombra la variable WINDIR, " + variable + ".\n" +
         "Defina WINDIR con la carpeta de Windows de la suite (por ejemplo, export WINDIR=<carpeta de la "
         "suite>/windows) y vuelva a ejecutar el programa.";
}

long GetWindowsDirectory(std::string& buffer, long size) {
  std::string folder = WindowsFolder();
  long length = detail::CharCount(folder);
  // The size must hold the text plus a terminator; when it doesn't, the needed size comes back and
  // the buffer is not touched.
  if (length + 1 > size) return length + 1;
  buffer = folder;
  return length;
}

std::string detail::HomeFolder() {
  std::string home = Environment("HOME");
  if (home.empty()) home = HomeInLists(getuid());
  // With neither HOME nor a password entry, "/" is used, which gives "/.config/zep".
  return home.empty() ? "/" : home;
}

std::string detail::HomeInLists(uid_t uid) {
  long suggested = sysconf(_SC_GETPW_R_SIZE_MAX);
  // sysconf may give no hint (-1), so the buffer starts at 1024 bytes and doubles after each
  // ERANGE.
  std::vector<char> buffer(suggested > 0 ? static_cast<std::size_t>(suggested) : 1024);
  passwd entry{};
  passwd* found = nullptr;
  int error;
  while ((error = getpwuid_r(uid, &entry, buffer.data(), buffer.size(), &found)) == ERANGE)
    buffer.resize(buffer.size() * 2);
  // Any other error, a missing entry or a missing home folder gives "".
  return error == 0 && found && found->pw_dir ? found->pw_dir : "";
}

}  // namespace win
