#pragma once
#include <sys/types.h>

#include <string>

namespace win {

// The folder the programs know as the Windows folder: WIN.INI and the suite's
// settings file live there, and a profile file named without a folder is taken
// from it. $WINDIR when set, else $XDG_CONFIG_HOME/zep, else ~/.config/zep.
std::string WindowsFolder();

// What a person is told when a program's settings file, `path` (in the Windows
// folder), is not there: the file looked for, the variable WINDIR that names
// the folder and what it holds now (unset or empty: the account's own
// configuration folder is looked in), and what to do. Every program that
// reads its settings there says it in these words, lines apart.
std::string MissingSettingsFileText(const std::string& path);

// GetWindowsDirectory: when the folder and its terminating NUL fit in `size`
// characters, buffer receives the folder and the call returns its length; when
// they do not fit, buffer is left alone and the call returns the size needed.
long GetWindowsDirectory(std::string& buffer, long size);

namespace detail {
// The account's home folder: $HOME, else the system's lists' entry for it.
std::string HomeFolder();
// The home the system's lists (the password database) give the account `uid`;
// "" when they give none.
std::string HomeInLists(uid_t uid);
}  // namespace detail

}  // namespace win
