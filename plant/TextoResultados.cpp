#include "TextoResultados.h"

#include "Numeros.h"
#include "Turbina.h"

#include <cmath>

namespace {

constexpr const char* separador = "_______________________________________________\r\n";

void agregarFase(std::string& texto, double calidad)
{
    if (calidad >= 0 || std::isnan(calidad)) {
        texto += "Saturación(x=" + formatoLf(calidad) + ")\r\n";
    } else if (calidad == -1.0) {
        texto += "Liquido Comprimido\r\n";
    } else if (calidad == -2.0) {
        texto += "Vapor Sobrecalentado\r\n";
    } else {
        texto += "Indeterminado\r\n";
    }
}

void agregarPunto(std::string& texto, const Punto& punto)
{
    texto += "\tPresión = " + formatoLf(punto.presion) + " [MPa]\r\n";
    texto += "\tTemperatura = " + formatoLf(punto.temperatura) + " [K]\r\n";
    texto += "\tEntalpía = " + formatoLf(punto.entalpia) + " [kJ/kg]\r\n";
    texto += "\tEnergía Interna = " + formatoLf(punto.energiaInterna) + " [kJ/kg]\r\n";
    texto += "\tVolumen específico = " + formatoLf(punto.volumenEspecifico) + " [m^3/kg]\r\n";
    texto += "\tEntropía = " + formatoLf(punto.entropia) + " [kJ/K kg]\r\n";
    texto += "\tEstado = ";
    agregarFase(texto, punto.calidad);
}

}  // namespace

std::string componerTextoResultados(const PlantaTermica& planta)
{
    std::string texto;
    for (const auto& equipo : planta.equipos) {
        texto += separador;
        texto += "Tipo de Equipo = ";
        texto += nombreTipoEquipo(equipo->tipo, "Desconocido");
        texto += "\r\n";
        texto += "ID: " + equipo->obtenerNombre() + "\r\n";
        texto += "Entrada:\r\n";
        agregarPunto(texto, equipo->entrada);
        texto += "Salida:\r\n";
        agregarPunto(texto, equipo->salida);
        if (equipo->tipo == TipoEquipo::Turbina) {
            const auto* turbina = dynamic_cast<const Turbina*>(equipo.get());
            if (turbina != nullptr && !turbina->derivaciones.empty()) {
                // Only the first bleed takes part in the cycle, so only it is shown.
                texto += "Derivación:\r\n";
                texto += "\tFracción y=" + formatoLf(turbina->derivaciones.front().fraccion) + " \r\n";
            }
        }
        texto += "Trabajo:\r\n";
        texto += "\t" + formatoLf(equipo->trabajo) + " [kJ/kg]\r\n";
        texto += "Calor:\r\n";
        texto += "\t" + formatoLf(equipo->calor) + " [kJ/kg]";
        texto += "\r\n\r\n";
    }
    if (!planta.equipos.empty()) {
        texto += separador;
        texto += "Eficiencia(%) =" + formatoLf(planta.eficiencia * 100.0) + " \r\n";
    }
    return texto;
}
