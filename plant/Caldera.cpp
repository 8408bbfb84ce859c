#include "Caldera.h"

Caldera::Caldera(Propiedad tipo1, double valor1, Propiedad tipo2, double valor2, double presionSalida,
                 double temperaturaSalida)
    : Equipos(TipoEquipo::Caldera)
{
    entrada.tipo1 = tipo1;
    entrada.valor1 = valor1;
    entrada.tipo2 = tipo2;
    entrada.valor2 = valor2;
    salida.tipo1 = Presion;
    salida.valor1 = presionSalida;
    salida.tipo2 = Temperatura;
    salida.valor2 = temperaturaSalida;
}
