#include "SalidaEstado.h"

#include "Numeros.h"
#include "TextoPropiedades.h"

#include <cmath>

nlohmann::ordered_json numeroJson(double valor)
{
    // nlohmann would print null for these too; stating it keeps the rule here.
    if (!std::isfinite(valor)) {
        return nullptr;
    }
    return valor;
}

std::string finesDeLineaUnix(std::string texto)
{
    std::string resultado;
    resultado.reserve(texto.size());
    for (std::size_t i = 0; i < texto.size(); ++i) {
        if (texto[i] == '\r' && i + 1 < texto.size() && texto[i + 1] == '\n') {
            continue;
        }
        resultado += texto[i];
    }
    return resultado;
}

std::string textoEstado(const EstadoTermodinamico& estado)
{
    return finesDeLineaUnix(componerTextoPropiedades(estado)) + "\n";
}

nlohmann::ordered_json jsonEstado(const EstadoTermodinamico& estado)
{
    nlohmann::ordered_json objeto;
    objeto["presion"] = numeroJson(estado.presion);
    objeto["temperatura"] = numeroJson(estado.temperatura);
    objeto["energiaInterna"] = numeroJson(estado.energiaInterna);
    objeto["volumenEspecifico"] = numeroJson(estado.volumenEspecifico);
    objeto["entalpia"] = numeroJson(estado.entalpia);
    objeto["entropia"] = numeroJson(estado.entropia);
    objeto["cv"] = numeroJson(estado.cv);
    objeto["cp"] = numeroJson(estado.cp);
    objeto["velocidadSonido"] = numeroJson(estado.velocidadSonido);
    objeto["calidad"] = numeroJson(estado.calidad);
    objeto["estado"] = estado.estado;
    return objeto;
}

void agregarJsonEstado(std::string& destino, const EstadoTermodinamico& estado)
{
    destino += jsonEstado(estado).dump();
}

void agregarCsvEstado(std::string& destino, const EstadoTermodinamico& estado)
{
    for (double valor : {estado.presion, estado.temperatura, estado.energiaInterna,
                         estado.volumenEspecifico, estado.entalpia, estado.entropia, estado.cv,
                         estado.cp, estado.velocidadSonido, estado.calidad}) {
        destino += formatoExacto(valor);
        destino += ',';
    }
    destino += std::to_string(estado.estado);
}
