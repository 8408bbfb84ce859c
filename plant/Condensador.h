#pragma once

#include "Equipos.h"

class Condensador : public Equipos {
public:
    Condensador(Propiedad tipo1, double valor1, Propiedad tipo2, double valor2,
                double presionSalida, double calidadSalida);
};
