#pragma once

#include "DialogoCiclo.h"

#include <QString>

// Template 310: the design values of the simple cycle.
class CDialogoCicloSimple : public CDialogoCiclo {
    Q_OBJECT

public:
    explicit CDialogoCicloSimple(QWidget* parent = nullptr);

    // Filled with the fields' texts when the dialog closes with "Aceptar".
    QString presionCaldera;
    QString temperaturaCaldera;
    QString presionCondensador;
    QString eficienciaTurbina;
    QString eficienciaBomba;

    void accept() override;
};
