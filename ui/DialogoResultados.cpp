#include "DialogoResultados.h"

#include "UnidadesDialogo.h"

#include <QPlainTextEdit>
#include <QPushButton>

CDialogoResultadosCicloSimple::CDialogoResultadosCicloSimple(QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Resultados"));
    setFont(fuenteDialogo());
    const qreal escala = escalaPantalla(parent);
    setFixedSize(tamanoDialogo(316, 183, escala));

    caja = new QPlainTextEdit(this);
    caja->setObjectName(QStringLiteral("1004"));
    caja->setReadOnly(true);
    caja->setLineWrapMode(QPlainTextEdit::NoWrap);
    caja->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Tab stops every 32 horizontal units, as in a multi-line edit control.
    caja->setTabStopDistance(unidadesHorizontales(32, escala));
    colocarControl(caja, 7, 7, 302, 151, escala);

    auto* aceptar = new QPushButton(QStringLiteral("Aceptar"), this);
    aceptar->setObjectName(QStringLiteral("1"));
    aceptar->setDefault(true);
    colocarControl(aceptar, 205, 162, 50, 14, escala);
    auto* cancelar = new QPushButton(QStringLiteral("Cancelar"), this);
    cancelar->setObjectName(QStringLiteral("2"));
    cancelar->setAutoDefault(false);
    colocarControl(cancelar, 259, 162, 50, 14, escala);

    connect(aceptar, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancelar, &QPushButton::clicked, this, &QDialog::reject);
}

void CDialogoResultadosCicloSimple::showEvent(QShowEvent* evento)
{
    // The box is read-only, so nothing flows back on "Aceptar".
    caja->setPlainText(QString(textoResultados).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    caja->moveCursor(QTextCursor::Start);
    QDialog::showEvent(evento);
}
