#pragma once

#include "Equipos.h"

// Boiler or reheater.
class Caldera : public Equipos {
public:
    Caldera(Propiedad tipo1, double valor1, Propiedad tipo2, double valor2,
            double presionSalida, double temperaturaSalida);
};
