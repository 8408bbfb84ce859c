#pragma once

#include <QIcon>
#include <QList>
#include <QString>

inline constexpr qint64 tamanoMaximoImagenesUsuario = 819200;  // bytes

// The images for user toolbar buttons: a strip of 16 x 15 pictures side by
// side in a bitmap file, light grey (192, 192, 192) standing for transparent.
// Empty when the file is missing, larger than the limit or not a picture.
QList<QIcon> cargarImagenesUsuario(const QString& ruta);
