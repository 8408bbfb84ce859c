#pragma once

#include <QFont>
#include <QRect>
#include <QSize>

class QWidget;

// The dialog layouts are in dialog units of an 8-point dialog font at 96 DPI,
// whose base units give these pixels per unit. The pictures were drawn to match,
// so a picture control is exactly its picture's pixel size.
inline constexpr double pixelesPorUnidadHorizontal = 1.5;
inline constexpr double pixelesPorUnidadVertical = 1.625;

// The screen's scale factor against 96 DPI for `control` (its screen, or the
// primary screen before it is shown). Text in points grows by the same factor.
qreal escalaPantalla(const QWidget* control);

// Each value rounds on its own, as the platform maps a dialog rectangle.
int unidadesHorizontales(int unidades, qreal escala);
int unidadesVerticales(int unidades, qreal escala);
QRect rectanguloDialogo(int x, int y, int ancho, int alto, qreal escala);
QSize tamanoDialogo(int ancho, int alto, qreal escala);

// Places `control` at a rectangle given in dialog units of its dialog.
void colocarControl(QWidget* control, int x, int y, int ancho, int alto, qreal escala);

// The 8-point sans-serif font of the dialogs, narrow enough that the labels
// fit the places the layouts give them.
QFont fuenteDialogo();
