#pragma once
#include <QString>
#include <string>
#include <vector>

class QWidget;

namespace formsqt {

// One button of a message box: its Spanish caption and the answer it gives.
struct MessageBoxButton {
  QString caption;
  int answer;
  friend bool operator==(const MessageBoxButton&, const MessageBoxButton&) = default;
};

// The buttons a MsgBox style asks for, in their order on the box.
std::vector<MessageBoxButton> MessageBoxButtons(int style);

// The width a window's title bar needs to show `title` whole beside the
// window's icon and buttons (no more than the screen's); a message box is
// never narrower, so that its title is never cut.
int TitleBarWidth(const QString& title);

// Shows a message box over `parent` and waits for the answer: the buttons,
// icon and default button of `style`, Escape and the close box answering
// Cancel where the box has a Cancel button (OK on a box with only OK). With
// `keepInView` the box is placed clear of that widget instead of centred.
int ShowMessageBox(QWidget* parent, const std::string& prompt, int style, const std::string& title,
                   QWidget* keepInView = nullptr);

}  // namespace formsqt
