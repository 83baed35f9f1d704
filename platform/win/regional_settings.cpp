/*
 * Answers GetLocaleInfo for a fixed table of regional items from the [intl] section of WIN.INI,
 * read anew on each call through ProfileReading. A key the file lacks takes the table's prepared
 * value, and the locale argument is ignored.
 */
#include "platform/win/regional_settings.h"

#include <array>

#include "platform/win/profile.h"
#include "platform/win/text_helpers.h"

namespace win {
namespace {

struct RegionalItem {
  LCTYPE type;
  const char* key;
  const char* preparedValue;
};

constexpr std::array<RegionalItem, 15> kItems = {{
    {LOCALE_SDATE, "sDate", "/"},
    {LOCALE_SSHORTDATE, "sShortDate", "dd/MM/yyyy"},
    {LOCALE_STIME, "sTime", ":"},
    {LOCALE_STIMEFORMAT, "sTimeFormat", "hh:mm:ss tt"},
    {LOCALE_SDECIMAL, "sDecimal", "."},
    {LOCALE_STHOUSAND, "sThousand", ","},
    {LOCALE_IDIGITS, "iDigits", "2"},
    {LOCALE_SNEGATIVESIGN, "sNegativeSign", "-"},
    {LOCALE_INEGNUMBER, "iNegNumber", "1"},
    {LOCALE_ILZERO, "iLZero", "1"},
    {LOCALE_SMONDECIMALSEP, "sMonDecimalSep", "."},
    {LOCALE_SMONTHOUSANDSEP, "sMonThousandSep", ","},
    {LOCALE_ICURRDIGITS, "iCurrDigits", "2"},
    {LOCALE_ICURRENCY, "iCurrency", "0"},
    {LOCALE_INEGCURR, "iNegCurr", "2"},
}};

// A linear search over the table; a type outside it gives nullptr, which GetLocaleInfo answers
// with 0.
const RegionalItem* FindItem(LCTYPE type) {
  for (const RegionalItem& item : kItems)
    if (item.type == type) return &item;
  return nullptr;
}

}  // namespace

LCID GetUserDefaultLCID() { return kSpanishPeru; }

long GetLocaleInfo(LCID locale, LCTYPE type, std::string& buffer, long size) {
  std::string refusal;
  return GetLocaleInfo(locale, type, buffer, size, refusal);
}

long GetLocaleInfo(LCID, LCTYPE type, std::string& buffer, long size, std::string& refusal) {
  const RegionalItem* item = FindItem(type);
  refusal.clear();
  if (!item || size < 0) return 0;
  ProfileReading winIni("win.ini");
  // The refusal is taken before the NotRead check, so a refused WIN.INI both returns 0 and tells
  // why.
  refusal = winIni.Refusal();
  if (winIni.File().NotRead()) return 0;
  std::string value = winIni.File().Value("intl", item->key).value_or(item->preparedValue);
  // The count includes the terminating NUL. With sShortDate missing, the value is "dd/MM/yyyy", 10
  // characters, so needed is 11: size 0 returns 11, size 10 returns 0, and size 11 fills buffer
  // and returns 11.
  long needed = detail::CharCount(value) + 1;
  if (size == 0) return needed;
  if (needed > size) return 0;
  buffer = value;
  return needed;
}

}  // namespace win
