/*
 * Drives the print dialog against a scratch database. Each test inserts declaration headers, opens
 * the dialog with ConDialogo and clicks its options, annex boxes and buttons through the driver.
 * It then checks the SPOOL rows, the spool files handed over with their mode (mostrados_) and
 * every message box the driver was told to expect. Spool files take eight-digit sequence names, so
 * the first report of a test is 00000001.PRN. Annex writers a test installs are cleared in
 * TearDown, before the base fixture's own.
 */
#include "formulario/printing/frmImprimir.h"

#include <unistd.h>

#include <filesystem>

#include "formulario/printing/ImpCabeceras.h"
#include "formulario/printing/tests/prueba_impresion.h"
#include "formulario/printing/tests/pagina_declaracion.h"
#include "platform/testsupport/temp_folder.h"
#include "platform/vb/shared_files.h"

namespace korva::prueba {
namespace {

class ImprimirTest : public PruebaImpresion {
 protected:
  void SetUp() override {
    PruebaImpresion::SetUp();
    CapturaReportes();
  }
  void TearDown() override {
    // Both writers go back to empty so a failing or no-op writer installed by one test never
    // reaches the next; this runs before the base TearDown.
    FijaEscritoresAnexos({}, {});
    PruebaImpresion::TearDown();
  }

