#pragma once

#include <QDialog>

class CMainFrame;
class QListWidget;

// "Ventanas": the open document windows, to activate, save or close them.
class CDialogoVentanas : public QDialog {
    Q_OBJECT

public:
    explicit CDialogoVentanas(CMainFrame* marco);

    QListWidget* lista() const;
    void activar();
    void guardar();
    void cerrarVentanas();

private:
    void llenar();
    void actualizarBotones();

    CMainFrame* marco;
    QListWidget* ventanas;
    QList<QWidget*> botonesSeleccion;
};
