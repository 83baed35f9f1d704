#include "platform/qt/help_window.h"

#include <QKeyEvent>
#include <QTextBrowser>
#include <QUrl>
#include <QWindow>
#include <cctype>
#include <filesystem>
#include <optional>
#include <utility>

#include "platform/forms/constants.h"
#include "platform/qt/strings.h"
#include "platform/vb/app.h"
#include "platform/vb/file_system.h"
#include "platform/vb/places.h"

namespace formsqt {

namespace {

bool IsHtml(const std::filesystem::path& path) {
  std::string extension = path.extension().string();
  for (char& c : extension) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return extension == ".html" || extension == ".htm";
}

// The help file's name with the platform's folder separator.
std::string Slashed(const std::string& file) {
  std::string slashed = file;
  for (char& c : slashed) {
    if (c == '\\') c = '/';
  }
  return slashed;
}

// The bytes of a plain file, opened as the runtime opens a file to read:
// never waiting on a pipe, a socket or a device, never through another
// account's link. Nothing when it cannot be read so.
std::optional<QByteArray> PlainFileBytes(const std::string& path) {
  vb::Descriptor file;
  std::string refusal, bytes;
  if (vb::OpenToRead(path, file, refusal) != 0 || vb::ReadAll(file.Get(), bytes) != 0) return std::nullopt;
  return QByteArray::fromStdString(bytes);
}

bool IsPlainFile(const std::filesystem::path& path) {
  vb::Descriptor file;
  std::string refusal;
  return vb::OpenToRead(path.string(), file, refusal) == 0;
}

std::string PageAt(const std::filesystem::path& path) {
  if (IsHtml(path)) return IsPlainFile(path) ? path.string() : "";
  for (const char* extension : {".html", ".htm", ".HTML", ".HTM"}) {
    std::filesystem::path page = path;
    page.replace_extension(extension);
    if (IsPlainFile(page)) return page.string();
  }
  return "";
}

std::vector<std::string>& FurtherHelpFolders() {
  static std::vector<std::string> folders;
  return folders;
}

// The help window's page: Esc closes the window, as it closes the system's help.
// The page, and what it names, is read as a plain file, so that nothing put
// in its place keeps the program waiting.
class HelpBrowser : public QTextBrowser {
 public:
  QVariant loadResource(int type, const QUrl& name) override {
    if (!name.isLocalFile()) return QTextBrowser::loadResource(type, name);
    std::optional<QByteArray> bytes = PlainFileBytes(name.toLocalFile().toStdString());
    return bytes ? QVariant(*bytes) : QVariant();
  }

 protected:
  void keyPressEvent(QKeyEvent* event) override {
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
      hide();
      return;
    }
    QTextBrowser::keyPressEvent(event);
  }
};

}  // namespace

std::string HelpPageFor(const std::string& file, const std::string& programFolder,
                        const std::vector<std::string>& furtherFolders) {
  std::filesystem::path path(Slashed(file));
  std::string page = PageAt(path);
  if (!page.empty() || !path.has_filename()) return page;
  std::vector<std::string> folders = {programFolder};
  folders.insert(folders.end(), furtherFolders.begin(), furtherFolders.end());
  for (const std::string& folder : folders) {
    if (folder.empty()) continue;
    page = PageAt(std::filesystem::path(folder) / path.filename());
    if (!page.empty()) return page;
  }
  return "";
}

void SetFurtherHelpFolders(std::vector<std::string> folders) { FurtherHelpFolders() = std::move(folders); }

HelpWindow::HelpWindow() : browser_(std::make_unique<HelpBrowser>()) {
  browser_->setWindowTitle("Ayuda");
  browser_->setOpenExternalLinks(false);
  browser_->resize(640, 480);
}

HelpWindow::~HelpWindow() = default;

void HelpWindow::Show(const forms::HelpRequest& request) {
  if (request.command == forms::cdlHelpQuit) {
    browser_->hide();
    return;
  }
  std::string page = HelpPageFor(request.file, vb::App::Path(), FurtherHelpFolders());
  if (page.empty()) {
    browser_->setPlainText("No se puede abrir el archivo de ayuda " + ToQString(Slashed(request.file)) + ".");
  } else {
    browser_->setSource(QUrl::fromLocalFile(ToQString(page)));
    if (request.command == forms::cdlHelpContext && request.context != 0) {
      browser_->scrollToAnchor(QString::number(request.context));
    }
  }
  browser_->show();
  browser_->raise();
  browser_->activateWindow();
}

// A modal window blocks every window but those it stands for: the help window
// is made one of them, its transient child.
void HelpWindow::KeepBeside(QWidget* modal) {
  browser_->winId();
  QWindow* window = browser_->windowHandle();
  QWindow* owner = modal ? modal->windowHandle() : nullptr;
  if (window->transientParent() != owner) window->setTransientParent(owner);
}

}  // namespace formsqt
