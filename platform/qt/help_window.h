#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/forms/host.h"

class QTextBrowser;
class QWidget;

namespace formsqt {

// The page that stands for a help file: the file itself when it is HTML, else
// the HTML page of the same name beside it (AYUDA.HLP is read as AYUDA.html or
// AYUDA.htm). Backslashes are read as folder separators. Where the file is named
// there is none, the page of that name in `programFolder` (when given) stands
// for it, as the system's help also finds a help file in the program's own
// folder: a program run from where it was built finds its page there. Then the
// page of that name in each of `furtherFolders`, in their order: where an
// installation keeps the pages apart from the programs. "" when there is none.
std::string HelpPageFor(const std::string& file, const std::string& programFolder = {},
                        const std::vector<std::string>& furtherFolders = {});

// The further folders the help window looks in for a help file's page, after
// the file's own folder and the program's (HelpPageFor): a program installed
// with its pages apart names them as it starts. None until then.
void SetFurtherHelpFolders(std::vector<std::string> folders);

// The help window: the help file's HTML page in a browser, scrolled to the
// topic's anchor (the context number as the anchor's name). Esc closes it.
class HelpWindow {
 public:
  HelpWindow();
  ~HelpWindow();

  void Show(const forms::HelpRequest& request);
  // Keeps the window answering beside `modal`, the modal window in front
  // (nullptr for none), which would otherwise take its input away: the help is
  // read beside the window that called it, as the system's help, a program of
  // its own, is.
  void KeepBeside(QWidget* modal);
  QTextBrowser& Browser() { return *browser_; }

 private:
  std::unique_ptr<QTextBrowser> browser_;
};

}  // namespace formsqt
