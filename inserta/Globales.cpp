/*
 * Defines the installer's shared globals: flags start false, the held-message list null.
 */
#include "inserta/Globales.h"

namespace nuvia {

std::string gsSysPath;
dao::DatabasePtr gDB;
bool gbPasoFallido = false;
std::vector<Mensaje>* gMensajesRetenidos = nullptr;
bool gbEnTransaccion = false;

}  // namespace nuvia
