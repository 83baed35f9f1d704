/*
 * Turns engine error numbers into Spanish texts and raises them as vb::Error. Each number has a
 * generic text and, for some numbers, a text that names an object, with "|" marking where the name
 * goes. EngineErrorText picks between the two forms, and numbers missing from the table fall back
 * to vb::ErrorText. RegisterEngineErrorTexts copies the generic forms into vb's own table. Every
 * raise here goes through Raise, which records the item with Engine() before throwing it.
 */
#include "platform/dao/errors.h"

#include <map>

#include "platform/dao/dbengine.h"
#include "platform/vb/error.h"

namespace dao {
namespace {

// Each text has a generic form and, where the engine names an object, a form with
// "|" standing for that name.
struct Text {
  // Set for every entry in the table. It is the text used when no detail is given.
  const char* generic;
  // nullptr means the error never names an object. EngineErrorText then drops any detail it is
  // given and returns the generic form.
  const char* withDetail;
};

// A refused file in the words every layer tells it with, "|" for its name.
const std::string& RefusedFile() {
  // Built once, on the first call. The string is a function-local static that lives for the rest
  // of the program, so the c_str() pointer that the table keeps for kErrNoPermission stays valid.
  static const std::string text = vb::PermissionDeniedText("|");
  return text;
}

const std::map<int, Text>& Texts() {
  // Built on first use as a function-local static, so the language makes its initialisation happen
  // once even when several threads ask at the same time.
  static const std::map<int, Text> texts = {
      {kErrReserved, {"Error reservado del motor de base de datos.",
                      "Error reservado del motor de base de datos (|)."}},
      {kErrInvalidArgument, {"Argumento no válido.", nullptr}},
      {kErrTooManyTransactions,
       {"No se pueden iniciar más transacciones: hay demasiadas anidadas.", nullptr}},
      {kErrTableExists, {"La tabla ya existe.", "La tabla '|' ya existe."}},
      {kErrUpdateWithoutEdit, {"Update o CancelUpdate sin AddNew ni Edit.", nullptr}},
      {kErrNoCurrentRecord, {"No hay ningún registro activo.", nullptr}},
      {kErrDuplicateKey,
       {"Los cambios no se realizaron porque crearían valores duplicados en el índice, "
        "la clave principal o la relación.",
        "Los cambios en la tabla '|' no se realizaron porque crearían valores duplicados en "
        "el índice, la clave principal o la relación."}},
      {kErrFileNotFound, {"No se encontró el archivo.", "No se encontró el archivo '|'."}},
      {kErrDiskFull, {"No hay espacio suficiente en el disco.", nullptr}},
      {kErrReadOnly,
       {"No se puede actualizar. La base de datos o el objeto es de sólo lectura.", nullptr}},
      {kErrNoPermission, {"Permiso denegado: esta cuenta no puede abrir el archivo.", RefusedFile().c_str()}},
      {kErrCommitWithoutBegin,
       {"Se intentó confirmar o deshacer una transacción sin haberla iniciado.", nullptr}},
      {kErrInvalidPath, {"La ruta de acceso no es válida.", "'|' no es una ruta de acceso válida."}},
      {kErrLocked,
       {"El motor de base de datos no puede abrir el archivo: otro usuario lo tiene abierto "
        "en modo exclusivo o bloqueado.",
        "El motor de base de datos no puede abrir el archivo '|': otro usuario lo tiene abierto "
        "en modo exclusivo o bloqueado."}},
      {kErrNullInKey, {"El índice o la clave principal no puede contener un valor nulo.",
                       "El campo '|' es parte de la clave principal y no puede contener un valor nulo."}},
      {kErrTooFewParameters,
       {"Pocos parámetros. Se esperaba 1.", "Pocos parámetros. Se esperaba 1 ('|')."}},
      {kErrSelectNotExecutable, {"No se puede ejecutar una consulta de selección.", nullptr}},
      {kErrSyntaxInExpression,
       {"Error de sintaxis en la expresión.", "Error de sintaxis en la expresión de consulta '|'."}},
      {kErrTableNotFound,
       {"El motor de base de datos no encuentra la tabla o consulta de entrada.",
        "El motor de base de datos no encuentra la tabla o consulta de entrada '|'."}},
      {kErrUndefinedFunction, {"Función no definida en la expresión.",
                               "Función '|' no definida en la expresión."}},
      {kErrInvalidBookmark, {"No es un marcador válido.", nullptr}},
      {kErrInvalidSql, {"Instrucción SQL no válida; se esperaba DELETE, INSERT, SELECT o UPDATE.",
                        nullptr}},
      {kErrFieldTooSmall,
       {"El campo es demasiado pequeño para la cantidad de datos que intentó agregar.",
        "El campo '|' es demasiado pequeño para la cantidad de datos que intentó agregar."}},
      {kErrFieldNotUpdatable, {"No se puede actualizar el campo.",
                               "No se puede actualizar el campo '|'."}},
      {kErrRecordDeleted, {"El registro se ha eliminado.", nullptr}},
      {kErrFieldDefinedTwice, {"No se puede definir el campo más de una vez.",
                               "No se puede definir el campo '|' más de una vez."}},
      {kErrDatabaseExists, {"La base de datos ya existe.", "La base de datos '|' ya existe."}},
      {kErrInvalidOperation, {"Operación no válida.", nullptr}},
      {kErrNotSupported, {"La operación no es válida para este tipo de objeto.", nullptr}},
      {kErrItemNotFound, {"Elemento no encontrado en esta colección.",
                          "Elemento '|' no encontrado en esta colección."}},
      {kErrFieldInIndex, {"No se puede eliminar un campo que forma parte de un índice.", nullptr}},
      {kErrPrimaryKeyExists, {"La clave principal ya existe.",
                              "La tabla '|' ya tiene una clave principal."}},
      {kErrSyntaxInCreateTable, {"Error de sintaxis en la instrucción CREATE TABLE.", nullptr}},
      {kErrSyntaxInFieldDefinition, {"Error de sintaxis en la definición del campo.",
                                     "Error de sintaxis en la definición del campo '|'."}},
      {kErrSyntaxInAlterTable, {"Error de sintaxis en la instrucción ALTER TABLE.", nullptr}},
      {kErrRequired, {"El campo no puede contener un valor nulo.",
                      "El campo '|' no puede contener un valor nulo."}},
      {kErrZeroLength, {"El campo no puede ser una cadena de longitud cero.",
                        "El campo '|' no puede ser una cadena de longitud cero."}},
      {kErrUnrecognisedFormat, {"Formato de base de datos no reconocido.",
                                "Formato de base de datos no reconocido '|'."}},
      {kErrValueCountMismatch,
       {"El número de valores de la consulta no coincide con el número de campos de destino.",
        nullptr}},
      {kErrNumericOverflow, {"Desbordamiento del campo numérico.",
                             "Desbordamiento del campo numérico '|'."}},
      {kErrIndexExists, {"La tabla ya tiene un índice con ese nombre.",
                         "La tabla ya tiene un índice llamado '|'."}},
      {kErrTableMissing, {"La tabla no existe.", "La tabla '|' no existe."}},
      {kErrObjectInvalid, {"El objeto no es válido o ya no está establecido.", nullptr}},
      {kErrConversion, {"Error en la conversión del tipo de datos.",
                        "Error en la conversión del tipo de datos del campo '|'."}},
      {kErrTypeMismatch, {"No coinciden los tipos de datos en la expresión de criterios.", nullptr}},
  };
  return texts;
}

// The engine records the item first, and the thrown vb::Error then carries the same number,
// description and source.
[[noreturn]] void Raise(const ErrorItem& item) {
  Engine().RecordError(item);
  throw vb::Error(item.Number, item.Description, item.Source);
}

// Only the first "|" is replaced, and the detail is put in as it is. For example, "La tabla '|' ya
// existe." with "Clientes" gives "La tabla 'Clientes' ya existe.". A "|" inside the detail is not
// replaced again, and a pattern without "|" comes back unchanged.
std::string Fill(const char* pattern, const std::string& detail) {
  std::string text(pattern);
  auto bar = text.find('|');
  if (bar != std::string::npos) text.replace(bar, 1, detail);
  return text;
}

}  // namespace

// With kErrTableExists and an empty detail the result is "La tabla ya existe.". With
// kErrInvalidArgument and any detail the result is still "Argumento no válido.", because that
// entry has no detail form.
std::string EngineErrorText(int number, const std::string& detail) {
  auto it = Texts().find(number);
  if (it == Texts().end()) return vb::ErrorText(number);
  if (detail.empty() || it->second.withDetail == nullptr) return it->second.generic;
  return Fill(it->second.withDetail, detail);
}

// Only the generic forms are registered. The forms that name an object are reached only through
// EngineErrorText.
void RegisterEngineErrorTexts() {
  for (const auto& [number, text] : Texts()) vb::SetErrorText(number, text.generic);
}

// The detail fills the number's text, and the source is passed through to the raised error
// unchanged.
void RaiseEngineError(int number, const std::string& detail, const std::string& source) {
  Raise({number, EngineErrorText(number, detail), source});
}

// Uses kErrCommitWithoutBegin's number with its own text and the source "DAO.Workspace". Code that
// tests for that number, such as TransactionNotBegun, therefore treats a lost transaction the same
// way as a commit or rollback without a begin.
void RaiseTransactionLost() {
  Raise({kErrCommitWithoutBegin,
         "El motor de base de datos deshizo la transacción después de un error (disco lleno, error de "
         "lectura o escritura, memoria insuficiente o archivo bloqueado): no se guardó ninguno de sus "
         "cambios.",
         "DAO.Workspace"});
}

// The text is used exactly as given: there is no table lookup and no "|" filling.
void RaiseEngineErrorWithText(int number, const std::string& text, const std::string& source) {
  Raise({number, text, source});
}

// True both for a commit or rollback without a begin and for RaiseTransactionLost, because the two
// share one number.
bool TransactionNotBegun(const vb::Error& error) { return error.Number() == kErrCommitWithoutBegin; }

}  // namespace dao
