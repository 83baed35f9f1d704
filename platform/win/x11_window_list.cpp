/*
 * Lists the titles of the visible top-level windows of an X11 display, opening the display anew
 * for each call. VisibleTitles takes the window set from the root's _NET_CLIENT_LIST when a window
 * manager publishes it, otherwise from the root's children, and keeps only viewable windows with a
 * non-empty title. Titles come from _NET_WM_NAME as UTF-8, else from WM_NAME, which is widened
 * from Latin-1, taken as is, or converted by Xlib. While the queries run, an ErrorsIgnored guard
 * swaps in a handler that drops server errors, and ReadProperty frees every buffer Xlib hands
 * back.
 */
#include "platform/win/x11_window_list.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <memory>
#include <optional>

#include "platform/vb/encoding.h"

namespace win {
namespace {

// XGetWindowProperty counts length in 32-bit units, so 1 << 16 units allows up to 256 KiB of
// property data per read; anything beyond is left unread and `after` is ignored.
constexpr long kMaxPropertyLongs = 1L << 16;

struct DisplayCloser {
  void operator()(Display* display) const { XCloseDisplay(display); }
};
using DisplayHandle = std::unique_ptr<Display, DisplayCloser>;

// Returning 0 drops the error, so a window that vanished only makes its query fail.
int IgnoreError(Display*, XErrorEvent*) { return 0; }

// A window may close while it is being listed; the error that the server then
// reports must not end the program, which is what Xlib's own handler does.
class ErrorsIgnored {
 public:
  // XSetErrorHandler is process-wide and returns the handler it replaces, which is kept so the
  // destructor can restore it.
  explicit ErrorsIgnored(Display* display)
      : display_(display), previous_(XSetErrorHandler(IgnoreError)) {}
  ~ErrorsIgnored() {
    // Errors for requests still buffered arrive during XSync while errors are still ignored;
    // restoring first could let them reach the previous handler.
    XSync(display_, False);
    XSetErrorHandler(previous_);
  }
  ErrorsIgnored(const ErrorsIgnored&) = delete;
  ErrorsIgnored& operator=(const ErrorsIgnored&) = delete;

