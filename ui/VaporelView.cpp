#include "VaporelView.h"

#include "Cadenas.h"
#include "Diagramas.h"
#include "Menus.h"
#include "Vaporel.h"
#include "VaporelDoc.h"

#include <QContextMenuEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPrinterInfo>

#include <algorithm>
#include <cmath>

namespace {

// Above this, a finer render only costs memory: 4 x 96 dpi is finer than print needs.
constexpr qreal escalaMaxima = 4.0;

}  // namespace

CVaporelView::CVaporelView(CVaporelDoc* documento, QWidget* parent)
    : QWidget(parent), documento(documento)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
    setBackgroundRole(QPalette::Base);
    alComando(comando::Imprimir, [this] { OnFilePrint(); });
    alComando(comando::ImprimirDirecto, [this] { OnFilePrintDirect(); });
    alComando(comando::VistaPreliminar, [this] { OnFilePrintPreview(); });
    // F6 and Shift+F6 move between the panes of a split window; this view is never split.
    alActualizar(comando::PanelSiguiente, [](EstadoComando& estado) { estado.habilitado = false; });
    alActualizar(comando::PanelAnterior, [](EstadoComando& estado) { estado.habilitado = false; });
    if (documento)
        documento->agregarVista(this);
}

CVaporelView::~CVaporelView()
{
    if (documento)
        documento->quitarVista(this);
}

CVaporelDoc* CVaporelView::GetDocument() const
{
    return documento;
}

void CVaporelView::OnDraw(QPainter& pintor, qreal escala) const
{
    if (!documento || documento->planta.equipos.empty())
        return;
    const QImage imagen = imagenDiagrama(documento->planta.tipoCiclo, escala);
    if (imagen.isNull())
        return;
    // The image carries `escala` as its pixel ratio, so it covers exactly its nominal size.
    pintor.drawImage(QPointF(0, 0), imagen);
}

void CVaporelView::paintEvent(QPaintEvent*)
{
    QPainter pintor(this);
    pintor.fillRect(rect(), palette().base());
    OnDraw(pintor, devicePixelRatioF());
}

bool CVaporelView::imprimir(QPrinter& impresora) const
{
    if (documento)
        impresora.setDocName(documento->titulo());
    QPainter pintor;
    if (!pintor.begin(&impresora))
        return false;
    // One screen pixel becomes as many printer dots as cover the same length,
    // so the printed diagram has its on-screen size.
    const qreal factor = impresora.resolution() / qreal(logicalDpiX());
    pintor.scale(factor, factor);
    OnDraw(pintor, std::clamp(std::ceil(factor), 1.0, escalaMaxima));
    return pintor.end();
}

void CVaporelView::OnFilePrint()
{
    QPrinter& impresora = CVaporelApp::instancia()->impresora();
    QPrintDialog dialogo(&impresora, window());
    dialogo.setOption(QAbstractPrintDialog::PrintSelection, false);
    dialogo.setOption(QAbstractPrintDialog::PrintPageRange, false);
    if (dialogo.exec() == QDialog::Accepted)
        imprimir(impresora);
}

void CVaporelView::OnFilePrintDirect()
{
    // Without a default printer there is nowhere to print directly: ask instead.
    if (QPrinterInfo::defaultPrinter().isNull()) {
        OnFilePrint();
        return;
    }
    imprimir(CVaporelApp::instancia()->impresora());
}

void CVaporelView::OnFilePrintPreview()
{
    QPrintPreviewDialog vista(&CVaporelApp::instancia()->impresora(), window());
    connect(&vista, &QPrintPreviewDialog::paintRequested, this,
            [this](QPrinter* impresora) { imprimir(*impresora); });
    vista.exec();
}

QMenu* CVaporelView::menuContextual() const
{
    return menu;
}

void CVaporelView::mouseReleaseEvent(QMouseEvent* evento)
{
    if (evento->button() == Qt::RightButton) {
        mostrarMenuContextual(evento->globalPosition().toPoint());
        evento->accept();
        return;
    }
    QWidget::mouseReleaseEvent(evento);
}

void CVaporelView::contextMenuEvent(QContextMenuEvent* evento)
{
    // The mouse opens the menu on release (above); here only the keyboard does.
    if (evento->reason() != QContextMenuEvent::Mouse)
        mostrarMenuContextual(evento->globalPos());
    evento->accept();
}

void CVaporelView::mostrarMenuContextual(const QPoint& puntoPantalla)
{
    if (menu)
        menu->close();
    CVaporelApp* aplicacion = CVaporelApp::instancia();
    const ElementoMenu definicion =
        aplicacion ? aplicacion->menuContextual(cadena(cadenas::MenuEditar)) : menuContextualEditar();
    menu = new QMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    llenarMenu(menu, definicion);
    // The menu's commands go to this view and, through it, its document.
    const CadenaComandos cadenaVista{this, documento.data()};
    for (QAction* accion : menu->actions()) {
        if (accion->data().isValid()) {
            const EstadoComando estado = estadoComando(cadenaVista, accion->data().toInt());
            accion->setEnabled(estado.habilitado);
            accion->setStatusTip(indicacionComando(accion->data().toInt()));
        }
    }
    connect(menu, &QMenu::triggered, this, [this](QAction* accion) {
        if (accion->data().isValid())
            enrutarComando({this, documento.data()}, accion->data().toInt());
    });
    menu->popup(puntoPantalla);
}
