/*
 * Routes the runtime's services through the shared application state and the single host it holds.
 * Message boxes, text measuring, help and the clipboard go to detail::RequireHost. DoEvents,
 * SendKeys, the mouse pointer and the active form read or change that shared state directly.
 * SendKeys only queues parsed keystrokes in app.input, which DoEvents and a waiting SendKeys hand
 * on through BackInLoop. ResetApplication puts that state back to its starting values and leaves
 * the host in place.
 */
#include "platform/forms/services.h"

#include <algorithm>
#include <cctype>

#include "platform/forms/form.h"
#include "platform/forms/input.h"
#include "platform/forms/user.h"
#include "platform/vb/app.h"
#include "platform/vb/encoding.h"

namespace forms {

int MsgBox(const std::string& prompt, int style, const std::string& title) {
  // An empty title is replaced by vb::App::Title(), so this call can't show a box with a blank
  // title.
  return detail::RequireHost().MsgBox(prompt, style, title.empty() ? vb::App::Title() : title);
}

int MsgBoxClearOf(const Control& keepInView, const std::string& prompt, int style,
                  const std::string& title) {
  return detail::RequireHost().MsgBoxClearOf(keepInView, prompt, style,
                                             title.empty() ? vb::App::Title() : title);
}

int DoEvents() {
  auto& app = detail::App();
  // BackInLoop runs first, so keys queued by SendKeys go out before the host's own queue; with no
  // host set, only those keys run.
  app.BackInLoop();
  if (app.host) app.host->DoEvents();
  return static_cast<int>(app.loaded.size());
}

bool InMessageLoop() {
  auto& app = detail::App();
  // The last entry of loopDepth is the depth of the innermost running loop, so any handler running
  // deeper makes this false. ResetApplication leaves loopDepth as {0}, so back() always has an
  // entry after a reset.
  return app.depth == app.loopDepth.back();
}

namespace {

std::string Upper(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return text;
}

// Matches brace names case-insensitively. The third field carries the character a key types (Enter
// 13, Esc 27, Backspace 8) and stays 0 for keys that type none.
Keystroke NamedKey(const std::string& name) {
  std::string key = Upper(name);
  if (key == "TAB") return {vbKeyTab, 0, 0};
  if (key == "ENTER") return {vbKeyReturn, 0, 13};
  if (key == "ESC" || key == "ESCAPE") return {vbKeyEscape, 0, 27};
  if (key == "BACKSPACE" || key == "BS" || key == "BKSP") return {vbKeyBack, 0, 8};
  if (key == "DELETE" || key == "DEL") return {vbKeyDelete, 0, 0};
  if (key == "INSERT" || key == "INS") return {vbKeyInsert, 0, 0};
  if (key == "HOME") return {vbKeyHome, 0, 0};
  if (key == "END") return {vbKeyEnd, 0, 0};
  if (key == "LEFT") return {vbKeyLeft, 0, 0};
  if (key == "RIGHT") return {vbKeyRight, 0, 0};
  if (key == "UP") return {vbKeyUp, 0, 0};
  if (key == "DOWN") return {vbKeyDown, 0, 0};
  // An F followed by a digit is a function key: "F5" gives vbKeyF1 + 5 - 1. stoi reads only the
  // leading digits, so "F1X" is F1.
  if (key.size() >= 2 && key[0] == 'F' && std::isdigit(static_cast<unsigned char>(key[1]))) {
    return {vbKeyF1 + std::stoi(key.substr(1)) - 1, 0, 0};
  }
  // Any other single character, such as "{+}" or "{~}", types itself. Decoding first lets one
  // multibyte UTF-8 character count as one.
  if (vb::DecodeUtf8(name).size() == 1) return KeystrokeFor(vb::DecodeUtf8(name)[0]);
  // An unknown name yields an empty Keystroke, which ParseKeys drops.
  return {};
}

}  // namespace

std::vector<Keystroke> ParseKeys(const std::string& keys) {
  std::vector<Keystroke> strokes;
  std::u32string text = vb::DecodeUtf8(keys);
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == U'{') {
      // The search starts at i + 2, so the character just after '{' belongs to the name even when
      // it is '}': "{}}" types '}'. With no closing brace, the '{' is typed as itself.
      std::size_t close = text.find(U'}', i + 2);
      if (close != std::u32string::npos) {
        Keystroke key = NamedKey(vb::EncodeUtf8(text.substr(i + 1, close - i - 1)));
        // An unknown name types nothing, but i still skips past its closing brace.
        if (key.keyCode || key.keyAscii) strokes.push_back(key);
        i = close;
        continue;
      }
    }
    strokes.push_back(text[i] == U'~' ? Keystroke{vbKeyReturn, 0, 13} : KeystrokeFor(text[i]));
  }
  return strokes;
}

void SendKeys(const std::string& keys, bool wait) {
  auto& app = detail::App();
  for (const Keystroke& key : ParseKeys(keys)) app.input.push_back(key);
  // With wait, the queued keys are delivered before SendKeys returns.
  if (wait) app.BackInLoop();
}

int TextWidth(const std::string& text, const Font& font) { return detail::RequireHost().TextWidth(text, font); }

void ShowHelp(const std::string& file, int command, long context) {
  detail::RequireHost().ShowHelp(HelpRequest{file, command, context});
}

int ScreenObject::MousePointer() const { return detail::App().mousePointer; }

void ScreenObject::SetMousePointer(int pointer) {
  auto& app = detail::App();
  // Setting the pointer it already has does not notify the host, so the host sees only changes.
  if (app.mousePointer == pointer) return;
  app.mousePointer = pointer;
  if (app.host) app.host->MousePointerChanged(pointer);
}

Form* ScreenObject::ActiveForm() const { return detail::App().active; }

Control* ScreenObject::ActiveControl() const {
  Form* form = ActiveForm();
  return form ? form->ActiveControl() : nullptr;
}

void ClipboardObject::Clear() { detail::RequireHost().SetClipboardText(""); }
std::string ClipboardObject::GetText() const { return detail::RequireHost().ClipboardText(); }
void ClipboardObject::SetText(const std::string& text) {
  detail::RequireHost().SetClipboardText(text);
}

const std::vector<Form*>& Forms() { return detail::App().loaded; }

// Compares pointers only, so a released form is never dereferenced.
bool IsLoaded(const Form* form) { return std::ranges::find(Forms(), form) != Forms().end(); }

void ResetApplication() {
  auto& app = detail::App();
  app.released.clear();
  app.defaults.clear();
  app.loaded.clear();
  app.shown.clear();
  app.modal.clear();
  app.active = nullptr;
  app.depth = 0;
  app.loopDepth = {0};
  app.input.clear();
  app.pumping = false;
  app.mousePointer = vbDefault;
}

}  // namespace forms
