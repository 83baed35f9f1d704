/*
 * Tests zep::UtilidadesZEP's text fitting, padding, date checking and key filtering, each as a
 * table of cases run through one shared const instance.
 */
#include "platform/zep/utilidades_zep.h"

#include <gtest/gtest.h>

namespace {

const zep::UtilidadesZEP util;

// "ÑANDÚ" fitted to 6 gets exactly one trailing space, so length is counted in characters, not
// UTF-8 bytes.
TEST(UtilidadesZEP, AjustaTextoCutsOrFillsToTheExactLength) {
  struct Case {
    const char* texto;
    int longitud;
    const char* esperado;
  } cases[] = {
      {"001", 12, "001         "},
      {"030101ABCDEFGHIJ", 12, "030101ABCDEF"},
      {"ÑANDÚ", 6, "ÑANDÚ "},
      {"", 3, "   "},
      {"abc", 0, ""},
  };
  for (const auto& c : cases)
    EXPECT_EQ(util.AjustaTexto(c.texto, c.longitud), c.esperado) << c.texto;
}

// A two-character filler "ab" fills three places as "aaa", so only its first character repeats. An
// empty filler adds nothing, and "03  2010" (8 characters, wider than 7) is kept whole.
TEST(UtilidadesZEP, FillersPadToTheWidthAndLeaveLongerTextsWhole) {
  struct Case {
    const char* texto;
    int longitud;
    const char* relleno;
    const char* izquierda;
    const char* derecha;
  } cases[] = {
      {"5", 2, "0", "05", "50"},
      {"1234", 9, " ", "     1234", "1234     "},
      {"03  2010", 7, " ", "03  2010", "03  2010"},
      {"ñ", 3, "*", "**ñ", "ñ**"},
      {"12", 5, "ab", "aaa12", "12aaa"},
      {"12", 5, "", "12", "12"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(util.RellenaIzquierda(c.texto, c.longitud, c.relleno), c.izquierda) << c.texto;
    EXPECT_EQ(util.RellenaDerecha(c.texto, c.longitud, c.relleno), c.derecha) << c.texto;
  }
}

// Days past the calendar's last day, as dates or as bounds, are refused like
// any other day that does not exist, not raised as an overflow.
TEST(UtilidadesZEP, ValidaFechaAcceptsCalendarDatesWithinTheBounds) {
  // `hasta` defaults to 01/01/2500 with the lower bound fixed at 01/01/1850. The last three cases
  // override it: an upper bound that names no day, 32/12/9999, makes even 15/03/2010 invalid.
  struct Case {
    const char* fecha;
    bool valida;
    const char* hasta = "01/01/2500";
  } cases[] = {
      {"15/03/2010", true},  {"29/02/2008", true},  {"29/02/2010", false}, {"31/04/2010", false},
      {"00/01/2010", false}, {"01/13/2010", false}, {"01/01/1850", true},  {"01/01/2500", true},
      {"31/12/1849", false}, {"02/01/2500", false}, {"__/__/____", false}, {"1/3/2010", false},
      {"15-03-2010", false}, {"15/03/10", false},   {"", false},           {"29/02/2100", false},
      {"00/01/2000", false}, {"32/12/2499", false}, {"31/12/9999", false}, {"32/12/9999", false},
      {"62/11/9999", false}, {"93/10/9999", false}, {"99/12/9999", false}, {"01/01/0099", false},
      {"31/12/9999", true, "31/12/9999"},           {"32/12/9999", false, "31/12/9999"},
      {"15/03/2010", false, "32/12/9999"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(util.ValidaFecha(c.fecha, "01/01/1850", c.hasta) != 0, c.valida)
        << c.fecha << " " << c.hasta;
  // A valid date answers -1 rather than 1, and an empty bound makes any date invalid.
  EXPECT_EQ(util.ValidaFecha("15/03/2010", "01/01/1850", "01/01/2500"), -1);
  EXPECT_EQ(util.ValidaFecha("15/03/2010", "", "01/01/2500"), 0);
}

// Backspace (8) always passes and Enter (13) never does; 'a' and 241 are refused even with every
// flag set.
TEST(UtilidadesZEP, SoloNumerosLetsDigitsThroughAndTheFlaggedSigns) {
  struct Case {
    int tecla;
    bool punto, signo, coma;
    int esperado;
  } cases[] = {
      {'0', false, false, false, '0'}, {'9', false, false, false, '9'},
      {8, false, false, false, 8},     {13, false, false, false, 0},
      {'.', false, false, false, 0},   {'.', true, false, false, '.'},
      {'-', false, false, false, 0},   {'-', false, true, false, '-'},
      {',', false, false, false, 0},   {',', false, false, true, ','},
      {'a', true, true, true, 0},      {241, true, true, true, 0},
  };
  for (const auto& c : cases)
    EXPECT_EQ(util.SoloNumeros(c.tecla, c.punto, c.signo, c.coma), c.esperado) << c.tecla;
}

// 241→209 and 233→201 are the Windows-1252 pairs ñ/Ñ and é/É; digits and control codes come back
// unchanged.
TEST(UtilidadesZEP, MayusculaRaisesWindows1252Letters) {
  struct Case {
    int tecla;
    int esperado;
  } cases[] = {{'a', 'A'}, {'z', 'Z'}, {'A', 'A'}, {241, 209}, {233, 201},
               {'5', '5'}, {13, 13},   {8, 8},     {0, 0}};
  for (const auto& c : cases) EXPECT_EQ(util.Mayuscula(c.tecla), c.esperado) << c.tecla;
}

}  // namespace
