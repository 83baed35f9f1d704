#pragma once
// What the unattended roads share: the wait for each step's window, the
// answers to the boxes and windows that come up on the way, and the end of a
// road that cannot go on. Each road (desatendido.cpp) reads as its steps.
#include <functional>
#include <memory>
#include <string>

#include "platform/forms/instance.h"
#include "platform/vb/places.h"

class QTimer;

namespace korva::desatendido {

// How often a road looks for the window its next step needs.
constexpr int kMiradaMs = 50;

// KORVA_ESPERA as the roads take it: the seconds a road waits for each window
// (a minute when it is not set, or empty); or, for a value that is not a whole
// number of seconds from 1 to 86400 (digits alone: no sign, blank or
// fraction), no seconds and why it cannot be taken, for standard error, so
// that no road begins with it.
struct TiempoDeEspera {
  int nSegundos;
  std::string sRechazo;  // "" when it can be taken
};
TiempoDeEspera LeeEspera();

// A road that cannot go on says why on standard error and ends the program with
// 1, whatever windows and boxes are open, so that a check never waits for a
// person and never passes over a step.
void Abandona(const std::string& sMotivo);
// Whether a message box on the way reported an error (its critical icon), so
// that the road ends the program as failed.
bool HuboError();

// Runs `paso` in the windows once the form `buscada` finds is up for a person
// (loaded, shown, the active one, nothing above it, the program back in its
// message loop), looking every kMiradaMs from whichever loop runs. When it has
// not come within the wait the road says which window it waited for, and what
// stood in front instead, and ends the program. While it waits, and while its
// step runs, that form is one the road expects.
void Espera(const std::string& sVentana, std::function<forms::Form*()> buscada,
            std::function<void(forms::Form&)> paso);

// `paso` on the default instance of T, named `sVentana`, once it is up.
template <class T>
void CuandoEsteArriba(const std::string& sVentana, std::function<void(T&)> paso) {
  Espera(sVentana, [] { return forms::LoadedInstance<T>(); },
         [paso](forms::Form& frm) { paso(static_cast<T&>(frm)); });
}

// A file a road writes in its folder (a message file, a window's rows or
// picture), opened at its place as the runtime opens the suite's files: never
// through a symbolic link at its name nor one another account put on the way,
// never into a file with a second name, since other accounts may write in the
// road's folder and root may run the road. Made anew, or added to (a message
// file is made anew where this run first opens it).
class ArchivoDelRecorrido {
 public:
  enum class Modo { Nuevo, Anade };
  // Opened in a road's step: one that cannot be ends the road there, saying
  // which file and why.
  ArchivoDelRecorrido(const std::string& sRuta, Modo modo);
  // Writes `sTexto` at its end; a write that fails ends the road, saying why.
  void Escribe(const std::string& sTexto);

 private:
  std::string sRuta_;
  vb::Descriptor archivo_;
};

// The file `sRuta` of the road's folder made anew with `sContenido`.
void GuardaArchivo(const std::string& sRuta, const std::string& sContenido);

// Answers every message box that comes up while it lives with its button
// captioned `sBoton`, or its default button when it has none so captioned,
// keeping its text as one line of `sArchivo` (each line break of the box
// written as a blank).
class RespondeMensajes {
 public:
  explicit RespondeMensajes(const std::string& sArchivo, const std::string& sBoton = "");
  ~RespondeMensajes();
  RespondeMensajes(const RespondeMensajes&) = delete;
  RespondeMensajes& operator=(const RespondeMensajes&) = delete;

 private:
  void Responde();

  ArchivoDelRecorrido salida_;
  std::string boton_;
  std::unique_ptr<QTimer> reloj_;
};

// Runs a step on the form `buscada` finds every time that form comes up while
// it lives, not only the first: a window the road must answer however often it
// shows (the viewer of a validation's findings). The form is one the road
// expects all that time.
class AtiendeCadaVez {
 public:
  AtiendeCadaVez(std::function<forms::Form*()> buscada, std::function<void(forms::Form&)> paso);
  ~AtiendeCadaVez();
  AtiendeCadaVez(const AtiendeCadaVez&) = delete;
  AtiendeCadaVez& operator=(const AtiendeCadaVez&) = delete;

 private:
  void Atiende();

  std::function<forms::Form*()> buscada_;
  std::function<void(forms::Form&)> paso_;
  int esperada_;
  bool atendiendo_ = false;
  std::unique_ptr<QTimer> reloj_;
};

// The same on the default instance of T.
template <class T>
class AtiendeCadaVezA : public AtiendeCadaVez {
 public:
  explicit AtiendeCadaVezA(std::function<void(T&)> paso)
      : AtiendeCadaVez([] { return forms::LoadedInstance<T>(); },
                       [paso](forms::Form& frm) { paso(static_cast<T&>(frm)); }) {}
};

// Watches the roads once they start: a window no step expects (a form or one
// of Qt's own windows; the message boxes are answered) that stays in front for
// one wait ends the road, naming it; and a road ends within ten waits whatever
// stands open, saying what stood in front.
void VigilaRecorridos();

}  // namespace korva::desatendido
