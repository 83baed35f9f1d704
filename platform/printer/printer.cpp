/*
 * Checks that each printer makes of a new font size, draw width or orientation, raising error 380
 * on a bad value, and the wording of a failed job's message.
 */
#include "platform/printer/printer.h"

#include "platform/vb/error.h"

namespace printer {
namespace {

constexpr int kValorNoValido = 380;
constexpr double kMaxFontSize = 2160;

}  // namespace

void CheckFontSize(double points) {
  // Written as a negated range so that a NaN size, which fails both comparisons, is refused too.
  if (!(points >= 1 && points <= kMaxFontSize)) vb::Raise(kValorNoValido);
}

void CheckDrawWidth(int width) {
  if (width < 1) vb::Raise(kValorNoValido);
}

void CheckOrientation(int orientation) {
  if (orientation != vbPRORPortrait && orientation != vbPRORLandscape) vb::Raise(kValorNoValido);
}

std::string FailureText(const std::string& what, const std::string& reason,
                        const std::string& destination) {
  return what + (reason.empty() ? "" : " (" + reason + ")") + ":\n" + destination;
}

}  // namespace printer
