/*
 * Drives the consultation window from the main window and checks, for each kind of list named in
 * gsTipoConsulta, its caption, its statement and its grid, then its printing path. Consulta
 * registers a modal handler before showing the window, so the checks run while it is up and
 * CmdSalir then closes it. ImpresoraRegistra installs a report viewer that logs the file and mode
 * it gets, reads the written report back from RPT/ and answers with destino_. Listado rebuilds the
 * expected report line by line, so LineasEscritas can be compared with it whole.
 */
#include "formulario/core/windows/FrmConsultas.h"

#include <filesystem>

#include "formulario/core/windows/tests/ventanas_prueba.h"
#include "platform/testsupport/file_bytes.h"
#include "platform/vb/encoding.h"
#include "platform/vb/format.h"
#include "platform/vb/strings.h"

namespace korva::prueba {
namespace {

using Lineas = std::vector<std::string>;

// The lines every listing begins with, before its title; the orientation line appears twice.
const Lineas kCabecera = {"<!font!>Courier New<!/font!>", "<!Orientacion!>V<!/Orientacion!>",
                          "<!Color!>&H00FFFFC0&<!/Color!>", "<!Orientacion!>V<!/Orientacion!>"};

class FrmConsultasTest : public PruebaVentanas {
 protected:
  // The list of a kind shown from the main window's state; `accion` runs while
  // the window is shown, then it is closed with "&Salir".
  void Consulta(const std::string& tipo, const std::function<void(FrmConsultas&)>& accion) {
    Principal();
    gsTipoConsulta = tipo;
    // Registered before the modal Show, which returns only after CmdSalir has closed the window;
    // accion runs first.
    driver_.OnModal<FrmConsultas>([&](FrmConsultas& consultas) {
      accion(consultas);
      driver_.Click(consultas.CmdSalir);
    });
    forms::Instance<FrmConsultas>().Show(forms::vbModal);
  }
  void ImpresoraRegistra() {
    // Each viewer call is logged as file and mode, and the report just written is read back
    // decoded from Windows-1252; the returned destino_ tells the window where the report went.
    FijaVisorReporte([this](const std::string& sArchivo, const std::string& sModo) {
      impresos_.push_back(sArchivo + " " + sModo);
      escrito_ = vb::FromCp1252(ReadBytes(suite_.installFolder + "RPT/" + sArchivo));
      return destino_;
    });
  }
  Lineas LineasEscritas() const {
    Lineas lineas = vb::Split(escrito_, "\r\n");
    // A report ends with CRLF, so splitting leaves one empty last element; dropping it makes the
    // list comparable with Listado.
    if (!lineas.empty() && lineas.back().empty()) lineas.pop_back();
    return lineas;
  }
  // One listed row is two positioned lines, the code at x 500 and the text at x 2500, at height y,
  // not bold, size 8, on page hoja; Listado splits them at the newline.
  static std::string Fila(int y, const std::string& codigo, const std::string& texto, int hoja) {
    return "pPos|500|" + std::to_string(y) + "|" + codigo + "|False|8|" + std::to_string(hoja) +
           "|\npPos|2500|" + std::to_string(y) + "|" + texto + "|False|8|" + std::to_string(hoja) +
           "|";
  }
  static Lineas Encabezados(int hoja) {
    std::string h = std::to_string(hoja);
    return {"pPos|500|2500|Código|True|8|" + h + "|",
            "pPos|2500|2500|Descripción o Valor|True|8|" + h + "|"};
  }
  // The listing of document types 001 to n, page by page.
  Lineas Listado(int n) {
    // Rows start at y 2900 and step 250; the page turns right after the 51st row on it, so n = 51
    // ends with pNuevaHoja and page 1's headings and no row after them, and row 52 starts page 1
    // again at y 2900.
    Lineas lineas = kCabecera;
    lineas.push_back("pPos|1000|1500|Consulta de Tipos de Resolución|True|10|0|");
    int hoja = 0;
    int y = 2900;
    int enHoja = 0;
    for (const std::string& l : Encabezados(0)) lineas.push_back(l);
    for (int i = 1; i <= n; ++i) {
      std::string codigo = vb::Format(i, "000");
      for (const std::string& l : vb::Split(Fila(y, codigo, "TIPO " + codigo, hoja), "\n"))
        lineas.push_back(l);
      y += 250;
      if (++enHoja > 50) {
        ++hoja;
        enHoja = 0;
        y = 2900;
        lineas.push_back("pNuevaHoja");
        for (const std::string& l : Encabezados(hoja)) lineas.push_back(l);
      }
    }
    return lineas;
  }
  MessageBoxCall Impreso() const {
    return {"El reporte fue impreso satisfactoriamente", forms::vbInformation,
            "Consulta de Tipos de Resolución"};
  }

