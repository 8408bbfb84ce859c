#include "Reporte.h"

#include "Numeros.h"

#include <fstream>
#include <string>
#include <string_view>

namespace {

// Lines end in CR LF and the accented letters are single Windows-1252 bytes
// (0xF3 for ó, 0xED for í), so the file reads right in Windows editors.
constexpr std::string_view finLinea = "\r\n";

std::string textoEstado(double calidad)
{
    if (!(calidad < 0)) {
        return "Saturaci\xF3n(x=" + formatoGeneral(calidad) + ")";
    }
    if (calidad == -1.0) {
        return "Liquido Comprimido";
    }
    if (calidad == -2.0) {
        return "Vapor Sobrecalentado";
    }
    return "Indeterminado";
}

class Escritor {
public:
    explicit Escritor(const std::filesystem::path& ruta) : archivo(ruta, std::ios::binary | std::ios::trunc) {}

    void linea(std::string_view texto)
    {
        archivo << texto << finLinea;
        archivo.flush();
    }

    bool correcto() const { return static_cast<bool>(archivo); }

private:
    std::ofstream archivo;
};

void escribirPunto(Escritor& escritor, const Punto& punto)
{
    escritor.linea("-Presi\xF3n = " + formatoGeneral(punto.presion));
    escritor.linea("-Temperatura = " + formatoGeneral(punto.temperatura));
    escritor.linea("-Entalp\xED" "a = " + formatoGeneral(punto.entalpia));
    escritor.linea("-Energ\xED" "a Interna = " + formatoGeneral(punto.energiaInterna));
    escritor.linea("-Volumen espec\xED" "fico = " + formatoGeneral(punto.volumenEspecifico));
    escritor.linea("-Entrop\xED" "a = " + formatoGeneral(punto.entropia));
    escritor.linea("-Estado = " + textoEstado(punto.calidad));
}

}  // namespace

bool escribirReporte(const PlantaTermica& planta, const std::filesystem::path& ruta)
{
    Escritor escritor(ruta);
    if (!escritor.correcto()) {
        return false;
    }
    for (const auto& equipo : planta.equipos) {
        escritor.linea(std::string("Tipo de Equipo = ") + nombreTipoEquipo(equipo->tipo, "desconocido"));
        escritor.linea("Entrada:");
        escribirPunto(escritor, equipo->entrada);
        escritor.linea("Salida:");
        escribirPunto(escritor, equipo->salida);
        escritor.linea("****************************");
    }
    if (!planta.equipos.empty()) {
        escritor.linea("Eficiencia(%) =" + formatoGeneral(planta.eficiencia * 100));
    }
    return escritor.correcto();
}
