#pragma once

#include "Comandos.h"

#include <QPointer>
#include <QWidget>

class CVaporelDoc;
class QMenu;
class QPainter;
class QPrinter;

// Draws the diagram of the cycle last computed in its document, unscaled at
// the top-left corner; blank before the first cycle.
class CVaporelView : public QWidget, public DestinoComandos {
    Q_OBJECT

public:
    explicit CVaporelView(CVaporelDoc* documento, QWidget* parent = nullptr);
    ~CVaporelView() override;

    CVaporelDoc* GetDocument() const;

    // Draws on `pintor` in its logical units; `escala` is the device pixels per
    // logical unit, so that the picture is rendered sharp for the target.
    void OnDraw(QPainter& pintor, qreal escala) const;

    // Prints one page with the diagram at its on-screen size.
    bool imprimir(QPrinter& impresora) const;

    // The popup menu 119 last opened by a right click or the menu key.
    QMenu* menuContextual() const;

    void OnFilePrint();
    void OnFilePrintDirect();
    void OnFilePrintPreview();

protected:
    void paintEvent(QPaintEvent* evento) override;
    void mouseReleaseEvent(QMouseEvent* evento) override;
    void contextMenuEvent(QContextMenuEvent* evento) override;

private:
    void mostrarMenuContextual(const QPoint& puntoPantalla);

    QPointer<CVaporelDoc> documento;
    QPointer<QMenu> menu;
};
