#pragma once

#include "DialogoCiclo.h"

#include <QString>

// Template 316: the design values of the regenerative cycle with open feedwater heater.
class CDialogoRegenerativoAbierto : public CDialogoCiclo {
    Q_OBJECT

public:
    explicit CDialogoRegenerativoAbierto(QWidget* parent = nullptr);

    // Filled with the fields' texts when the dialog closes with "Aceptar".
    QString presionCaldera;
    QString temperaturaCaldera;
    QString presionDerivacion;
    QString presionCondensador;
    QString eficienciaTurbina;
    QString eficienciaBomba1;
    QString eficienciaBomba2;

    void accept() override;
};
