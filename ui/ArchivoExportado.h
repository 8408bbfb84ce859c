#pragma once

#include <QString>

#include <string_view>

class QWidget;

// Where to write an export: the save dialog with `propuesta` as the name and
// `filtro` as the file types; a name without extension gets `.extension`.
// Empty when the user cancels.
QString pedirArchivoExportado(QWidget* padre, const QString& titulo, const QString& propuesta,
                              const QString& filtro, const QString& extension);

// Tells the user that `ruta` could not be written.
void avisarArchivoNoEscrito(QWidget* padre, const QString& ruta);

// Writes `bytes` to `ruta` whole or not at all: aside first, renamed over the
// old file only when complete. On failure `error`, when given, says why.
bool escribirArchivo(const QString& ruta, std::string_view bytes, QString* error = nullptr);
