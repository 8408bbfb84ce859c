#include "TextoPropiedades.h"

#include "Numeros.h"

std::string componerTextoPropiedades(const EstadoTermodinamico& estado)
{
    if (estado.estado == -1) {
        return "!DATOS DE ENTRADA FUERA DE RANGO";
    }
    std::string texto;
    texto += "Presión:" + formatoLf(estado.presion) + " [MPa]\r\n";
    texto += "Temperatura:" + formatoLf(estado.temperatura) + " [K]\r\n";
    texto += "Volumen Específico:" + formatoLf(estado.volumenEspecifico) + " [m^3/kg]\r\n";
    texto += "Energía interna:" + formatoLf(estado.energiaInterna) + " [kJ/kg]\r\n";
    texto += "Entalpía:" + formatoLf(estado.entalpia) + " [kJ/kg]\r\n";
    texto += "Entropía:" + formatoLf(estado.entropia) + " [kJ/kg K]\r\n";
    switch (estado.estado) {
    case 1:
        texto += "ESTADO: SUBENFRIADO";
        break;
    case 2:
    case 3:
    case 5:
        texto += "ESTADO: VAPOR SOBRECALENTADO";
        break;
    case 4:
        texto += "ESTADO: SATURACIÓN";
        break;
    default:
        texto += "ERROR";
        break;
    }
    return texto;
}
