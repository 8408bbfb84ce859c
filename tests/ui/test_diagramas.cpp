#include "Diagramas.h"

#include <QSvgRenderer>
#include <QtTest>

#include <vector>

namespace {

// Share of pixels of a rectangle of the image that are not white.
double fraccionNoBlanca(const QImage& imagen, const QRect& zona)
{
    const QRect dentro = zona.intersected(imagen.rect());
    int noBlancos = 0;
    for (int y = dentro.top(); y <= dentro.bottom(); ++y)
        for (int x = dentro.left(); x <= dentro.right(); ++x)
            if (imagen.pixel(x, y) != qRgb(255, 255, 255))
                ++noBlancos;
    return dentro.isEmpty() ? 0.0 : double(noBlancos) / (dentro.width() * dentro.height());
}

// A field of a cycle dialog in dialog units: label, edit and unit on one line.
struct Campo {
    int xEtiqueta, yEtiqueta, xEdicion, yEdicion, xUnidad, anchoUnidad;
};

// The pixels of the picture (shown at 7,7 dialog units, 1.5 x 1.625 pixels per unit) that the
// field covers, from the top of its label or edit to the bottom of the edit.
QRect zonaCampo(const Campo& c)
{
    const int arriba = std::min(c.yEtiqueta, c.yEdicion);
    const double x0 = 1.5 * (c.xEtiqueta - 7), y0 = 1.625 * (arriba - 7);
    const double x1 = 1.5 * (c.xUnidad + c.anchoUnidad - 7), y1 = 1.625 * (c.yEdicion + 12 - 7);
    return QRectF(QPointF(x0, y0), QPointF(x1, y1)).toAlignedRect();
}

const QStringList nombresBarra{"nuevo", "abrir", "guardar", "cortar", "copiar", "pegar", "acerca",
                               "simple", "recalentamiento", "abierto", "cerrado", "resultados",
                               "propiedades"};

} // namespace

class PruebaDiagramas : public QObject {
    Q_OBJECT

private slots:
    void diagramaATamanoNominal_data()
    {
        QTest::addColumn<int>("tipo");
        QTest::addColumn<QString>("recurso");
        QTest::addColumn<QSize>("tamano");
        QTest::newRow("simple") << 0 << ":/diagramas/simple.svg" << QSize(848, 605);
        QTest::newRow("recalentamiento") << 1 << ":/diagramas/recalentamiento.svg" << QSize(830, 634);
        QTest::newRow("abierto") << 2 << ":/diagramas/abierto.svg" << QSize(842, 645);
        QTest::newRow("cerrado") << 3 << ":/diagramas/cerrado.svg" << QSize(974, 617);
    }

    void diagramaATamanoNominal()
    {
        QFETCH(int, tipo);
        QFETCH(QString, recurso);
        QFETCH(QSize, tamano);

        QCOMPARE(recursoDiagrama(tipo), recurso);
        QCOMPARE(tamanoDiagrama(tipo), tamano);
        QSvgRenderer svg(recurso);
        QVERIFY(svg.isValid());
        QCOMPARE(svg.defaultSize(), tamano);

        const QImage imagen = imagenDiagrama(tipo);
        QVERIFY(!imagen.isNull());
        QCOMPARE(imagen.size(), tamano);
        QCOMPARE(imagen.devicePixelRatio(), 1.0);
        QCOMPARE(imagen.pixel(0, 0), qRgb(255, 255, 255));
        QCOMPARE(imagen.pixel(imagen.width() - 1, imagen.height() - 1), qRgb(255, 255, 255));
        const double tinta = fraccionNoBlanca(imagen, imagen.rect());
        QVERIFY2(tinta > 0.05 && tinta < 0.6, qPrintable(QString::number(tinta)));
    }

    void diagramaEscalado_data() { diagramaATamanoNominal_data(); }

    void diagramaEscalado()
    {
        QFETCH(int, tipo);
        QFETCH(QSize, tamano);

        const QImage doble = imagenDiagrama(tipo, 2.0);
        QCOMPARE(doble.size(), tamano * 2);
        QCOMPARE(doble.devicePixelRatio(), 2.0);
        QCOMPARE(doble.deviceIndependentSize().toSize(), tamano);
        // Rendered once per scale: a second request gives the same image data.
        QCOMPARE(imagenDiagrama(tipo, 2.0).cacheKey(), doble.cacheKey());
        QVERIFY(imagenDiagrama(tipo, 1.0).cacheKey() != doble.cacheKey());
    }

    void tipoFueraDeRango_data()
    {
        QTest::addColumn<int>("tipo");
        QTest::newRow("-1") << -1;
        QTest::newRow("4") << 4;
        QTest::newRow("100") << 100;
    }

