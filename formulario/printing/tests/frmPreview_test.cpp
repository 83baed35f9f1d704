/*
 * Tests the preview window and the printing of spool files through MuestraReporte. Each test
 * writes a spool file with EscribeSpool, then either opens it in "Vprevia" mode with Preliminar,
 * which checks canvases, toolbar and scroll bars from inside the modal window before pressing
 * Salir, or prints it and compares the calls recorded by the fake printer service in impresoras_.
 * Textos reduces a canvas to its text commands as "x,y font size [bold] text". A second fixture
 * prints the code lookup list straight to the printer or to a PDF.
 */
#include "formulario/printing/frmPreview.h"

#include <malloc.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>

#include "formulario/printing/tests/prueba_impresion.h"
#include "platform/vb/files.h"

namespace korva::prueba {
namespace {

using forms::DrawCommand;

// Font, portrait orientation and background colour tags that every generated report starts with.
const Lineas kCabecera = {"<!font!>Courier New<!/font!>", "<!Orientacion!>V<!/Orientacion!>",
                          "<!Color!>&H00FFFFC0&<!/Color!>"};

// A report of `hojas` pages, one line of text on each ("HOJA 1"...).
Lineas Reporte(int hojas) {
  Lineas lineas = kCabecera;
  for (int hoja = 0; hoja < hojas; ++hoja) {
    // A page break precedes every page but the first.
    if (hoja > 0) lineas.push_back("pNuevaHoja");
    // pPos fields are x, y, text, bold, size and page, with a closing bar; the page field is
    // 0-based while the text counts from 1, so page 0 reads "HOJA 1".
    lineas.push_back("pPos|10|175|HOJA " + std::to_string(hoja + 1) + "|False|8|" +
                     std::to_string(hoja) + "|");
  }
  // Trailer with the page count; a later test shows it does not decide how many canvases exist.
  lineas.push_back("<!nHojas!>" + std::to_string(hojas) + "<!/nHojas!>");
  return lineas;
}

// The texts drawn on a canvas, with where and how.
Lineas Textos(const forms::PictureBox& lienzo) {
  Lineas textos;
  for (const DrawCommand& c : lienzo.Drawing()) {
    if (c.type != DrawCommand::Type::Text) continue;
    // Coordinates are truncated to whole twips and the size is formatted with no decimals, so 8
    // appears as "8".
    textos.push_back(std::to_string(static_cast<int>(c.x1)) + "," +
                     std::to_string(static_cast<int>(c.y1)) + " " + c.font.name + " " +
                     vb::Format(c.font.size, "0") + (c.font.bold ? " bold " : " ") + c.text);
  }
  return textos;
}

// Which canvases are shown.
std::vector<int> Visibles(frmPreview& preview) {
  std::vector<int> visibles;
  for (forms::PictureBox* lienzo : preview.picPrevia.Elements())
    if (lienzo->Visible()) visibles.push_back(lienzo->Index());
  return visibles;
}

long PicoDeMemoriaKB() {
  rusage uso{};
  getrusage(RUSAGE_SELF, &uso);
  // ru_maxrss is the peak resident size of this process in kilobytes.
  return uso.ru_maxrss;
}

class FrmPreviewTest : public PruebaImpresion {
 protected:
  // The preview of a spool file as MuestraReporte opens it; `accion` runs while
  // it is shown, then "Salir" closes it.
  void Preliminar(const std::string& sArchivo, const std::function<void(frmPreview&)>& accion) {
    // The handler is registered before MuestraReporte so it runs once the window is shown modally;
    // button 5 is Salir, which closes it and lets MuestraReporte answer.
    driver_.OnModal<frmPreview>([&](frmPreview& preview) {
      accion(preview);
      driver_.PressToolbarButton(preview.tlbPrevia, 5);
    });
    EXPECT_EQ(MuestraReporte(sArchivo, "Vprevia"), DestinoReporte::Pantalla);
  }
  // Buttons 2, 3, 4 and 5 are previous page, next page, print and exit, as their tooltips below
  // say.
  void Pagina(frmPreview& preview, int boton) { driver_.PressToolbarButton(preview.tlbPrevia, boton); }
  // The megabytes by which the peak memory of a child process grows while it
  // shows and then prints a spool file of these lines.
  long MegasAlMostrarEImprimir(const Lineas& lineas) {
    EscribeSpool("00000001.PRN", lineas);
    // The measure runs in a child process so the peak reflects only what the child holds from here
    // on.
    pid_t hijo = fork();
    if (hijo == 0) {
      // The memory the parent had freed goes back to the system and the peak
      // starts from what is left; blocks of a megabyte and more go back once
      // freed. The peak then counts what the child held at once.
      malloc_trim(0);
      mallopt(M_MMAP_THRESHOLD, 1 << 20);
      std::ofstream("/proc/self/clear_refs") << "5";
      long antes = PicoDeMemoriaKB();
      Preliminar("00000001.PRN", [](frmPreview&) {});
      MuestraReporte("00000001.PRN", "xx");
      // The exit status carries the growth in megabytes and can hold at most 255, hence the cap;
      // _exit skips the parent's destructors and handlers.
      _exit(static_cast<int>(std::min((PicoDeMemoriaKB() - antes) / 1024, 255L)));
    }
    int estado = 0;
    waitpid(hijo, &estado, 0);
    // A child that did not exit normally counts as 255, which fails every limit below.
    return WIFEXITED(estado) ? WEXITSTATUS(estado) : 255;
  }
  // at throws when the job does not exist, turning a missing print into a test failure.
  const Lineas& Llamadas(std::size_t trabajo = 0) const { return impresoras_.Jobs().at(trabajo).calls; }
};

// The preview opens on page 0 with only its canvas shown, every page already drawn, and it prints
// nothing unless asked.
TEST_F(FrmPreviewTest, OpensOnItsFirstPageWithEveryPageDrawnOnItsOwnCanvas) {
  EscribeSpool("00000001.PRN", Reporte(3));
  Preliminar("00000001.PRN", [](frmPreview& preview) {
    EXPECT_EQ(preview.Caption(), "Presentación Preliminar");
    EXPECT_EQ(preview.TotalHojas(), 3);
    EXPECT_EQ(preview.NroHoja(), 0);
    EXPECT_EQ(Visibles(preview), std::vector<int>{0});
    for (int hoja = 0; hoja < 3; ++hoja)
      EXPECT_EQ(Textos(preview.picPrevia(hoja)),
                Lineas{"10,175 Courier New 8 HOJA " + std::to_string(hoja + 1)});
    Lineas tooltips;
    for (int boton = 1; boton <= 5; ++boton)
      tooltips.push_back(preview.tlbPrevia.Buttons(boton).ToolTipText());
    // Button 1 has no tooltip.
    EXPECT_EQ(tooltips, (Lineas{"", "Pag Anterior", "Pag Sgt", "Imprimir", "Salir"}));
  });
  EXPECT_EQ(driver_.ModalForms(), std::vector<std::string>{"frmPreview"});
  EXPECT_EQ(driver_.MousePointers().back(), forms::vbDefault);
  EXPECT_TRUE(impresoras_.Jobs().empty());
}

TEST_F(FrmPreviewTest, PagingShowsOnePageAtATimeAndStopsAtBothEnds) {
  EscribeSpool("00000001.PRN", Reporte(3));
  struct Paso {
    int boton;
    int pagina;
  } pasos[] = {{2, 0}, {3, 1}, {3, 2}, {3, 2}, {2, 1}, {2, 0}, {2, 0}};
  Preliminar("00000001.PRN", [&](frmPreview& preview) {
    for (const Paso& p : pasos) {
      Pagina(preview, p.boton);
      EXPECT_EQ(preview.NroHoja(), p.pagina) << p.boton;
      EXPECT_EQ(Visibles(preview), std::vector<int>{p.pagina}) << p.boton;
    }
  });
}

TEST_F(FrmPreviewTest, BothVerticalBarsScrollTogetherAndPagingBringsThePageBackToItsTop) {
  EscribeSpool("00000001.PRN", Reporte(2));
  Preliminar("00000001.PRN", [&](frmPreview& preview) {
    // The two vertical bars mirror each other and move the canvas up by their value: 500 puts its
    // Top at -500.
    driver_.Scroll(preview.vsbPic(1), 500);
    EXPECT_EQ(preview.vsbPic(0).Value(), 500);
    EXPECT_EQ(preview.picPrevia(0).Top(), -500);
    driver_.Scroll(preview.vsbPic(0), 800);
    EXPECT_EQ(preview.vsbPic(1).Value(), 800);
    EXPECT_EQ(preview.picPrevia(0).Top(), -800);
    driver_.Scroll(preview.HScroll1, 300);
    EXPECT_EQ(preview.picPrevia(0).Left(), -300);

    // Paging brings the new page to its top and both vertical bars back to 0.
    Pagina(preview, 3);
    EXPECT_EQ(preview.picPrevia(1).Top(), 0);
    EXPECT_EQ(preview.picPrevia(1).Left(), 0);
    EXPECT_EQ(preview.vsbPic(0).Value(), 0);
    EXPECT_EQ(preview.vsbPic(1).Value(), 0);
    driver_.Scroll(preview.vsbPic(0), 400);
    // Next on the last page keeps the page but still scrolls it back to its top.
    Pagina(preview, 3);
    EXPECT_EQ(preview.NroHoja(), 1) << "the last page stays";
    EXPECT_EQ(preview.picPrevia(1).Top(), 0);
    EXPECT_EQ(preview.vsbPic(1).Value(), 0);

    Pagina(preview, 2);
    EXPECT_EQ(preview.picPrevia(0).Top(), 0);
    // The horizontal position is kept per canvas: page 0 still sits at -300 after coming back to
    // it.
    EXPECT_EQ(preview.picPrevia(0).Left(), -300) << "a page keeps its own sideways position";
  });
}

TEST_F(FrmPreviewTest, TheColourTagPaintsEveryPageAndAColourThatIsNoneIsLeftAside) {
  struct Caso {
    const char* etiqueta;
    forms::Color fondo;
  } casos[] = {
      {"<!Color!>&H00FFFFC0&<!/Color!>", 16777152},
      {"<!Color!>&H80000005&<!/Color!>", forms::vbWindowBackground},
      {"<!Color!>verde&<!/Color!>", forms::vbWhite},
      {"<!Color!><!/Color!>", forms::vbWhite},
      {"", forms::vbWhite},
  };
  for (const Caso& c : casos) {
    // The line for page 1 comes before the tag, so canvas 1 is made while the background is still
    // white; canvas 0 always exists and canvas 2 is made after the tag.
    EscribeSpool("00000001.PRN", {"pPos|10|175|a|False|8|1|", c.etiqueta, "pPos|10|175|b|False|8|0|",
                                  "pPos|10|175|c|False|8|2|"});
    Preliminar("00000001.PRN", [&](frmPreview& preview) {
      EXPECT_EQ(preview.picPrevia(0).BackColor(), c.fondo) << c.etiqueta;
      EXPECT_EQ(preview.picPrevia(1).BackColor(), forms::vbWhite) << "made before the tag";
      EXPECT_EQ(preview.picPrevia(2).BackColor(), c.fondo) << c.etiqueta;
    });
  }
}

// Pages the file skips get no canvas, however far the next one stands, and
// paging steps over them; a command for an earlier page still lands on it.
TEST_F(FrmPreviewTest, PagesTheFileSkipsCostNothingAndPagingStepsOverThem) {
  // Page 32767 stands alone far away and page -1 is out of range; the line for page 1 comes after
  // the far page.
  EscribeSpool("00000001.PRN", {"pPos|10|175|primera|False|8|0|", "pPos|10|175|lejos|False|8|32767|",
                                "pPos|10|350|segunda|False|8|1|", "pPos|10|175|ninguna|False|8|-1|"});
  Preliminar("00000001.PRN", [&](frmPreview& preview) {
    // Three canvases for pages 0, 1 and 32767: the count follows canvases made, not the highest
    // page number.
    EXPECT_EQ(preview.TotalHojas(), 3);
    EXPECT_EQ(preview.picPrevia.Indexes(), (std::vector<int>{0, 1, 32767}));
    EXPECT_EQ(Textos(preview.picPrevia(1)), Lineas{"10,350 Courier New 8 segunda"});
    EXPECT_EQ(Textos(preview.picPrevia(32767)), Lineas{"10,175 Courier New 8 lejos"});
    // Next from page 1 goes straight to 32767 and stays there; previous comes back to 1.
    for (auto [boton, pagina] : {std::pair{3, 1}, {3, 32767}, {3, 32767}, {2, 1}}) {
      Pagina(preview, boton);
      EXPECT_EQ(Visibles(preview), std::vector<int>{pagina}) << boton;
    }
  });
}

// What the preview and the print of a file hold follows the pages that hold
// something and the part of a text a sheet can show.
TEST_F(FrmPreviewTest, MemoryFollowsThePagesThatHoldSomethingAndWhatASheetShows) {
#ifdef __SANITIZE_ADDRESS__
  GTEST_SKIP() << "under AddressSanitizer the peak counts the sanitizer's own memory: nothing is measured";
#endif
  Lineas paginas;
  // Five thousand pages holding one empty command each, plus page 32767, in under 100 KB of spool:
  // they must fit in under 16 MB of growth while shown and printed.
  for (int hoja = 0; hoja < 5000; ++hoja) paginas.push_back("pPos||||||" + std::to_string(hoja) + "|");
  paginas.push_back("pPos|100|100|lejos|False|8|32767|");
  EXPECT_LT(MegasAlMostrarEImprimir(paginas), 16) << "5001 pages up to 32767 in under 100 KB";
  // One 12 MB line of text must fit in under 24 MB of growth while shown and printed.
  EXPECT_LT(MegasAlMostrarEImprimir({"pPos|10|175|" + std::string(12 << 20, 'x') + "|False|8|0|"}), 24)
      << "a line of 12 MB";
}

TEST_F(FrmPreviewTest, LinesItCannotReadAreSkippedAndTheRestIsDrawn) {
  // A line with no page field, a line at x 99999 and a line that is no command are skipped; the
  // two page breaks add no canvas and the count tag of 7 does not either.
  EscribeSpool("00000001.PRN",
               {"<!font!>Arial<!/font!>", "", "comentario|x|", "pPos|10|175|sin hoja|False|8|",
                "pPos|99999|175|lejos|False|8|0|", "<!Orientacion!>H<!/Orientacion!>",
                "pPos|10|175|uno|True|12|0|", "pPos|10|350|raro|Quizas|0|0|", "pNuevaHoja",
                "pNuevaHoja", "pPos|10|525|dos|False|9|0|", "<!nHojas!>7<!/nHojas!>"});
  Preliminar("00000001.PRN", [&](frmPreview& preview) {
    EXPECT_EQ(preview.TotalHojas(), 1) << "page breaks make no pages";
    // Boldness and size carry over while the canvas font stays Courier New: "raro" with bold
    // "Quizas" and size 0 comes out not bold at size 12.
    EXPECT_EQ(Textos(preview.picPrevia(0)),
              (Lineas{"10,175 Courier New 12 bold uno", "10,350 Courier New 12 raro",
                      "10,525 Courier New 9 dos"}));
  });
}

TEST_F(FrmPreviewTest, VerticalTextAndBoxesAreDrawnPieceByPiece) {
  EscribeSpool("00000001.PRN", {"pPosVerti|500|1000|AÑO|True|10|0|", "pCuadro|150|2470|11000|2815|0|"});
  Preliminar("00000001.PRN", [&](frmPreview& preview) {
    // One character per text command, 190 twips apart: A at 1000, Ñ at 1190, O at 1380.
    EXPECT_EQ(Textos(preview.picPrevia(0)),
              (Lineas{"500,1000 Courier New 10 bold A", "500,1190 Courier New 10 bold Ñ",
                      "500,1380 Courier New 10 bold O"}));
    Lineas lineas;
    for (const DrawCommand& c : preview.picPrevia(0).Drawing()) {
      if (c.type != DrawCommand::Type::Line) continue;
      lineas.push_back(vb::Format(c.x1, "0") + " " + vb::Format(c.y1, "0") + " " +
                       vb::Format(c.x2, "0") + " " + vb::Format(c.y2, "0") + " w" +
                       std::to_string(c.width));
    }
    // The box becomes four lines of width 1: left, right, top, bottom.
    EXPECT_EQ(lineas, (Lineas{"150 2470 150 2815 w1", "11000 2470 11000 2815 w1",
                              "150 2470 11000 2470 w1", "150 2815 11000 2815 w1"}));
  });
}

TEST_F(FrmPreviewTest, AMissingFileIsSaidAndThePreviewShowsItsEmptyFirstPage) {
  // The missing file is reported, yet the window still opens on its empty page 0.
  driver_.Expect({"Archivo Físico del Reporte no Existe", forms::vbCritical, "Error al Imprimir"});
  Preliminar("00000009.PRN", [&](frmPreview& preview) {
    EXPECT_EQ(preview.TotalHojas(), 1);
    EXPECT_EQ(Visibles(preview), std::vector<int>{0});
    EXPECT_TRUE(preview.picPrevia(0).Drawing().empty());
  });
}

// Moves to page 2 and prints twice: two success boxes, two identical jobs, and page 2 stays shown.
TEST_F(FrmPreviewTest, PrintingFromTheToolbarPrintsTheWholeFileEachTimeAndKeepsThePageShown) {
  EscribeSpool("00000001.PRN", Reporte(2));
  MessageBoxCall impreso{"Reporte se imprimió satisfactoriamente", forms::vbInformation,
                         "Presentación Preliminar"};
  driver_.Expect(impreso);
  driver_.Expect(impreso);
  Preliminar("00000001.PRN", [&](frmPreview& preview) {
    Pagina(preview, 3);
    Pagina(preview, 4);
    Pagina(preview, 4);
    EXPECT_EQ(preview.NroHoja(), 1);
    EXPECT_EQ(preview.TotalHojas(), 2);
    EXPECT_EQ(Visibles(preview), std::vector<int>{1});
    EXPECT_EQ(Textos(preview.picPrevia(1)), Lineas{"10,175 Courier New 8 HOJA 2"});
  });
  ASSERT_EQ(impresoras_.Jobs().size(), 2u);
  EXPECT_EQ(Llamadas(0), Llamadas(1));
}

TEST_F(FrmPreviewTest, WithoutAPrinterTheToolbarWritesAPdfBesideTheSpoolFileAndSaysWhere) {
  // With no printer the job writes a PDF named as the spool file with .pdf, in the report folder.
  impresoras_.SetHasPrinter(false);
  EscribeSpool("00000001.PRN", Reporte(1));
  std::string pdf = vb::ResolvePath(gsRutaRPT) + "00000001.pdf";
  driver_.Expect({"No hay una impresora instalada. El reporte se guardó en el archivo:\n" + pdf,
                  forms::vbInformation, "Presentación Preliminar"});
  Preliminar("00000001.PRN", [&](frmPreview& preview) { Pagina(preview, 4); });
  ASSERT_EQ(impresoras_.Jobs().size(), 1u);
  EXPECT_EQ(impresoras_.Jobs()[0].pdfPath, pdf);
}

TEST_F(FrmPreviewTest, APrintThePrinterRefusesIsReportedAndNeverAnnouncedAsDone) {
  // A failing job shows only its error box; no success box follows.
  impresoras_.SetJobsFail(true);
  EscribeSpool("00000001.PRN", Reporte(1));
  driver_.Expect({"La impresora no responde", forms::vbCritical, "Error al Imprimir"});
  Preliminar("00000001.PRN", [&](frmPreview& preview) { Pagina(preview, 4); });
  EXPECT_EQ(driver_.MessageBoxes().size(), 1u);
}

// Printing follows the orientation tags sheet by sheet: V gives orientation 1 and H gives 2; after
// the page break, " V " followed by "X" leaves the third sheet in 1.
TEST_F(FrmPreviewTest, PrintingDrawsEachSheetInTheOrientationOfItsTagAndEndsInPortrait) {
  EscribeSpool("00000001.PRN",
               {"<!font!>Courier New<!/font!>", "<!Orientacion!>V<!/Orientacion!>",
                "<!Color!>&H00FFFFC0&<!/Color!>", "pPos|300|2540|MODALIDAD DE PAGO|True|10|0|",
                "pCuadro|150|2470|11000|2815|0|", "pNuevaHoja", "<!Orientacion!>H<!/Orientacion!>",
                "pPos|300|350|ANEXO|False|8|1|", "pNuevaHoja", "<!Orientacion!> V <!/Orientacion!>",
                "<!Orientacion!>X<!/Orientacion!>", "pPosVerti|500|1000|AB|False|8|2|",
                "<!nHojas!>3<!/nHojas!>"});
  // Mode "xx" prints without showing the window and answers Impresora.
  EXPECT_EQ(MuestraReporte("00000001.PRN", "xx"), DestinoReporte::Impresora);
  Lineas esperadas{"Orientation 1"};
  Agrega(esperadas, TextoImpreso(300, 2540, "MODALIDAD DE PAGO", true, 10));
  Agrega(esperadas, CuadroImpreso(150, 2470, 11000, 2815));
  Agrega(esperadas, {"NewPage", "Orientation 2"});
  Agrega(esperadas, TextoImpreso(300, 350, "ANEXO", false, 8));
  // Vertical text at size 8 also steps 190 twips per character: 1000 then 1190; after EndDoc
  // orientation goes back to 1.
  Agrega(esperadas, {"NewPage", "Orientation 1", "FontBold False", "FontSize 8", "CurrentX 500",
                     "CurrentY 1000", "Print A", "CurrentX 500", "CurrentY 1190", "Print B",
                     "EndDoc", "Orientation 1"});
  ASSERT_EQ(impresoras_.Jobs().size(), 1u);
  EXPECT_EQ(impresoras_.Jobs()[0].pdfPath, "");
  EXPECT_EQ(Llamadas(), esperadas);
  EXPECT_TRUE(driver_.ModalForms().empty());
  EXPECT_TRUE(driver_.MessageBoxes().empty()) << "a print MuestraReporte starts shows no message";
}

TEST_F(FrmPreviewTest, PrintingAMissingFileSaysSoAndOpensNoJob) {
  driver_.Expect({"Archivo Físico del Reporte no Existe", forms::vbCritical, "Error al Imprimir"});
  // A missing file opens no job and answers Ninguno.
  EXPECT_EQ(MuestraReporte("00000009.PRN", "xx"), DestinoReporte::Ninguno);
  EXPECT_TRUE(impresoras_.Jobs().empty());
}

TEST_F(FrmPreviewTest, OnlyTheExactModeVpreviaPreviewsAnyOtherPrints) {
  EscribeSpool("00000001.PRN", Reporte(1));
  // Only the exact "Vprevia" previews; a different case or an empty mode prints.
  for (const char* modo : {"vprevia", "VPREVIA", "xx", ""})
    EXPECT_EQ(MuestraReporte("00000001.PRN", modo), DestinoReporte::Impresora);
  EXPECT_EQ(impresoras_.Jobs().size(), 4u);
  EXPECT_TRUE(driver_.ModalForms().empty());
}

// With the range 2 to 3 of four pages, canvas 0 holds HOJA 2 and canvas 1 holds HOJA 3: pages are
// renumbered from the first in the range.
TEST_F(FrmPreviewTest, WithThePageRangeSetOnlyItsPagesAreDrawnCountedFromTheFirst) {
  EscribeSpool("00000001.PRN", Reporte(4));
  gbRangoPag = true;
  giPagDesde = 2;
  giPagHasta = 3;
  Preliminar("00000001.PRN", [&](frmPreview& preview) {
    EXPECT_EQ(preview.TotalHojas(), 2);
    EXPECT_EQ(Textos(preview.picPrevia(0)), Lineas{"10,175 Courier New 8 HOJA 2"});
    EXPECT_EQ(Textos(preview.picPrevia(1)), Lineas{"10,175 Courier New 8 HOJA 3"});
  });
  giPagDesde = giPagHasta = 2;
  EXPECT_EQ(MuestraReporte("00000001.PRN", "xx"), DestinoReporte::Impresora);
  Lineas esperadas{"Orientation 1"};
  Agrega(esperadas, TextoImpreso(10, 175, "HOJA 2", false, 8));
  // With the range 2 to 2 only HOJA 2 is printed, and a page break still comes before EndDoc.
  Agrega(esperadas, {"NewPage", "EndDoc", "Orientation 1"});
  EXPECT_EQ(Llamadas(), esperadas);
}

TEST_F(FrmPreviewTest, WithThePageRangeSetPrintingFromTheToolbarClosesThePreview) {
  EscribeSpool("00000001.PRN", Reporte(2));
  gbRangoPag = true;
  giPagDesde = 1;
  giPagHasta = 2;
  driver_.Expect({"Reporte se imprimió satisfactoriamente", forms::vbInformation,
                  "Presentación Preliminar"});
  // The handler presses only Print, never Salir: with a page range set, printing closes the
  // preview by itself, and MuestraReporte still answers Pantalla.
  driver_.OnModal<frmPreview>([&](frmPreview& preview) { Pagina(preview, 4); });
  EXPECT_EQ(MuestraReporte("00000001.PRN", "Vprevia"), DestinoReporte::Pantalla);
  EXPECT_EQ(impresoras_.Jobs().size(), 1u);
}

class CodeLookupPrintTest : public PruebaImpresion {
 protected:
  MessageBoxCall Impreso() const {
    return {"El reporte fue impreso satisfactoriamente", forms::vbInformation,
            "Consulta de Tipos de Resolución"};
  }
};

TEST_F(CodeLookupPrintTest, TheListPrintsOnTheDefaultPrinterAsTheSpoolFileSays) {
  driver_.Expect(Impreso());
  ImprimeTipos(52);
  // Two orientation calls come before the title.
  Lineas esperadas{"Orientation 1", "Orientation 1"};
  Agrega(esperadas, TextoImpreso(1000, 1500, "Consulta de Tipos de Resolución", true, 10));
  auto encabezados = [&] {
    Agrega(esperadas, TextoImpreso(500, 2500, "Código", true, 8));
    Agrega(esperadas, TextoImpreso(2500, 2500, "Descripción o Valor", true, 8));
  };
  encabezados();
  for (int i = 1; i <= 52; ++i) {
    // Rows 1 to 51 start at 2900 and go down 250 each, so row 51 sits at 15400; row 52 opens page
    // 2 at 2900.
    int y = i <= 51 ? 2900 + 250 * (i - 1) : 2900;
    std::string codigo = vb::Format(i, "000");
    Agrega(esperadas, TextoImpreso(500, y, codigo, false, 8));
    Agrega(esperadas, TextoImpreso(2500, y, "TIPO " + codigo, false, 8));
    // The break and the repeated headings come right after row 51.
    if (i == 51) {
      esperadas.push_back("NewPage");
      encabezados();
    }
  }
  Agrega(esperadas, {"EndDoc", "Orientation 1"});
  ASSERT_EQ(impresoras_.Jobs().size(), 1u);
  EXPECT_EQ(impresoras_.Jobs()[0].calls, esperadas);
}

// The box is titled as the window that printed, not as the preview it never showed.
TEST_F(CodeLookupPrintTest, WithoutAPrinterTheListGoesToAPdfAndTheUserIsToldWhere) {
  // The PDF box is titled as the lookup window, which printed without showing a preview.
  impresoras_.SetHasPrinter(false);
  std::string pdf = vb::ResolvePath(gsRutaRPT) + "Consultas.pdf";
  driver_.Expect({"No hay una impresora instalada. El reporte se guardó en el archivo:\n" + pdf,
                  forms::vbInformation, "Consulta de Tipos de Resolución"});
  ImprimeTipos(2);
  ASSERT_EQ(impresoras_.Jobs().size(), 1u);
  EXPECT_EQ(impresoras_.Jobs()[0].pdfPath, pdf);
}

TEST_F(CodeLookupPrintTest, AListThePrinterRefusesIsNotAnnouncedAsPrinted) {
  impresoras_.SetJobsFail(true);
  driver_.Expect({"La impresora no responde", forms::vbCritical, "Error al Imprimir"});
  ImprimeTipos(2);
  // Only the error box was shown; no "impreso satisfactoriamente" box followed.
  EXPECT_EQ(driver_.MessageBoxes().size(), 1u);
}

}  // namespace
}  // namespace korva::prueba
