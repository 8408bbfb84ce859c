#pragma once

#include <QString>

// The document type in the user's desktop: a desktop entry that opens ".vap"
// files with this program, the MIME type "application/x-vaporel" and the
// icons, all under the user's data folder (XDG_DATA_HOME).

// Installs them for `ejecutable`. False, with `error` set, when a file
// cannot be written.
bool registrarTipoDocumento(const QString& ejecutable, QString* error = nullptr);
// Removes what registrarTipoDocumento installed; false when a file stays.
bool anularRegistroTipoDocumento(QString* error = nullptr);

// The desktop entry's "Exec" line for `ejecutable`, quoted as desktop entries require.
QString lineaEjecucion(const QString& ejecutable);

// Where the files go, relative to the user's data folder.
inline constexpr char rutaEntradaEscritorio[] = "applications/vaporel.desktop";
inline constexpr char rutaTipoMime[] = "mime/packages/vaporel.xml";
inline constexpr char rutaIconoAplicacion[] = "icons/hicolor/scalable/apps/vaporel.svg";
inline constexpr char rutaIconoDocumento[] = "icons/hicolor/scalable/mimetypes/application-x-vaporel.svg";