 private:
  Display* display_;
  int (*previous_)(Display*, XErrorEvent*);
};

struct Property {
  Atom type = None;
  int format = 0;
  std::string bytes;
  // A count of items in the property's format, not of bytes.
  unsigned long items = 0;
};

std::optional<Property> ReadProperty(Display* display, Window window, Atom name, Atom type) {
  Property property;
  unsigned long after = 0;
  unsigned char* data = nullptr;
  int status = XGetWindowProperty(display, window, name, 0, kMaxPropertyLongs, False, type,
                                  &property.type, &property.format, &property.items, &after,
                                  &data);
  // A type of None means the window has no such property.
  if (status != Success || property.type == None) {
    if (data) XFree(data);
    return std::nullopt;
  }
  // Xlib hands format-32 items back as C longs, so on a 64-bit system three window ids take 3 × 8
  // = 24 bytes, not 12.
  std::size_t unit = property.format == 32 ? sizeof(long) : property.format / 8;
  if (data) property.bytes.assign(reinterpret_cast<char*>(data), property.items * unit);
  if (data) XFree(data);
  return property;
}

std::optional<std::vector<Window>> ClientList(Display* display, Window root) {
  // With only_if_exists True, an atom nobody interned yields None and is not created: no window
  // manager has set the list.
  Atom clientList = XInternAtom(display, "_NET_CLIENT_LIST", True);
  if (clientList == None) return std::nullopt;
  std::optional<Property> property = ReadProperty(display, root, clientList, XA_WINDOW);
  // Only a format-32 WINDOW list is read as an array of longs below; anything else falls back to
  // the root's children.
  if (!property || property->type != XA_WINDOW || property->format != 32) return std::nullopt;
  const auto* ids = reinterpret_cast<const unsigned long*>(property->bytes.data());
  return std::vector<Window>(ids, ids + property->items);
}

std::vector<Window> RootChildren(Display* display, Window root) {
  Window rootReturn = 0;
  Window parent = 0;
  Window* children = nullptr;
  unsigned int count = 0;
  if (!XQueryTree(display, root, &rootReturn, &parent, &children, &count)) return {};
  std::vector<Window> windows(children, children + count);
  if (children) XFree(children);
  return windows;
}

bool IsVisible(Display* display, Window window) {
  XWindowAttributes attributes{};
  // A window that is gone fails XGetWindowAttributes and counts as not visible; IsViewable also
  // needs every ancestor mapped.
  return XGetWindowAttributes(display, window, &attributes) && attributes.map_state == IsViewable;
}

std::string Latin1ToUtf8(const std::string& bytes) {
  std::string text;
  // Each byte is taken as unsigned, so 0xE9 becomes code point 233 rather than a negative value.
  for (char c : bytes) text += vb::EncodeUtf8(static_cast<char32_t>(static_cast<unsigned char>(c)));
  return text;
}

std::optional<std::string> NetWmName(Display* display, Window window, Atom utf8) {
  Atom name = XInternAtom(display, "_NET_WM_NAME", False);
  std::optional<Property> property = ReadProperty(display, window, name, utf8);
  // Present but empty, _NET_WM_NAME still returns "" and WM_NAME is not consulted, so such a
  // window ends up skipped.
  if (!property || property->type != utf8 || property->format != 8) return std::nullopt;
  return property->bytes;
}

std::string ConvertedText(Display* display, XTextProperty& text) {
  char** list = nullptr;
  int count = 0;
  std::string converted;
  // The call returns Success or a positive count of characters it could not convert, so partial
  // conversions are kept; only the first string is used.
  if (Xutf8TextPropertyToTextList(display, &text, &list, &count) >= Success && count > 0)
    converted = list[0];
  if (list) XFreeStringList(list);
  return converted;
}

std::string WmName(Display* display, Window window, Atom utf8) {
  XTextProperty text{};
  if (!XGetWMName(display, window, &text) || !text.value) return "";
  std::string bytes(reinterpret_cast<char*>(text.value), text.nitems);
  std::string title = text.encoding == XA_STRING ? Latin1ToUtf8(bytes)
                      : text.encoding == utf8    ? bytes
                                                 : ConvertedText(display, text);
  XFree(text.value);
  return title;
}

std::string Title(Display* display, Window window, Atom utf8) {
  std::optional<std::string> title = NetWmName(display, window, utf8);
  return title ? *title : WmName(display, window, utf8);
}

}  // namespace

X11WindowList::X11WindowList(std::string displayName) : displayName_(std::move(displayName)) {}

bool X11WindowList::Reachable() const {
  // The handle closes the display as soon as the comparison is made; an empty name passes nullptr,
  // which makes Xlib use $DISPLAY.
  return DisplayHandle(XOpenDisplay(displayName_.empty() ? nullptr : displayName_.c_str())) != nullptr;
}

std::vector<std::string> X11WindowList::VisibleTitles() {
  DisplayHandle display(XOpenDisplay(displayName_.empty() ? nullptr : displayName_.c_str()));
  if (!display) return {};
  // It is declared after `display`, so it is destroyed first and syncs and restores the handler
  // while the display is still open.
  ErrorsIgnored errorsIgnored(display.get());
  Window root = DefaultRootWindow(display.get());
  Atom utf8 = XInternAtom(display.get(), "UTF8_STRING", False);
  std::optional<std::vector<Window>> clients = ClientList(display.get(), root);
  // A client list that exists but is empty gives no windows; the root's children are used only
  // when the list is absent.
  std::vector<Window> windows = clients ? *clients : RootChildren(display.get(), root);
  std::vector<std::string> titles;
  for (Window window : windows) {
    if (!IsVisible(display.get(), window)) continue;
    std::string title = Title(display.get(), window, utf8);
    if (!title.empty()) titles.push_back(title);
  }
  return titles;
}

}  // namespace win