  // Zero-padded names sort in the order the reports were registered, so rows come out oldest
  // first; an empty Filas means nothing stayed registered.
  Filas Spool() {
    return Consulta("SELECT CodRep, Archivo, tip_doc_d, doc_id_d FROM SPOOL ORDER BY Archivo");
  }
};

TEST_F(ImprimirTest, ListsTheDeclarationsTheUserMaySeeWithTheirKeysHidden) {
  InsertaCabecera({kRucRio, "200912", 2});
  InsertaCabecera({kRucAndina, "201003", 1});
  InsertaCabecera({kRucHuaman, "201001", 3});
  // The sixth field is a correlative; only this header appears in the sent listing of the third
  // case below.
  InsertaCabecera({kRucAndina, "201002", 5, "", "", "007"});
  using Rejas = std::vector<std::vector<std::string>>;
  struct Caso {
    bool enviadas;
    const char* tipoUsuario;
    Rejas filas;
  } casos[] = {
      {false, "1",
       {{kRucAndina, kNombreAndina, "0942", "TESORO      ", "032010", ""},
        {kRucRio, kNombreRio, "0942", "ESSALUD     ", "122009", ""}}},
      {false, "0",
       {{kRucHuaman, kNombreHuaman, "0942", "ONP         ", "012010", ""},
        {kRucAndina, kNombreAndina, "0942", "TESORO      ", "032010", ""},
        {kRucRio, kNombreRio, "0942", "ESSALUD     ", "122009", ""}}},
      {true, "1", {{kRucAndina, kNombreAndina, "0942", "FONAVI      ", "022010", "007"}}},
  };
  for (const Caso& c : casos) {
    // Set before ConDialogo so the dialog opened for this case sees the new type; with type "1"
    // the Huaman declaration is not listed, with "0" it is.
    Ejecuta(std::string("UPDATE CLAVES SET Tipo = '") + c.tipoUsuario + "'");
    ConDialogo(c.enviadas, [&](frmImprimir& frm) {
      EXPECT_EQ(frm.Caption(), "Imprimir ");
      // Columns 2, 3, 4, 5, 7 and 8: RUC, name, form, entity padded to twelve, period and
      // correlative; period 201003 is shown as "032010".
      EXPECT_EQ(Rejilla(frm.grdImprimir, {2, 3, 4, 5, 7, 8}), c.filas);
      std::vector<bool> visibles;
      for (int col = 0; col < 9; ++col) visibles.push_back(frm.grdImprimir.Columns(col).Visible());
      // Columns 0 and 6 stay hidden; column 8, the correlative, is shown only in the sent listing.
      EXPECT_EQ(visibles,
                (std::vector<bool>{false, true, true, true, true, true, false, true, c.enviadas}));
      EXPECT_EQ(frm.grdImprimir.Columns(1).Text(), "R.U.C.      ");
      MDIFrm& principal = Principal();
      // The status bar follows the first row of the grid: its RUC and its period as shown there.
      EXPECT_EQ(principal.BarradeEstadoZEP1.numdoc(), c.filas[0][0]);
      EXPECT_EQ(principal.BarradeEstadoZEP1.periodo_ejercicio(), c.filas[0][4]);
    });
  }
}

// The user's name reaches the list's statement as a quoted text.
TEST_F(ImprimirTest, UserNameWithAQuoteStillListsHisDeclarants) {
  InsertaCabecera({kRucAndina, "201003", 1});
  Principal();
  gsSysUser = "O'BRIEN";
  // The quote is doubled inside the SQL literal, so the stored usuario is exactly O'BRIEN,
  // matching gsSysUser; the declarant must still be listed and no error box may appear.
  Ejecuta("UPDATE CONT SET usuario = 'O''BRIEN' WHERE doc_id_d = " + vb::SqlText(kRucAndina));
  ConDialogo(false, [&](frmImprimir& frm) {
    EXPECT_EQ(Rejilla(frm.grdImprimir, {2}), (std::vector<std::vector<std::string>>{{kRucAndina}}));
  });
  EXPECT_TRUE(driver_.MessageBoxes().empty());
}

TEST_F(ImprimirTest, DeclarationAloneTakesNoAnnexesAndAnnexesNeedOneTicked) {
  InsertaCabecera({kRucAndina, "201003", 1});
  ConDialogo(false, [&](frmImprimir& frm) {
    // Two characters per annex box, "e" or "-" for enabled and then its value; the ten boxes give
    // twenty characters.
    auto estado = [&frm] {
      std::string s;
      for (forms::CheckBox* c : frm.chkAnexos.Elements())
        s += (c->Enabled() ? "e" : "-") + std::to_string(c->Value());
      return s;
    };
    EXPECT_TRUE(frm.OptImp(0).Value());
    // Option 0 prints the declaration alone, so every annex box starts disabled and unticked.
    EXPECT_EQ(estado(), "-0-0-0-0-0-0-0-0-0-0");
    driver_.Click(frm.OptImp(1));
    // Option 1 with no annex ticked: button 1 is refused with this box, expected before the click.
    driver_.Expect({"Debe indicar el/los  anexo(s)", forms::vbCritical, "Imprimir "});
    driver_.Click(frm.CmdImprimir(1));
    driver_.Click(frm.chkAnexos(3));
    driver_.Click(frm.chkAnexos(9));
    EXPECT_EQ(estado(), "e0e0e0e1e0e0e0e0e0e1");
    driver_.Click(frm.OptImp(0));
    // Passing through option 0 clears the ticks; option 2 enables the boxes again but empty, so
    // button 0 is refused the same way.
    driver_.Click(frm.OptImp(2));
    EXPECT_EQ(estado(), "e0e0e0e0e0e0e0e0e0e0");
    driver_.Expect({"Debe indicar el/los  anexo(s)", forms::vbCritical, "Imprimir "});
    driver_.Click(frm.CmdImprimir(0));
  });
  // Both refusals left no SPOOL row, handed nothing over and consumed every expected box.
  EXPECT_EQ(Spool(), Filas{});
  EXPECT_EQ(mostrados_, Lineas{});
  EXPECT_EQ(driver_.PendingAnswers(), 0u);
}

// Each button and option registers its own report code; a preview is
// registered under document type 6, a print under the declaration's own.
TEST_F(ImprimirTest, PreviewAndPrintRegisterTheirReportAndHandItOver) {
  Ejecuta(
      "INSERT INTO CONT (tip_doc_d, doc_id_d, nombre, usuario) VALUES (1, '41234567', "
      "'PEREZ LUIS', 'USUARIO')");
  // The last field, 1, is the declaration's document type, which a print registers; a preview
  // registers 6 instead.
  InsertaCabecera({"41234567", "201003", 1, "15/04/2010", "20/04/2010", "", 1});
  // No-op annex writers let options 1 and 2 produce a report without writing any annex content.
  FijaEscritoresAnexos([](auto&&...) {}, [](auto&&...) {});
  struct Caso {
    int boton;
    int opcion;
    const char* codigo;
    const char* tipDoc;
    const char* modo;
  } casos[] = {{0, 0, "F36001", "6", "Vprevia"}, {0, 1, "F36002", "6", "Vprevia"},
               {0, 2, "F36001", "6", "Vprevia"}, {1, 0, "FR0001", "1", "xx"},
               {1, 1, "FR0003", "1", "xx"},      {1, 2, "FR0004", "1", "xx"}};
  Filas esperadas;
  Lineas mostrados;
  ConDialogo(false, [&](frmImprimir& frm) {
    for (const Caso& c : casos) {
      // Options 1 and 2 need an annex ticked; option 0 is chosen again after each case to clear it
      // for the next.
      driver_.Click(frm.OptImp(c.opcion));
      if (c.opcion != 0) driver_.Click(frm.chkAnexos(0));
      driver_.Click(frm.CmdImprimir(c.boton));
      // The expected name is the count of registrations so far plus one, padded to eight digits:
      // the third case expects 00000003.PRN.
      std::string archivo = vb::Format(static_cast<int>(esperadas.size()) + 1, "00000000") + ".PRN";
      esperadas.push_back({c.codigo, archivo, c.tipDoc, "41234567"});
      // Button 0 hands the file over as "Vprevia", button 1 as "xx".
      mostrados.push_back(archivo + " " + c.modo);
      driver_.Click(frm.OptImp(0));
    }
  });
  EXPECT_EQ(Spool(), esperadas);
  EXPECT_EQ(mostrados_, mostrados);
  // After the last click the pointer is back to the default one.
  EXPECT_EQ(driver_.MousePointers().back(), forms::vbDefault);
}

// The page of a stored declaration, pending (DET) or sent (HDET, by its
// correlative), for each payment form: the boxes of its entity's block.
TEST_F(ImprimirTest, DeclarationPageShowsTheStoredBoxesOfEachPaymentForm) {
  // Sixteen spaces: how the page shows a numeric field with no value.
  const std::string b16(16, ' ');
  // For 201003 (form 1) the page shows 12345.6 as "12,346", 1028.5 as "1,029" and 2469.49 as
  // "2,469", each right-aligned in sixteen; boxes 900, 0 and 536 "Null" are stored too.
  Guarda({kRucAndina, "201003", 1},
         {{"500", "12345.6"}, {"501", "0"}, {"502", "0"}, {"503", "12"}, {"504", "1028.5"},
          {"505", "030701"}, {"506", "1"}, {"535", "2469.49"}, {"551", "100"},
          {"541", "15/04/2010"}, {"721", "1.5"}, {"900", "x"}, {"0", "x"}, {"536", "Null"}});
  // Two sent declarations share period 201004 and differ by correlative; the 002 one must be read,
  // so 80000 shows as "80,000" and not 1.
  Guarda({kRucAndina, "201004", 2, "", "", "002"},
         {{"507", "80000"}, {"508", "1"}, {"509", "6"}, {"513", "0"}, {"561", "010"}});
  Guarda({kRucAndina, "201004", 2, "", "", "001"}, {{"507", "1"}, {"508", "2"}});
  // Form 8: 1500000 shows as "1,500,000" and 55000.5 rounds to "55,001".
  Guarda({kRucAndina, "201005", 8},
         {{"528", "1500000"}, {"529", "2"}, {"530", "3"}, {"531", "24"}, {"532", "55000.5"},
          {"534", "7"}, {"539", "300000"}, {"591", "001"}});
  // Only boxes 515 and 722 are stored, so the ONP page is all blanks.
  Guarda({kRucAndina, "201006", 3, "", "", "001"}, {{"515", "9"}, {"722", "x"}});
  struct Caso {
    const char* correl;
    const char* periodo;
    Modalidad pagina;
  } casos[] = {
      {"", "032010",
       {500, 535, "TESORO", "          12,346", "Fraccionamiento", b16, "              12",
        "           1,029", "           30701", "              SI", "           2,469",
        "      - Carta fianza ", "      15/04/2010"}},
      {"002", "042010",
       {507, 536, "ESSALUD", "          80,000", "Aplazamiento", "               6", b16, b16, b16,
        "              NO", b16, "      - Hipoteca ", "      "}},
      {"", "052010",
       {528, 539, "FONCOMUN", "       1,500,000", "Aplaz. con fracc.", "               3",
        "              24", "          55,001", b16, "", "         300,000",
        "      - Garantía mobiliaria", "      "}},
      {"001", "062010",
       {514, 537, "ONP", b16, "", b16, b16, b16, b16, "", b16, "      ", "      "}},
  };
  for (const Caso& c : casos) {
    // A non-empty correlative opens the sent listing, an empty one the pending listing.
    ConDialogo(*c.correl != 0, [&](frmImprimir& frm) {
      Elige(frm, c.periodo, c.correl);
      driver_.Click(frm.CmdImprimir(0));
    });
    Lineas esperadas = PaginaDeclaracion(c.pagina);
    // The captured spool ends with the page count tag, one page here.
    esperadas.push_back("<!nHojas!>1<!/nHojas!>");
    EXPECT_EQ(lineas_, esperadas) << c.periodo;
    // Box 721 stored 1.5 for 201003, yet the global array holds an empty value after each page.
    EXPECT_EQ(gsCasillas[721], "");
  }
}

// A report the driver could not finish is neither shown nor printed: the user
// is told why, and its file and SPOOL row go.
TEST_F(ImprimirTest, DriverErrorIsToldAndTheHalfWrittenReportGoes) {
  InsertaCabecera({kRucAndina, "201003", 1});
  struct Caso {
    int boton;
    int error;
    const char* mensaje;
  } casos[] = {{1, 20545, "La Impresión ha sido Cancelada."},
               {0, 380, "No Existe Información a Imprimir.Verifique."},
               {1, 482, "No existe una impresora seleccionada.Verifique."},
               {0, 53, "Error Técnico : ( 53) No se ha encontrado el archivo"},
               {1, 438,
                "Error Técnico : ( 438) Los anexos y los reportes de garantía no están "
                "disponibles en esta versión del módulo."}};
  ConDialogo(false, [&](frmImprimir& frm) {
    // Option 2 with annex 0 ticked, so both buttons reach the annex writers.
    driver_.Click(frm.OptImp(2));
    driver_.Click(frm.chkAnexos(0));
    for (const Caso& c : casos) {
      int error = c.error;
      // Writes a vertical header into the open spool and then raises the case's error, so a
      // half-written file exists when the error arrives; 53 carries its own description.
      auto falla = [error](auto&&...) {
        int iHoja = 0;
        ImprimeCabeceraVertical(iHoja, 0, "");
        if (error == 53) vb::Raise(error, "No se ha encontrado el archivo");
        vb::Raise(error);
      };
      // Error 438 comes from having no writers at all rather than from a raised error.
      if (error == 438)
        FijaEscritoresAnexos({}, {});
      else
        FijaEscritoresAnexos(falla, falla);
      driver_.Expect({c.mensaje, forms::vbCritical, "Impresión"});
      driver_.Click(frm.CmdImprimir(c.boton));
      // After each error the dialog stays open for the next case.
      EXPECT_TRUE(frm.IsLoaded());
    }
  });
  EXPECT_EQ(driver_.PendingAnswers(), 0u);
  EXPECT_EQ(mostrados_, Lineas{});
  EXPECT_EQ(Spool(), Filas{});
  // No half-written report is left behind and nothing was handed over.
  EXPECT_EQ(vb::Dir(CarpetaRPT() + "*.PRN"), "");
}

// A link at the report's name is refused, not written through: the box says
// what stands there and asks for the administrator, and the link is left for
// the administrator, as the box says; the report's SPOOL row goes.
TEST_F(ImprimirTest, ALinkAtTheReportsNameIsRefusedAndLeftForTheAdministrator) {
  InsertaCabecera({kRucAndina, "201003", 1});
  testsupport::TempFolder fuera;
  fuera.Write("blanco", "intacto");
  // The name the first report of the test would take now holds a link to a file outside the report
  // folder.
  std::string enlace = CarpetaRPT() + "00000001.PRN";
  std::filesystem::create_symlink(fuera / "blanco", enlace);
  ConDialogo(false, [&](frmImprimir& frm) {
    driver_.Expect({"Error Técnico : ( 70) Permiso denegado: en lugar del archivo '" + enlace + "' hay un enlace "
                    "de la cuenta " + vb::AccountName(geteuid()) + " (esta cuenta) a otro lugar, y el programa no "
                    "escribe a través de un enlace. Pida al administrador que lo retire.",
                    forms::vbCritical, "Impresión"});
    driver_.Click(frm.CmdImprimir(1));
  });
  EXPECT_EQ(driver_.PendingAnswers(), 0u);
  // The link is neither removed nor followed: it stays, and its target keeps its content.
  EXPECT_TRUE(std::filesystem::is_symlink(enlace));
  EXPECT_EQ(fuera.Read("blanco"), "intacto");
  EXPECT_EQ(Spool(), Filas{});
}

TEST_F(ImprimirTest, DatabaseErrorOfTheDialogIsToldAndLeavesItOpen) {
  InsertaCabecera({kRucAndina, "201003", 1});
  ConDialogo(false, [&](frmImprimir& frm) {
    // The table is dropped after the dialog loaded its list, so only the button's own query meets
    // the missing table.
    Ejecuta("DROP TABLE DET");
    driver_.Expect(
        {"El motor de base de datos no encuentra la tabla o consulta de entrada 'DET'.\n3078",
         forms::vbCritical, "Error"});
    driver_.Click(frm.CmdImprimir(1));
    EXPECT_TRUE(frm.IsLoaded());
  });
  EXPECT_EQ(driver_.PendingAnswers(), 0u);
  EXPECT_EQ(Spool(), Filas{});
}

// Enter or a double click on a row previews it; afterwards the list is read
// again and the same row is current.
TEST_F(ImprimirTest, EnterOrDoubleClickPreviewsTheRowAndTheListComesBackToIt) {
  InsertaCabecera({kRucAndina, "201003", 1});
  InsertaCabecera({kRucRio, "200912", 2});
  ConDialogo(false, [&](frmImprimir& frm) {
    // Row 1 holds the Rio declaration; the double click previews it as 00000001.PRN.
    driver_.DblClickRow(frm.grdImprimir, 1);
    // The list was read again after the preview and the same row is current.
    EXPECT_EQ(frm.grdImprimir.CurrentRow(), 1);
    // Enter (key 13) previews the current row again, which is why Rio appears twice in SPOOL.
    driver_.Key(frm, 13);
    driver_.PickRow(frm.grdImprimir, 0);
    driver_.Click(frm.CmdImprimir(1));
    EXPECT_EQ(frm.grdImprimir.CurrentRow(), 0);
  });
  EXPECT_EQ(mostrados_,
            (Lineas{"00000001.PRN Vprevia", "00000002.PRN Vprevia", "00000003.PRN xx"}));
  EXPECT_EQ(Consulta("SELECT doc_id_d FROM SPOOL ORDER BY Archivo"),
            (Filas{{kRucRio}, {kRucRio}, {kRucAndina}}));
}

TEST_F(ImprimirTest, RegionalSettingsThatDifferStopEveryButton) {
  InsertaCabecera({kRucAndina, "201003", 1});
  // A date separator other than "/" makes every button show the regional box instead of running.
  EscribeRegional("sDate", "-");
  MessageBoxCall regional{"- Debe configurar como separador de Fechas : ( / ) \n" + kCierreRegional,
                          forms::vbCritical, "Error de configuración"};
  ConDialogo(false, [&](frmImprimir& frm) {
    for (int boton : {0, 1, 2}) {
      driver_.Expect(regional);
      driver_.Click(frm.CmdImprimir(boton));
    }
    EXPECT_TRUE(frm.IsLoaded());
    // The separator is put back while the dialog is still open.
    EscribeRegional("sDate", "/");
  });
  EXPECT_EQ(Spool(), Filas{});
}

TEST_F(ImprimirTest, EmptyListLeavesTheGridDisabledAndTheButtonsIdle) {
  ConDialogo(false, [&](frmImprimir& frm) {
    // With no declarations the grid is disabled, and both clicks below register and hand over
    // nothing.
    EXPECT_FALSE(frm.grdImprimir.Enabled());
    driver_.Click(frm.CmdImprimir(0));
    driver_.Click(frm.CmdImprimir(1));
  });
  EXPECT_EQ(mostrados_, Lineas{});
  EXPECT_EQ(Spool(), Filas{});
}

}  // namespace
}  // namespace korva::prueba
