#pragma once

#include "Equipos.h"

// A point given by two properties with the full state computed from them.
struct PuntoCalculado {
    PuntoCalculado(Propiedad tipo1, double valor1, Propiedad tipo2, double valor2);
    // Built from the given pair of `punto`.
    explicit PuntoCalculado(const Punto& punto);

    void calcular();

    Propiedad tipo1;
    double valor1;
    Propiedad tipo2;
    double valor2;
    EstadoTermodinamico resultado{};
};
