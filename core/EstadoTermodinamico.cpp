#include "EstadoTermodinamico.h"

double valorPropiedad(const EstadoTermodinamico& estado, Propiedad tipo)
{
    switch (tipo) {
    case Temperatura: return estado.temperatura;
    case Presion: return estado.presion;
    case VolumenEspecifico: return estado.volumenEspecifico;
    case EnergiaInterna: return estado.energiaInterna;
    case Entalpia: return estado.entalpia;
    case Entropia: return estado.entropia;
    case Cp: return estado.cp;
    case Cv: return estado.cv;
    case VelocidadSonido: return estado.velocidadSonido;
    case Calidad: break;
    }
    // The calculator passes -1 when a list has no selection; any unknown kind reads the quality.
    return estado.calidad;
}
