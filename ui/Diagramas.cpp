#include "Diagramas.h"

#include <QHash>
#include <QPainter>
#include <QSvgRenderer>

#include <array>
#include <cmath>
#include <utility>

namespace {

struct Diagrama {
    const char* recurso;
    QSize tamano;
};

// Sizes are those of the dialog layouts: the edit fields sit at fixed places on the picture.
constexpr std::array<Diagrama, 4> diagramas{{
    {":/diagramas/simple.svg", {848, 605}},
    {":/diagramas/recalentamiento.svg", {830, 634}},
    {":/diagramas/abierto.svg", {842, 645}},
    {":/diagramas/cerrado.svg", {974, 617}},
}};

bool tipoValido(int tipoCiclo)
{
    return tipoCiclo >= 0 && tipoCiclo < static_cast<int>(diagramas.size());
}

} // namespace

QString recursoDiagrama(int tipoCiclo)
{
    return tipoValido(tipoCiclo) ? QString::fromLatin1(diagramas[tipoCiclo].recurso) : QString();
}

QSize tamanoDiagrama(int tipoCiclo)
{
    return tipoValido(tipoCiclo) ? diagramas[tipoCiclo].tamano : QSize();
}

QImage imagenDiagrama(int tipoCiclo, qreal escala)
{
    if (!tipoValido(tipoCiclo) || !(escala > 0.0))
        return {};

    // The view repaints often; render each (kind, scale) once.
    static QHash<std::pair<int, qreal>, QImage> cache;
    const auto clave = std::make_pair(tipoCiclo, escala);
    if (const auto encontrada = cache.constFind(clave); encontrada != cache.constEnd())
        return *encontrada;

    const QSize nominal = diagramas[tipoCiclo].tamano;
    const QSize pixeles(static_cast<int>(std::lround(nominal.width() * escala)),
                        static_cast<int>(std::lround(nominal.height() * escala)));
    QSvgRenderer svg(recursoDiagrama(tipoCiclo));
    if (!svg.isValid())
        return {};
    QImage imagen(pixeles, QImage::Format_RGB32);
    imagen.fill(Qt::white);
    {
        QPainter pintor(&imagen);
        pintor.setRenderHint(QPainter::Antialiasing);
        pintor.setRenderHint(QPainter::TextAntialiasing);
        svg.render(&pintor, QRectF(QPointF(0, 0), QSizeF(pixeles)));
    }
    imagen.setDevicePixelRatio(escala);
    cache.insert(clave, imagen);
    return imagen;
}

QIcon iconoAplicacion()
{
    return QIcon(QStringLiteral(":/iconos/vaporel.svg"));
}

QIcon iconoDocumento()
{
    return QIcon(QStringLiteral(":/iconos/documento.svg"));
}

QIcon iconoBarra(const QString& nombre)
{
    return QIcon(QStringLiteral(":/barra/%1.svg").arg(nombre));
}