  std::vector<std::string> impresos_;
  std::string escrito_;
  DestinoReporte destino_ = DestinoReporte::Impresora;
};

// Each statement is expected character for character, doubled and trailing spaces included, and
// gsSQL must carry the same text.
TEST_F(FrmConsultasTest, EachKindShowsItsCaptionAndItsStatementAsWritten) {
  struct Caso {
    const char* tipo;
    const char* titulo;
    const char* sentencia;
  } casos[] = {
      {"R", "Consulta de Tipos de Resolución",
       "SELECT ARGUMENTO as codigo, mid(FUNCION,1,20) as descrip FROM PARAM WHERE NUMERO='726' "
       "order by 1"},
      {"S", "Consulta de Situación de la Deuda",
       "SELECT ARGUMENTO as codigo, mid(FUNCION,1,35) as descrip FROM PARAM WHERE NUMERO='897' "
       "order by 1"},
      {"D", "Consulta de Motivos de Desacuerdo",
       "SELECT ARGUMENTO as codigo, mid(FUNCION,1,31) as descrip FROM PARAM WHERE NUMERO='890'  "
       "order by 1"},
      {"I", "Consulta de Tipos de Impugnación",
       "SELECT  ARGUMENTO as codigo, mid(FUNCION,1,30) as descrip FROM PARAM WHERE NUMERO='889' "
       "order by 1 "},
      {"T", "Consulta de Tributos",
       "SELECT  mid(ARGUMENTO,2,3) & mid(ARGUMENTO,6,1) as codigo, mid(FUNCION,1,55) as descrip "
       "FROM PARAM WHERE NUMERO='725'  order by  1 "},
  };
  for (const Caso& c : casos) {
    Consulta(c.tipo, [&](FrmConsultas& consultas) {
      EXPECT_EQ(consultas.Caption(), c.titulo);
      EXPECT_EQ(consultas.Dta1.RecordSource(), c.sentencia);
      EXPECT_EQ(gsSQL, c.sentencia);
      EXPECT_EQ(consultas.Dta1.DatabaseName(), gsRutaBase);
      EXPECT_TRUE(consultas.grdConsultas.Enabled());
      EXPECT_GT(consultas.grdConsultas.RowCount(), 0) << c.tipo;
    });
  }
}

// The tax code is joined from two pieces of ARGUMENTO, so the grid shows four characters; the
// description is compared after trimming its padding.
TEST_F(FrmConsultasTest, TaxesShowTheFourCharacterFormOfTheirCode) {
  Consulta("T", [](FrmConsultas& consultas) {
    bool visto = false;
    for (long fila = 0; fila < consultas.grdConsultas.RowCount(); ++fila) {
      if (consultas.grdConsultas.CellText(fila, 0) != "3071") continue;
      visto = true;
      EXPECT_EQ(vb::Trim(consultas.grdConsultas.CellText(fila, 1)),
                "RENTA PERS. NATURAL - PRIMERA CATEGORIA");
    }
    EXPECT_TRUE(visto);
  });
}

// A kind outside the five cases keeps the design caption and binds no rows, so the grid stays
// disabled.
TEST_F(FrmConsultasTest, UnknownKindKeepsTheDesignCaptionAndShowsNoList) {
  Consulta("X", [](FrmConsultas& consultas) {
    EXPECT_EQ(consultas.Caption(), "Consultas");
    EXPECT_FALSE(consultas.grdConsultas.Enabled());
    EXPECT_EQ(consultas.grdConsultas.RowCount(), 0);
  });
}

// Row 1 is picked before printing, yet the recordset ends on its first row; the viewer is asked
// once with mode xx and the pointer ends as an arrow.
TEST_F(FrmConsultasTest, PrintWritesTheListingAndSendsItToThePrinter) {
  TiposDeResolucion(2);
  ImpresoraRegistra();
  driver_.Expect(Impreso());
  Consulta("R", [this](FrmConsultas& consultas) {
    driver_.PickRow(consultas.grdConsultas, 1);
    driver_.Click(consultas.cmdImprimir);
    EXPECT_EQ(consultas.Dta1.Recordset()->AbsolutePosition(), 0);
  });
  EXPECT_EQ(LineasEscritas(), Listado(2));
  EXPECT_EQ(impresos_, std::vector<std::string>{"Consultas.txt xx"});
  EXPECT_EQ(gsArchivoReporte, "Consultas.txt");
  EXPECT_EQ(gsSalida, "ARCHIVO");
  EXPECT_EQ(forms::Screen.MousePointer(), forms::vbArrow);
}

// The 52-row report is the last one written: 4 opening lines, title and 2 headings, 2 lines per
// row, then pNuevaHoja and 2 headings after row 51, putting row 52's code line at index 112 on
// page 1.
TEST_F(FrmConsultasTest, FiftyOneRowsFillOnePageAndStillTurnIt) {
  ImpresoraRegistra();
  for (int filas : {50, 51, 52}) {
    TiposDeResolucion(filas);
    driver_.Expect(Impreso());
    Consulta("R", [this](FrmConsultas& consultas) { driver_.Click(consultas.cmdImprimir); });
    Lineas lineas = LineasEscritas();
    EXPECT_EQ(lineas, Listado(filas)) << filas;
  }
  Lineas lineas = LineasEscritas();
  ASSERT_EQ(lineas.size(), 4u + 3u + 2u * 52u + 3u);
  EXPECT_EQ(lineas[7 + 2 * 51], "pNuevaHoja");
  EXPECT_EQ(lineas[7 + 2 * 51 + 3], "pPos|500|2900|052|False|8|1|");
}

// With no rows for kind I, printing only tells the user: no viewer call and no file.
TEST_F(FrmConsultasTest, PrintingAnEmptyListTellsTheUserAndWritesNothing) {
  ImpresoraRegistra();
  Ejecuta("DELETE FROM PARAM WHERE Numero = '889'");
  driver_.Expect(MessageBoxCall{"No existen registros para imprimir.", forms::vbInformation,
                                "Consulta de Tipos de Impugnación"});
  Consulta("I", [this](FrmConsultas& consultas) {
    EXPECT_FALSE(consultas.grdConsultas.Enabled());
    driver_.Click(consultas.cmdImprimir);
  });
  EXPECT_TRUE(impresos_.empty());
  EXPECT_FALSE(ExisteArchivo(gsRutaRPT + "Consultas.txt"));
}

// No viewer is installed, so the window says printing is missing, yet the file is written in full;
// its trailing CRLF gives the extra split element.
TEST_F(FrmConsultasTest, PrintWithoutThePrinterIsNeverAnnouncedAsPrinted) {
  TiposDeResolucion(1);
  driver_.Expect(MessageBoxCall{"La vista previa y la impresión de reportes aún no están instaladas",
                                forms::vbExclamation, "Consulta de Tipos de Resolución"});
  Consulta("R", [this](FrmConsultas& consultas) { driver_.Click(consultas.cmdImprimir); });
  EXPECT_EQ(vb::Split(vb::FromCp1252(ReadBytes(suite_.installFolder + "RPT/Consultas.txt")), "\r\n").size(),
            Listado(1).size() + 1);
}

// A viewer answering Ninguno means nothing was printed, so no box follows.
TEST_F(FrmConsultasTest, AReportThePrinterDidNotTakeIsNotAnnouncedAsPrinted) {
  TiposDeResolucion(1);
  ImpresoraRegistra();
  destino_ = DestinoReporte::Ninguno;
  Consulta("R", [this](FrmConsultas& consultas) { driver_.Click(consultas.cmdImprimir); });
  EXPECT_EQ(impresos_, std::vector<std::string>{"Consultas.txt xx"});
  EXPECT_TRUE(driver_.MessageBoxes().empty());
}

// A list the report folder cannot take (a plain file in its place) is told,
// and the window stays.
TEST_F(FrmConsultasTest, AListTheReportFolderCannotTakeIsToldAndTheWindowStays) {
  // A plain file named RPT takes the folder's place, so writing fails with error 76 before the
  // viewer is reached.
  TiposDeResolucion(1);
  ImpresoraRegistra();
  std::filesystem::remove_all(suite_.installFolder + "RPT");
  testsupport::WriteBytes(suite_.installFolder + "RPT", "no es una carpeta");
  driver_.Expect({"Error Técnico : ( 76) No se ha encontrado la ruta de acceso", forms::vbCritical, "Impresión"});
  Consulta("R", [this](FrmConsultas& consultas) {
    driver_.Click(consultas.cmdImprimir);
    EXPECT_TRUE(consultas.IsLoaded());
  });
  EXPECT_EQ(driver_.PendingAnswers(), 0u);
  EXPECT_TRUE(impresos_.empty());
}

TEST_F(FrmConsultasTest, ExitLetsTheWindowGo) {
  Consulta("R", [](FrmConsultas&) {});
  EXPECT_EQ(forms::LoadedInstance<FrmConsultas>(), nullptr);
}

}  // namespace
}  // namespace korva::prueba
