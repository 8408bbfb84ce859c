#pragma once

#include <QDialog>
#include <QString>

class QPlainTextEdit;

// Template 314: the results text of the plant, read-only. Serves every cycle.
class CDialogoResultadosCicloSimple : public QDialog {
    Q_OBJECT

public:
    explicit CDialogoResultadosCicloSimple(QWidget* parent = nullptr);

    // Set before exec(); shown in box 1004 when the dialog opens.
    QString textoResultados;

protected:
    void showEvent(QShowEvent* evento) override;

private:
    QPlainTextEdit* caja;
};
