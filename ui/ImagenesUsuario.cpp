#include "ImagenesUsuario.h"

#include <QFile>
#include <QImage>
#include <QPixmap>

namespace {

constexpr int anchoImagen = 16;
constexpr int altoImagen = 15;

}  // namespace

QList<QIcon> cargarImagenesUsuario(const QString& ruta)
{
    QFile archivo(ruta);
    if (!archivo.open(QIODevice::ReadOnly) || archivo.size() > tamanoMaximoImagenesUsuario)
        return {};
    const QByteArray contenido = archivo.read(tamanoMaximoImagenesUsuario);
    QImage tira = QImage::fromData(contenido, "BMP");
    if (tira.isNull() || tira.width() < anchoImagen || tira.height() < altoImagen)
        return {};
    tira = tira.convertToFormat(QImage::Format_ARGB32);
    const QRgb transparente = qRgb(192, 192, 192);
    for (int y = 0; y < tira.height(); ++y) {
        auto* fila = reinterpret_cast<QRgb*>(tira.scanLine(y));
        for (int x = 0; x < tira.width(); ++x) {
            if ((fila[x] & 0x00ffffff) == (transparente & 0x00ffffff))
                fila[x] = qRgba(0, 0, 0, 0);
        }
    }
    QList<QIcon> imagenes;
    for (int x = 0; x + anchoImagen <= tira.width(); x += anchoImagen)
        imagenes.append(QIcon(QPixmap::fromImage(tira.copy(x, 0, anchoImagen, altoImagen))));
    return imagenes;
}
