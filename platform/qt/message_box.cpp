#include "platform/qt/message_box.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QFontMetrics>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <algorithm>

#include "platform/forms/constants.h"
#include "platform/qt/strings.h"

namespace formsqt {

namespace {

using forms::vbAbort;
using forms::vbCancel;
using forms::vbIgnore;
using forms::vbNo;
using forms::vbOK;
using forms::vbRetry;
using forms::vbYes;

QMessageBox::Icon IconOf(int style) {
  switch (style & forms::vbIconMask) {
    case forms::vbCritical:
      return QMessageBox::Critical;
    case forms::vbQuestion:
      return QMessageBox::Question;
    case forms::vbExclamation:
      return QMessageBox::Warning;
    case forms::vbInformation:
      return QMessageBox::Information;
    default:
      return QMessageBox::NoIcon;
  }
}

QMessageBox::ButtonRole RoleOf(int answer) {
  switch (answer) {
    case vbOK:
    case vbYes:
    case vbRetry:
      return QMessageBox::AcceptRole;
    case vbNo:
      return QMessageBox::NoRole;
    case vbCancel:
    case vbAbort:
      return QMessageBox::RejectRole;
    default:
      return QMessageBox::ActionRole;
  }
}

// The answer Escape and the close box give, 0 where the box has none.
int EscapeAnswer(const std::vector<MessageBoxButton>& buttons) {
  for (const MessageBoxButton& button : buttons) {
    if (button.answer == vbCancel) return vbCancel;
  }
  return buttons.size() == 1 ? buttons.front().answer : 0;
}

constexpr int kGap = 8;

// Where a box of size `box` goes so that it covers nothing of `keep` (both on
// the screen's coordinates, `window` the window `keep` sits in): below `keep`
// where the screen has room, else above it, centred across the window. With
// room on neither side it stands at the screen's foot, over the end of `keep`
// rather than its first rows.
QPoint PlaceClearOf(const QRect& keep, const QRect& window, const QSize& box, const QRect& screen) {
  int across = std::clamp(window.x() + (window.width() - box.width()) / 2, screen.left(),
                          std::max(screen.left(), screen.right() + 1 - box.width()));
  int below = keep.bottom() + 1 + kGap;
  if (below + box.height() <= screen.bottom() + 1) return {across, below};
  int above = keep.top() - kGap - box.height();
  if (above >= screen.top()) return {across, above};
  return {across, std::max(screen.top(), screen.bottom() + 1 - box.height())};
}

// A message box that, once it has its size, moves clear of a widget.
class BoxClearOf final : public QMessageBox {
 public:
  BoxClearOf(QWidget* parent, QWidget* keepInView) : QMessageBox(parent), keepInView_(keepInView) {}

 protected:
  void showEvent(QShowEvent* event) override {
    QMessageBox::showEvent(event);
    if (!keepInView_ || !keepInView_->isVisible()) return;
    QRect keep(keepInView_->mapToGlobal(QPoint(0, 0)), keepInView_->size());
    QRect window = keepInView_->window()->frameGeometry();
    QScreen* screen = keepInView_->screen();
    QRect available = screen ? screen->availableGeometry() : window.united(keep);
    move(PlaceClearOf(keep, window, frameGeometry().size().expandedTo(size()), available));
  }

 private:
  QPointer<QWidget> keepInView_;
};

// A window manager draws a window's title in a font of its own, most often
// bold, between the window's icon and its buttons (minimise, maximise,
// close), each about as wide as the title bar is high. Qt sizes a message box
// for its text and buttons, allowing its title a few pixels more than the
// text: a short message left its title cut ("Error … ección").
constexpr int kTitleBarDecorations = 4 * 32 + 3 * kGap;

// The runtime's prompts break lines with vbCrLf.
QString PlainLines(const std::string& text) {
  QString lines = ToQString(text);
  lines.replace("\r\n", "\n");
  lines.replace('\r', '\n');
  return lines;
}

}  // namespace

int TitleBarWidth(const QString& title) {
  QFont font = QApplication::font("QMdiSubWindowTitleBar");
  font.setBold(true);
  int width = QFontMetrics(font).horizontalAdvance(title) + kTitleBarDecorations;
  QScreen* screen = QApplication::primaryScreen();
  return screen ? std::min(width, screen->availableGeometry().width()) : width;
}

std::vector<MessageBoxButton> MessageBoxButtons(int style) {
  switch (style & forms::vbButtonsMask) {
    case forms::vbOKCancel:
      return {{"Aceptar", vbOK}, {"Cancelar", vbCancel}};
    case forms::vbAbortRetryIgnore:
      return {{"Anular", vbAbort}, {"Reintentar", vbRetry}, {"Omitir", vbIgnore}};
    case forms::vbYesNoCancel:
      return {{"Sí", vbYes}, {"No", vbNo}, {"Cancelar", vbCancel}};
    case forms::vbYesNo:
      return {{"Sí", vbYes}, {"No", vbNo}};
    case forms::vbRetryCancel:
      return {{"Reintentar", vbRetry}, {"Cancelar", vbCancel}};
    default:
      return {{"Aceptar", vbOK}};
  }
}

int ShowMessageBox(QWidget* parent, const std::string& prompt, int style, const std::string& title,
                   QWidget* keepInView) {
  BoxClearOf box(parent, keepInView);
  box.setWindowTitle(ToQString(title));
  box.setTextFormat(Qt::PlainText);
  box.setText(PlainLines(prompt));
  box.setIcon(IconOf(style));
  // Qt keeps the box as narrow as its layout allows: the row of buttons, as
  // wide as the title bar needs, widens it so that the title shows whole.
  if (auto* buttonRow = box.findChild<QDialogButtonBox*>())
    buttonRow->setMinimumWidth(TitleBarWidth(box.windowTitle()));
  std::vector<MessageBoxButton> buttons = MessageBoxButtons(style);
  std::vector<QPushButton*> pushButtons;
  for (const MessageBoxButton& button : buttons) {
    pushButtons.push_back(box.addButton(button.caption, RoleOf(button.answer)));
  }
  std::size_t preferred = static_cast<std::size_t>((style & forms::vbDefaultMask) >> 8);
  box.setDefaultButton(pushButtons[preferred < pushButtons.size() ? preferred : 0]);
  int escape = EscapeAnswer(buttons);
  for (std::size_t i = 0; i < buttons.size(); ++i) {
    if (buttons[i].answer == escape) box.setEscapeButton(pushButtons[i]);
  }
  box.exec();
  for (std::size_t i = 0; i < buttons.size(); ++i) {
    if (box.clickedButton() == pushButtons[i]) return buttons[i].answer;
  }
  return escape != 0 ? escape : buttons.front().answer;
}

}  // namespace formsqt
