#include "UnidadesDialogo.h"

#include <QFontInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <cmath>

qreal escalaPantalla(const QWidget* control)
{
    const QScreen* pantalla = control != nullptr ? control->screen() : QGuiApplication::primaryScreen();
    if (pantalla == nullptr)
        return 1.0;
    // Qt already maps logical pixels to device pixels; only a logical DPI above
    // 96 (scaling left to the fonts) must grow the layout as well.
    const qreal escala = pantalla->logicalDotsPerInchX() / 96.0;
    return escala > 0.0 ? escala : 1.0;
}

int unidadesHorizontales(int unidades, qreal escala)
{
    return static_cast<int>(std::lround(unidades * pixelesPorUnidadHorizontal * escala));
}

int unidadesVerticales(int unidades, qreal escala)
{
    return static_cast<int>(std::lround(unidades * pixelesPorUnidadVertical * escala));
}

QRect rectanguloDialogo(int x, int y, int ancho, int alto, qreal escala)
{
    return QRect(unidadesHorizontales(x, escala), unidadesVerticales(y, escala),
                 unidadesHorizontales(ancho, escala), unidadesVerticales(alto, escala));
}

QSize tamanoDialogo(int ancho, int alto, qreal escala)
{
    return QSize(unidadesHorizontales(ancho, escala), unidadesVerticales(alto, escala));
}

void colocarControl(QWidget* control, int x, int y, int ancho, int alto, qreal escala)
{
    control->setGeometry(rectanguloDialogo(x, y, ancho, alto, escala));
}

QFont fuenteDialogo()
{
    // The condensed face has about Tahoma's width: "Eficiencia" fits the
    // 32 units between its label and its field.
    QFont fuente(QStringLiteral("DejaVu Sans Condensed"));
    fuente.setPointSize(8);
    if (QFontInfo(fuente).family() == fuente.family())
        return fuente;
    // Without it, a smaller size of the plain face keeps the same widths.
    QFont sustituta(QStringLiteral("DejaVu Sans"));
    sustituta.setStyleHint(QFont::SansSerif);
    sustituta.setPointSize(7);
    return sustituta;
}
