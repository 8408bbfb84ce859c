#pragma once

#include "DialogoCiclo.h"

#include <QString>

// Template 324: the design values of the reheat cycle.
class CDialogoCicloRecalentamiento : public CDialogoCiclo {
    Q_OBJECT

public:
    explicit CDialogoCicloRecalentamiento(QWidget* parent = nullptr);

    // Filled with the fields' texts when the dialog closes with "Aceptar".
    QString presionCaldera;
    QString temperaturaCaldera;
    QString presionRecalentamiento;
    QString temperaturaRecalentamiento;
    QString eficienciaBomba;
    QString eficienciaTurbinaAlta;
    QString eficienciaTurbinaBaja;
    QString presionCondensador;

    void accept() override;
};
