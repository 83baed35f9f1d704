#include "formulario/desatendido_esperas.h"

#include <fcntl.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <iostream>
#include <map>
#include <set>
#include <vector>

#include "platform/forms/services.h"
#include "platform/qt/qt_host.h"
#include "platform/qt/watch.h"
#include "platform/vb/error.h"
#include "platform/vb/file_system.h"
#include "platform/vb/shared_files.h"

namespace korva::desatendido {
namespace {

constexpr int kEsperaPorOmision = 60;
constexpr long kEsperaMaxima = 86400;
// How many waits for a window a whole road may last.
constexpr int kEsperasPorRecorrido = 10;

formsqt::QtHost* Anfitrion() { return dynamic_cast<formsqt::QtHost*>(forms::CurrentHost()); }

std::string Segundos(int nSegundos) {
  return std::to_string(nSegundos) + (nSegundos == 1 ? " segundo" : " segundos");
}

// Runs `accion` as the windows' own events run, so that End and errors take the
// program's usual road.
void EnLasVentanas(const std::function<void()>& accion) {
  if (formsqt::QtHost* host = Anfitrion()) host->Call(accion);
}

// The forms the roads expect now: those a wait or an answer looks for, and
// those a step is working in.
std::map<int, std::function<forms::Form*()>>& Buscadas() {
  static std::map<int, std::function<forms::Form*()>> buscadas;
  return buscadas;
}

int RegistraBuscada(std::function<forms::Form*()> buscada) {
  static int nUltima = 0;
  Buscadas()[++nUltima] = std::move(buscada);
  return nUltima;
}

std::vector<const forms::Form*>& EnCurso() {
  static std::vector<const forms::Form*> formularios;
  return formularios;
}

// A step's form, expected for as long as the step runs.
class PasoEnCurso {
 public:
  explicit PasoEnCurso(const forms::Form& frm) { EnCurso().push_back(&frm); }
  ~PasoEnCurso() { EnCurso().pop_back(); }
  PasoEnCurso(const PasoEnCurso&) = delete;
  PasoEnCurso& operator=(const PasoEnCurso&) = delete;
};

void DaElPaso(forms::Form& frm, const std::function<void(forms::Form&)>& paso) {
  PasoEnCurso enCurso(frm);
  EnLasVentanas([&] { paso(frm); });
}

bool EsEsperada(const forms::Form* frm) {
  if (std::find(EnCurso().begin(), EnCurso().end(), frm) != EnCurso().end()) return true;
  for (const auto& [nBuscada, buscada] : Buscadas())
    if (buscada() == frm) return true;
  return false;
}

// Whether a message box on the way reported an error (HuboError).
bool gbErrorInformado = false;

// Whether a person could use `frm` now (QtHost::IsUp).
bool EstaArriba(const forms::Form* frm) { return frm && Anfitrion() && Anfitrion()->IsUp(*frm); }

// What stands in front of the windows, for a road that cannot go on: the
// message box or the window above the others, if any.
std::string EnPrimerPlano() {
  QWidget* delante = QApplication::activeModalWidget();
  if (!delante) delante = QApplication::activeWindow();
  if (auto* caja = qobject_cast<QMessageBox*>(delante))
    return " En primer plano estaba el mensaje \"" + caja->text().replace('\n', ' ').toStdString() + "\".";
  if (delante) return " En primer plano estaba la ventana \"" + delante->windowTitle().toStdString() + "\".";
  return "";
}

// The window in front that a person would have to answer, other than a
// message box: the active form, or one of Qt's own windows above it.
struct Delante {
  const void* clave = nullptr;  // nullptr: none
  const forms::Form* frm = nullptr;
  std::string sNombre;
};

Delante LoQueEstaDelante() {
  QWidget* modal = QApplication::activeModalWidget();
  if (qobject_cast<QMessageBox*>(modal)) return {};
  forms::Form* activa = forms::Screen.ActiveForm();
  QWidget* ventana = activa && Anfitrion() ? Anfitrion()->TopLevelOf(*activa) : nullptr;
  if (modal && modal != ventana) return {modal, nullptr, "\"" + modal->windowTitle().toStdString() + "\""};
  if (!ventana || !ventana->isVisible()) return {};
  return {activa, activa, "\"" + activa->Caption() + "\" (" + activa->Name() + ")"};
}

// Ends the road once a window no step expects has stood in front for a whole
// wait. Its clock belongs to the application, so that it goes with the windows.
class Vigia {
 public:
  explicit Vigia(int nSegundos) : nSegundos_(nSegundos) {}