    void tipoFueraDeRango()
    {
        QFETCH(int, tipo);
        QVERIFY(recursoDiagrama(tipo).isEmpty());
        QVERIFY(!tamanoDiagrama(tipo).isValid());
        QVERIFY(imagenDiagrama(tipo).isNull());
        QVERIFY(imagenDiagrama(tipo, 2.0).isNull());
    }

    // The cycle dialogs place their fields on the picture; each must land on blank paper.
    void camposSobreBlanco_data()
    {
        QTest::addColumn<int>("tipo");
        QTest::addColumn<QRect>("zona");
        const auto agregar = [](int tipo, const char* nombre, const std::vector<Campo>& campos) {
            for (std::size_t i = 0; i < campos.size(); ++i)
                QTest::addRow("%s %zu", nombre, i) << tipo << zonaCampo(campos[i]);
        };
        const int mpa = 16, celsius = 10, porciento = 8;
        agregar(0, "simple", {{454, 72, 483, 71, 527, mpa}, {439, 86, 484, 84, 528, celsius},
                              {473, 313, 503, 311, 547, mpa}, {303, 171, 336, 169, 380, porciento},
                              {150, 213, 182, 211, 226, porciento}});
        agregar(1, "recalentamiento",
                {{244, 39, 273, 37, 317, mpa}, {229, 53, 274, 51, 318, celsius},
                 {148, 94, 178, 93, 222, mpa}, {140, 250, 184, 248, 228, celsius},
                 {218, 350, 250, 348, 294, porciento}, {284, 180, 316, 178, 360, porciento},
                 {454, 200, 486, 198, 530, porciento}, {446, 249, 476, 248, 520, mpa}});
        agregar(2, "abierto",
                {{289, 86, 318, 84, 362, mpa}, {274, 100, 319, 98, 363, celsius},
                 {294, 169, 322, 167, 366, mpa}, {479, 226, 508, 225, 552, mpa},
                 {467, 75, 499, 73, 543, porciento}, {271, 381, 303, 379, 347, porciento},
                 {66, 326, 98, 325, 142, porciento}});
        agregar(3, "cerrado",
                {{379, 40, 407, 38, 451, mpa}, {363, 54, 409, 52, 453, celsius},
                 {397, 143, 426, 141, 470, mpa}, {558, 143, 587, 141, 631, mpa},
                 {565, 46, 597, 44, 641, porciento}, {425, 367, 457, 365, 501, porciento},
                 {224, 340, 256, 339, 300, porciento}});
    }

    void camposSobreBlanco()
    {
        QFETCH(int, tipo);
        QFETCH(QRect, zona);
        const QImage imagen = imagenDiagrama(tipo);
        QVERIFY(imagen.rect().contains(zona.adjusted(1, 1, -1, -1)));
        QCOMPARE(fraccionNoBlanca(imagen, zona), 0.0);
    }

    void imagenesBarra_data()
    {
        QTest::addColumn<QString>("nombre");
        for (const QString& nombre : nombresBarra)
            QTest::newRow(qPrintable(nombre)) << nombre;
    }

    void imagenesBarra()
    {
        QFETCH(QString, nombre);
        QSvgRenderer svg(QStringLiteral(":/barra/%1.svg").arg(nombre));
        QVERIFY(svg.isValid());
        QCOMPARE(svg.defaultSize(), QSize(16, 15));
        const QIcon icono = iconoBarra(nombre);
        QVERIFY(!icono.isNull());
        const QImage imagen = icono.pixmap(QSize(16, 15)).toImage();
        QVERIFY(!imagen.isNull());
        int opacos = 0;
        for (int y = 0; y < imagen.height(); ++y)
            for (int x = 0; x < imagen.width(); ++x)
                opacos += qAlpha(imagen.pixel(x, y)) > 128;
        QVERIFY2(opacos > 20, qPrintable(QString::number(opacos)));
    }

    void iconos()
    {
        QSvgRenderer aplicacion(QStringLiteral(":/iconos/vaporel.svg"));
        QVERIFY(aplicacion.isValid());
        QCOMPARE(aplicacion.defaultSize().width(), aplicacion.defaultSize().height());
        QSvgRenderer documento(QStringLiteral(":/iconos/documento.svg"));
        QVERIFY(documento.isValid());
        QCOMPARE(documento.defaultSize(), QSize(32, 32));

        for (const int lado : {16, 32, 256}) {
            const QImage imagen = iconoAplicacion().pixmap(lado, lado).toImage();
            QCOMPARE(imagen.size(), QSize(lado, lado));
            // The tile is opaque at its centre at every size.
            QCOMPARE(qAlpha(imagen.pixel(lado / 2, lado / 2)), 255);
        }
        for (const int lado : {16, 32})
            QCOMPARE(iconoDocumento().pixmap(lado, lado).toImage().size(), QSize(lado, lado));
    }
};

QTEST_MAIN(PruebaDiagramas)
#include "test_diagramas.moc"
