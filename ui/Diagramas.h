#pragma once

#include <QIcon>
#include <QImage>
#include <QSize>
#include <QString>

// Pictures of the program: the plant diagram of each cycle kind (tipoCiclo 0 to 3),
// the application and document icons and the toolbar images, all from the resources.

// Resource path of the diagram of a cycle kind; empty for a kind outside 0 to 3.
QString recursoDiagrama(int tipoCiclo);

// Size in pixels the diagram was drawn for (and the dialogs laid out on); invalid outside 0 to 3.
QSize tamanoDiagrama(int tipoCiclo);

// The diagram on white at tamanoDiagrama * escala pixels, with devicePixelRatio escala,
// so that it paints at its nominal size on a high-density screen. Null outside 0 to 3.
QImage imagenDiagrama(int tipoCiclo, qreal escala = 1.0);

QIcon iconoAplicacion();
QIcon iconoDocumento();

// Toolbar image by its file name without extension: "nuevo", "abrir", "guardar", "cortar",
// "copiar", "pegar", "acerca", "simple", "recalentamiento", "abierto", "cerrado",
// "resultados", "propiedades".
QIcon iconoBarra(const QString& nombre);