  static void Empieza() {
    auto vigia = std::make_shared<Vigia>(LeeEspera().nSegundos);
    auto* reloj = new QTimer(qApp);
    QObject::connect(reloj, &QTimer::timeout, reloj, [vigia, reloj] {
      if (vigia->Mira()) reloj->stop();
    });
    reloj->start(kMiradaMs);
  }

 private:
  // Whether the road was ended.
  bool Mira() {
    Delante delante = LoQueEstaDelante();
    if (!delante.clave || (delante.frm && EsEsperada(delante.frm))) {
      clave_ = nullptr;
      return false;
    }
    if (delante.clave != clave_) {
      clave_ = delante.clave;
      desde_.start();
      return false;
    }
    if (desde_.elapsed() < nSegundos_ * 1000LL) return false;
    Abandona("El recorrido desatendido no esperaba la ventana " + delante.sNombre +
             ", que siguió en primer plano durante " + Segundos(nSegundos_) + " sin que ningún paso la atendiera.");
    return true;
  }

  int nSegundos_;
  const void* clave_ = nullptr;
  QElapsedTimer desde_;
};

// A window no step waits for would hold a road for ever: the roads end within
// kEsperasPorRecorrido waits, whatever stands open, saying what stood in front.
void LimitaRecorridos() {
  int nSegundos = LeeEspera().nSegundos * kEsperasPorRecorrido;
  QTimer::singleShot(std::chrono::seconds(nSegundos), qApp, [nSegundos] {
    Abandona("El recorrido desatendido no terminó en " + Segundos(nSegundos) + "." + EnPrimerPlano());
  });
}

// A box is one line of the file whatever lines it shows (the path of a saved
// report on its own, a refusal and then "Reintente la operación."): each line
// break is written as a blank, so that a script counts the boxes by lines.
std::string UnaLinea(QString sTexto) {
  sTexto.replace('\n', ' ');
  return sTexto.toStdString();
}

// Whether this run opens the file `sRuta` for the first time: a message file
// begins anew with each run, so that it holds this run's boxes only, and
// the roads that open it again in the same run add to it.
bool PrimeraVezEnLaCorrida(const std::string& sRuta) {
  static std::set<std::string> abiertos;
  return abiertos.insert(sRuta).second;
}

// Why a road's file could not be written: the refusal the runtime told, or
// the runtime's text for the error.
std::string NoSeEscribe(const std::string& sRuta, int nError, const std::string& sRechazo) {
  return "El recorrido desatendido no pudo escribir el archivo " + sRuta + ": " +
         (sRechazo.empty() ? vb::ErrorText(vb::FileErrorNumber(nError, sRuta)) : sRechazo);
}

}  // namespace

TiempoDeEspera LeeEspera() {
  const char* valor = std::getenv("KORVA_ESPERA");
  if (!valor || !*valor) return {kEsperaPorOmision, ""};
  std::string sValor = valor;
  bool bDigitos = sValor.size() <= 6 && sValor.find_first_not_of("0123456789") == std::string::npos;
  long nSegundos = bDigitos ? std::stol(sValor) : 0;
  if (nSegundos >= 1 && nSegundos <= kEsperaMaxima) return {static_cast<int>(nSegundos), ""};
  return {0, "La variable KORVA_ESPERA debe dar los segundos que el recorrido desatendido espera cada "
             "ventana, un número entero de 1 a 86400, y da \"" + sValor + "\"."};
}

void Abandona(const std::string& sMotivo) {
  std::cerr << sMotivo << std::endl;
  if (formsqt::QtHost* host = Anfitrion()) host->Abandon(1);
}

bool HuboError() { return gbErrorInformado; }

void Espera(const std::string& sVentana, std::function<forms::Form*()> buscada,
            std::function<void(forms::Form&)> paso) {
  int nSegundos = LeeEspera().nSegundos;
  int nBuscada = RegistraBuscada(buscada);
  formsqt::Watch(
      [buscada] { return EstaArriba(buscada()); },
      std::chrono::milliseconds(kMiradaMs), std::chrono::seconds(nSegundos),
      [buscada, paso, nBuscada] {
        forms::Form* frm = buscada();
        Buscadas().erase(nBuscada);
        DaElPaso(*frm, paso);
      },
      [sVentana, nSegundos, nBuscada] {
        Buscadas().erase(nBuscada);
        Abandona("El recorrido desatendido esperó la ventana " + sVentana + " durante " +
                 Segundos(nSegundos) + " y no se mostró." + EnPrimerPlano());
      });
}

ArchivoDelRecorrido::ArchivoDelRecorrido(const std::string& sRuta, Modo modo) : sRuta_(sRuta) {
  bool bNuevo = modo == Modo::Nuevo || PrimeraVezEnLaCorrida(sRuta);
  int nModo = O_WRONLY | O_CREAT | O_APPEND | (bNuevo ? O_TRUNC : 0);
  std::string sRechazo;
  archivo_ = vb::Descriptor(vb::OpenShared(sRuta, nModo, sRechazo));
  if (archivo_.IsOpen()) return;
  Abandona(NoSeEscribe(sRuta, errno, sRechazo));
  // The step that asked for it goes no further.
  throw vb::ProgramEnded{1};
}

void ArchivoDelRecorrido::Escribe(const std::string& sTexto) {
  if (!archivo_.IsOpen()) return;
  if (int nError = vb::WriteAll(archivo_.Get(), sTexto.data(), sTexto.size())) {
    archivo_ = vb::Descriptor();
    Abandona(NoSeEscribe(sRuta_, nError, ""));
  }
}

void GuardaArchivo(const std::string& sRuta, const std::string& sContenido) {
  ArchivoDelRecorrido(sRuta, ArchivoDelRecorrido::Modo::Nuevo).Escribe(sContenido);
}

RespondeMensajes::RespondeMensajes(const std::string& sArchivo, const std::string& sBoton)
    : salida_(sArchivo, ArchivoDelRecorrido::Modo::Anade), boton_(sBoton), reloj_(std::make_unique<QTimer>()) {
  QObject::connect(reloj_.get(), &QTimer::timeout, [this] { Responde(); });
  reloj_->start(kMiradaMs);
}

RespondeMensajes::~RespondeMensajes() = default;

void RespondeMensajes::Responde() {
  auto* caja = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
  if (!caja) return;
  salida_.Escribe(UnaLinea(caja->text()) + "\n");
  if (caja->icon() == QMessageBox::Critical) gbErrorInformado = true;
  QAbstractButton* elegido = caja->defaultButton();
  for (QAbstractButton* boton : caja->buttons())
    if (!boton_.empty() && boton->text().toStdString() == boton_) elegido = boton;
  elegido ? elegido->click() : caja->accept();
}

AtiendeCadaVez::AtiendeCadaVez(std::function<forms::Form*()> buscada, std::function<void(forms::Form&)> paso)
    : buscada_(std::move(buscada)),
      paso_(std::move(paso)),
      esperada_(RegistraBuscada(buscada_)),
      reloj_(std::make_unique<QTimer>()) {
  QObject::connect(reloj_.get(), &QTimer::timeout, [this] { Atiende(); });
  reloj_->start(kMiradaMs);
}

AtiendeCadaVez::~AtiendeCadaVez() { Buscadas().erase(esperada_); }

void AtiendeCadaVez::Atiende() {
  forms::Form* frm = buscada_();
  if (atendiendo_ || !EstaArriba(frm)) return;
  atendiendo_ = true;
  DaElPaso(*frm, paso_);
  atendiendo_ = false;
}

void VigilaRecorridos() {
  Vigia::Empieza();
  LimitaRecorridos();
}

}  // namespace korva::desatendido
