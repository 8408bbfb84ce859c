#include "PuntoCalculado.h"

#include "CalcularEstado.h"

PuntoCalculado::PuntoCalculado(Propiedad tipo1, double valor1, Propiedad tipo2, double valor2)
    : tipo1(tipo1), valor1(valor1), tipo2(tipo2), valor2(valor2)
{
    resultado.estado = -1;  // nothing valid until calcular
}

PuntoCalculado::PuntoCalculado(const Punto& punto)
    : PuntoCalculado(punto.tipo1, punto.valor1, punto.tipo2, punto.valor2)
{
}

void PuntoCalculado::calcular()
{
    resultado = CalcularEstado({tipo1, valor1}, {tipo2, valor2});
}
