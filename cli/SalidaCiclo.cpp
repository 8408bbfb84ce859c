#include "SalidaCiclo.h"

#include "SalidaEstado.h"
#include "TextoResultados.h"
#include "Turbina.h"

#include <cstdint>

namespace {

nlohmann::ordered_json jsonPunto(const Punto& punto)
{
    nlohmann::ordered_json objeto;
    objeto["presion"] = numeroJson(punto.presion);
    objeto["temperatura"] = numeroJson(punto.temperatura);
    objeto["entalpia"] = numeroJson(punto.entalpia);
    objeto["energiaInterna"] = numeroJson(punto.energiaInterna);
    objeto["volumenEspecifico"] = numeroJson(punto.volumenEspecifico);
    objeto["entropia"] = numeroJson(punto.entropia);
    objeto["calidad"] = numeroJson(punto.calidad);
    objeto["estado"] = punto.estado;
    return objeto;
}

nlohmann::ordered_json jsonEquipo(const Equipos& equipo)
{
    nlohmann::ordered_json objeto;
    objeto["nombre"] = equipo.obtenerNombre();
    objeto["tipo"] = static_cast<std::int32_t>(equipo.tipo);
    objeto["fraccionMasa"] = numeroJson(equipo.fraccionMasa);
    objeto["trabajo"] = numeroJson(equipo.trabajo);
    objeto["calor"] = numeroJson(equipo.calor);
    objeto["entrada"] = jsonPunto(equipo.entrada);
    objeto["salida"] = jsonPunto(equipo.salida);
    auto derivaciones = nlohmann::ordered_json::array();
    if (const auto* turbina = dynamic_cast<const Turbina*>(&equipo)) {
        for (const Derivacion& derivacion : turbina->derivaciones) {
            nlohmann::ordered_json entrada;
            entrada["fraccion"] = numeroJson(derivacion.fraccion);
            entrada["punto"] = jsonPunto(derivacion.punto);
            derivaciones.push_back(std::move(entrada));
        }
    }
    objeto["derivaciones"] = std::move(derivaciones);
    return objeto;
}

}  // namespace

std::string textoCiclo(const PlantaTermica& planta)
{
    return finesDeLineaUnix(componerTextoResultados(planta));
}

nlohmann::ordered_json jsonPlanta(const PlantaTermica& planta)
{
    nlohmann::ordered_json objeto;
    objeto["tipoCiclo"] = planta.tipoCiclo;
    objeto["eficiencia"] = numeroJson(planta.eficiencia);
    auto equipos = nlohmann::ordered_json::array();
    for (const auto& equipo : planta.equipos) {
        equipos.push_back(jsonEquipo(*equipo));
    }
    objeto["equipos"] = std::move(equipos);
    return objeto;
}
