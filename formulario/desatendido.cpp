#include "formulario/desatendido.h"

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <iostream>
#include <string>
#include <vector>

#include "formulario/core/windows/FrmConsultas.h"
#include "formulario/core/windows/FrmContAbrir.h"
#include "formulario/core/windows/MDIFrm.h"
#include "formulario/import/FrmImportar.h"
#include "formulario/printing/frmImprimir.h"
#include "formulario/request/Frm942.h"
#include "formulario/request/FrmConsist.h"
#include "formulario/desatendido_esperas.h"
#include "platform/forms/instance.h"
#include "platform/forms/user.h"
#include "platform/qt/run.h"
#include "platform/vb/date.h"
#include "platform/vb/error.h"
#include "platform/vb/format.h"
#include "platform/win/instance_lock.h"

namespace korva {
namespace {

using desatendido::Abandona;
using desatendido::ArchivoDelRecorrido;
using desatendido::GuardaArchivo;
using desatendido::AtiendeCadaVezA;
using desatendido::CuandoEsteArriba;
using desatendido::RespondeMensajes;

void EscribeFilas(FrmContAbrir& selector, const std::string& sArchivo) {
  std::string sFilas;
  forms::DataGrid& grid = selector.grdContrib;
  for (long fila = 0; fila < grid.RowCount(); ++fila)
    sFilas += grid.CellText(fila, 2) + "|" + grid.CellText(fila, 3) + "|" + grid.CellText(fila, 8) + "\n";
  GuardaArchivo(sArchivo, sFilas);
}

// A picture of the form's window, into the road's folder.
void GuardaImagen(const forms::Form& frm, const std::string& sArchivo) {
  GuardaArchivo(sArchivo, formsqt::ImageOf(frm));
}

void Teclea(forms::Control& control, const std::string& sTexto) {
  forms::user::Focus(control);
  for (char c : sTexto) forms::user::Char(control.Parent(), static_cast<char32_t>(c));
}

// The road's end: the main window's "&Salir", or, after a message box that
// reported an error, the program ended with exit status 1.
void Termina(MDIFrm& principal) {
  if (desatendido::HuboError()) vb::End(1);
  forms::user::ChooseMenu(principal.mnuSalir);
}

void CapturaFormulario(const std::string& sCarpeta, Frm942& frm) {
  Teclea(frm.txtTelefono, "4567890");
  Teclea(frm.mkeFechaAcog, vb::Format(vb::Variant(vb::Today()), "ddmmyyyy"));
  ArchivoDelRecorrido salida(sCarpeta + "/Frm942.txt", ArchivoDelRecorrido::Modo::Nuevo);
  for (int tab = 0; tab < frm.SSTab1.Tabs(); ++tab) {
    forms::user::ChooseTab(frm.SSTab1, tab);
    GuardaImagen(frm, sCarpeta + "/Frm942-" + std::to_string(tab) + ".png");
    if (!frm.lblTab.Exists(tab)) continue;
    salida.Escribe(std::to_string(tab) + "|" + frm.lblTab(tab).Caption() + "|" +
                   (frm.txtmtototal.Exists(tab) ? frm.txtmtototal(tab).Text() : "") + "\n");
  }
  RespondeMensajes respuestas(sCarpeta + "/Mensajes.txt", "No");
  forms::user::Click(frm.CmdCancelar);
}

void CapturaSelector(const std::string& sCarpeta, MDIFrm& principal, FrmContAbrir& selector) {
  GuardaImagen(principal, sCarpeta + "/MDIFrm.png");
  GuardaImagen(selector, sCarpeta + "/FrmContAbrir.png");
  EscribeFilas(selector, sCarpeta + "/FrmContAbrir.txt");
  if (std::getenv("KORVA_CAPTURA_DECLARACION")) {
    if (selector.grdContrib.RowCount() == 0)
      return Abandona("El recorrido desatendido no halló en la ventana FrmContAbrir una "
                      "declaración que abrir.");
    CuandoEsteArriba<Frm942>("Frm942", [sCarpeta](Frm942& frm) { CapturaFormulario(sCarpeta, frm); });
    forms::user::Click(selector.CmdOpciones(0));
  }
  forms::user::Click(selector.CmdOpciones(1));
}

void RevisaInstalacion(const std::string& sCarpeta) {
  CuandoEsteArriba<MDIFrm>("MDIFrm", [sCarpeta](MDIFrm& principal) {
    CuandoEsteArriba<FrmContAbrir>("FrmContAbrir", [sCarpeta, &principal](FrmContAbrir& selector) {
      CapturaSelector(sCarpeta, principal, selector);
    });
    forms::user::ChooseMenu(principal.mnuModificar);
    Termina(principal);
  });
}

// Clicks `accion`, answering the message boxes it brings up (their texts lines
// of Mensajes.txt in `sCarpeta`), then `salir`.
void PulsaYSale(forms::Control& accion, forms::Control& salir, const std::string& sCarpeta) {
  {
    RespondeMensajes respuestas(sCarpeta + "/Mensajes.txt");
    forms::user::Click(accion);
  }
  forms::user::Click(salir);
}

// Chooses the main window's `menu`, runs `enVentana` once the window T it opens,
// named `sVentana`, is up, and ends the program with the main window's "&Salir"
// when that window has closed.
template <class T>
void DesdeMenu(const std::string& sVentana, std::function<forms::Menu&(MDIFrm&)> menu,
               std::function<void(T&)> enVentana) {
  CuandoEsteArriba<MDIFrm>("MDIFrm", [sVentana, menu, enVentana](MDIFrm& principal) {
    CuandoEsteArriba<T>(sVentana, enVentana);
    forms::user::ChooseMenu(menu(principal));
    Termina(principal);
  });
}

void ImprimeTributos(const std::string& sCarpeta) {
  DesdeMenu<FrmConsultas>(
      "FrmConsultas", [](MDIFrm& principal) -> forms::Menu& { return principal.mnuCons(4); },
      [sCarpeta](FrmConsultas& consultas) {
        PulsaYSale(consultas.cmdImprimir, consultas.CmdSalir, sCarpeta);
      });
}

void ImprimeDeclaracionGuardada(const std::string& sCarpeta) {
  DesdeMenu<frmImprimir>(
      "frmImprimir", [](MDIFrm& principal) -> forms::Menu& { return principal.mnuImprimir; },
      [sCarpeta](frmImprimir& dialogo) {
        PulsaYSale(dialogo.CmdImprimir(1), dialogo.CmdImprimir(2), sCarpeta);
      });
}

// The name of the first debt file of the folder, "" when there is none: a
// plain file, as the import window's list shows only those.
std::string ArchivoDeDeudas(const std::string& sCarpeta) {
  for (const auto& entrada : std::filesystem::directory_iterator(sCarpeta)) {
    std::string sNombre = entrada.path().filename().string();
    if (entrada.is_regular_file() && sNombre.size() == 20 && sNombre.starts_with("0942") && sNombre.ends_with(".zip"))
      return sNombre;
  }
  return "";
}

// The item of the combo whose text begins with `sInicio`.
void EligeItem(forms::ComboBox& combo, const std::string& sInicio) {
  for (int i = 0; i < combo.ListCount(); ++i)
    if (combo.List(i).starts_with(sInicio)) forms::user::SelectItem(combo, i);
}

// The import window on the folder's debt file: its declarant and entity, the
// file, "&Aceptar" and "&Cancelar".
void Importa(const std::string& sCarpeta, FrmImportar& importar) {
  std::string sArchivo = ArchivoDeDeudas(sCarpeta);
  if (sArchivo.empty())
    return Abandona("El recorrido desatendido no halló un archivo de deudas en la carpeta " +
                    sCarpeta + ".");
  EligeItem(importar.CmbRuc, sArchivo.substr(4, 11));
  EligeItem(importar.CmbEntidad, sArchivo.substr(15, 1));
  importar.flListaFiles.SetPath(sCarpeta);
  importar.flListaFiles.SetListIndex(0);
  forms::user::Click(importar.CmdGrabar);
  forms::user::Click(importar.CmdCancelar);
}

// The print dialog's first declaration with every annex, printed.
void ImprimeConAnexos(frmImprimir& dialogo) {
  forms::user::Click(dialogo.OptImp(2));
  for (forms::CheckBox* anexo : dialogo.chkAnexos.Elements()) forms::user::Click(*anexo);
  forms::user::Click(dialogo.CmdImprimir(1));
  forms::user::Click(dialogo.CmdImprimir(2));
}

void ImportaEImprime(const std::string& sCarpeta) {
  CuandoEsteArriba<MDIFrm>("MDIFrm", [sCarpeta](MDIFrm& principal) {
    RespondeMensajes respuestas(sCarpeta + "/Mensajes.txt");
    CuandoEsteArriba<FrmImportar>("FrmImportar",
                                  [sCarpeta](FrmImportar& importar) { Importa(sCarpeta, importar); });
    forms::user::ChooseMenu(principal.mnuImportar);
    CuandoEsteArriba<frmImprimir>("frmImprimir", ImprimeConAnexos);
    forms::user::ChooseMenu(principal.mnuImprimir);
    Termina(principal);
  });
}

// The viewer of a validation's findings, the `nVez`th on the road: its
// picture and its text (FrmConsist-1.png, FrmConsist-1.txt...), then
// "&Aceptar".
void GuardaHallazgos(const std::string& sCarpeta, int nVez, FrmConsist& visor) {
  std::string sNombre = sCarpeta + "/FrmConsist-" + std::to_string(nVez);
  GuardaImagen(visor, sNombre + ".png");
  GuardaArchivo(sNombre + ".txt", visor.TxtPreliminar.Text());
  forms::user::Click(visor.CmdGrabar);
}

// Answers the open declaration, validates it before and after its payment mode
// is typed (its findings, each time there are any, kept from the viewer), stores
// it whatever the validation found and closes it.
void RespondeDeclaracion(const std::string& sCarpeta, Frm942& frm) {
  RespondeMensajes respuestas(sCarpeta + "/Recorrido.txt");
  AtiendeCadaVezA<FrmConsist> hallazgos(
      [sCarpeta, nVez = 0](FrmConsist& visor) mutable { GuardaHallazgos(sCarpeta, ++nVez, visor); });
  Teclea(frm.txtTelefono, "4567890");
  Teclea(frm.mkeFechaAcog, vb::Format(vb::Variant(vb::Today()), "ddmmyyyy"));
  for (int tab : {1, 2}) {
    forms::user::ChooseTab(frm.SSTab1, tab);
    forms::user::Click(frm.CmdAcoge(tab));
  }
  forms::user::ChooseTab(frm.SSTab1, 4);
  forms::user::Click(frm.CmdValidar);
  Teclea(frm.txtValor(frm.nCasillaBase + 1), "0");
  Teclea(frm.txtValor(frm.nCasillaBase + 3), "6");
  forms::user::Focus(frm.txtValor(frm.nCasillaBase + 1));
  GuardaImagen(frm, sCarpeta + "/Frm942-modalidad.png");
  forms::user::Click(frm.CmdValidar);
  forms::user::Click(frm.CmdGrabar);
  forms::user::Click(frm.CmdCancelar);
}

// The entity's boxes of the declaration opened again, as they show.
void LeeDeclaracion(const std::string& sCarpeta, Frm942& frm) {
  std::vector<int> casillas;
  for (int nCasilla = frm.nCasillaBase; nCasilla <= frm.nCasillaBase + 6; ++nCasilla)
    casillas.push_back(nCasilla);
  casillas.push_back(535);
  std::string sCasillas;
  for (int nCasilla : casillas) sCasillas += std::to_string(nCasilla) + "|" + frm.txtValor(nCasilla).Text() + "\n";
  GuardaArchivo(sCarpeta + "/Recorrido-casillas.txt", sCasillas);
  RespondeMensajes respuestas(sCarpeta + "/Recorrido.txt");
  forms::user::Click(frm.CmdCancelar);
}

void RecorreSelector(const std::string& sCarpeta, FrmContAbrir& selector) {
  CuandoEsteArriba<Frm942>("Frm942", [sCarpeta](Frm942& frm) { RespondeDeclaracion(sCarpeta, frm); });
  forms::user::Click(selector.CmdOpciones(0));
  CuandoEsteArriba<Frm942>("Frm942", [sCarpeta](Frm942& frm) { LeeDeclaracion(sCarpeta, frm); });
  forms::user::Click(selector.CmdOpciones(0));
  forms::user::Click(selector.CmdOpciones(1));
}

void Recorre(const std::string& sCarpeta) {
  CuandoEsteArriba<MDIFrm>("MDIFrm", [sCarpeta](MDIFrm& principal) {
    CuandoEsteArriba<FrmImportar>("FrmImportar", [sCarpeta](FrmImportar& importar) {
      RespondeMensajes respuestas(sCarpeta + "/Recorrido.txt");
      Importa(sCarpeta, importar);
    });
    forms::user::ChooseMenu(principal.mnuImportar);
    CuandoEsteArriba<FrmContAbrir>("FrmContAbrir", [sCarpeta](FrmContAbrir& selector) {
      RecorreSelector(sCarpeta, selector);
    });
    forms::user::ChooseMenu(principal.mnuModificar);
    Termina(principal);
  });
}

// Each road, after the variable that switches it on.
struct Recorrido {
  const char* variable;
  void (*recorre)(const std::string& sCarpeta);
};

constexpr Recorrido kRecorridos[] = {
    {"KORVA_CAPTURA", RevisaInstalacion},
    {"KORVA_RECORRIDO", Recorre},
    {"KORVA_IMPRIME_TRIBUTOS", ImprimeTributos},
    {"KORVA_IMPRIME_DECLARACION", ImprimeDeclaracionGuardada},
    {"KORVA_IMPORTA_E_IMPRIME", ImportaEImprime},
};

bool HayRecorridos() {
  for (const Recorrido& recorrido : kRecorridos)
    if (std::getenv(recorrido.variable)) return true;
  return false;
}

}  // namespace

bool PuedenEmpezarLosRecorridos() {
  std::string sRechazo = HayRecorridos() ? desatendido::LeeEspera().sRechazo : "";
  if (sRechazo.empty() && HayRecorridos() && win::AnotherInstanceRunning("korva"))
    sRechazo = "El recorrido desatendido no puede empezar: otro korva de esta cuenta se está ejecutando, en esta "
               "suite o en otra, y una cuenta ejecuta un solo korva a la vez. Ciérrelo y vuelva a empezar.";
  if (!sRechazo.empty()) std::cerr << sRechazo << std::endl;
  return sRechazo.empty();
}

void ProgramaRecorridosDesatendidos() {
  for (const Recorrido& recorrido : kRecorridos)
    if (const char* carpeta = std::getenv(recorrido.variable)) recorrido.recorre(carpeta);
  if (HayRecorridos()) desatendido::VigilaRecorridos();
}

}  // namespace korva
