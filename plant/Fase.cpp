#include "Fase.h"

#include "Dominio.h"
#include "Saturacion.h"

bool estadoResuelto(const EstadoTermodinamico& estado)
{
    return estado.estado >= 1 && estado.estado <= 5;
}

bool esMezcla(const EstadoTermodinamico& estado)
{
    return estado.estado == 4;
}

const char* textoFase(const EstadoTermodinamico& estado)
{
    if (esMezcla(estado)) {
        return "mezcla";
    }
    if (estado.estado == 1) {
        return "líquido comprimido";
    }
    if (estado.presion > presionCritica && estado.temperatura > temperaturaCritica) {
        return "fluido supercrítico";
    }
    // Region 3 holds liquid-like states too: below the critical temperature,
    // above the saturation pressure.
    if (estado.estado == 3 && estado.temperatura < temperaturaCritica &&
        estado.presion > presionSaturacion(estado.temperatura)) {
        return "líquido comprimido";
    }
    if (estado.presion > presionCritica) {
        return "líquido comprimido";
    }
    return "vapor sobrecalentado";
}
