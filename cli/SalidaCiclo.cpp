#include "SalidaCiclo.h"

#include "Dominio.h"
#include "Fase.h"
#include "Numeros.h"
#include "SalidaEstado.h"
#include "Tabla.h"
#include "TablaResumen.h"
#include "TextoResultados.h"
#include "Turbina.h"

#include <cstdint>
#include <cstdio>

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

// A fixed-width column of six significant digits.
std::string columna(double valor, int ancho)
{
    std::string texto = formatoGeneral(valor);
    if (static_cast<int>(texto.size()) < ancho) {
        texto.insert(0, static_cast<std::size_t>(ancho) - texto.size(), ' ');
    }
    return texto;
}

// Pads to `ancho` characters as shown: UTF-8 continuation bytes take no room.
std::string rellenar(std::string texto, std::size_t ancho)
{
    const std::size_t visibles = anchoVisible(texto);
    if (visibles < ancho) {
        texto.append(ancho - visibles, ' ');
    }
    return texto;
}

std::string tablaPuntos(const DescripcionCiclo& descripcion, const PlantaTermica& planta,
                        const AnalisisExergia& exergia)
{
    std::string texto = "Punto     p [MPa]      T [°C]   h [kJ/kg]  s [kJ/(kg·K)]   v [m³/kg]  Caudal   ψ [kJ/kg]  " +
                        rellenar("x / fase", 22) + "Descripción\n";
    for (const PuntoCiclo& punto : planta.puntos) {
        const EstadoTermodinamico& e = punto.estado;
        const PuntoDescrito* descrito = buscarPunto(descripcion, punto.numero);
        const std::string fase = esMezcla(e) ? "x = " + formatoGeneral(e.calidad) : std::string(textoFase(e));
        texto += columna(punto.numero, 5) + columna(e.presion, 12) + columna(e.temperatura - ceroCelsius, 12) +
                 columna(e.entalpia, 12) + columna(e.entropia, 15) + columna(e.volumenEspecifico, 12) +
                 columna(punto.caudal, 8) +
                 (exergia.valido ? columna(exergia.exergiaPuntos[static_cast<std::size_t>(punto.numero - 1)], 12)
                                 : std::string(12, ' ')) +
                 "  " + rellenar(fase, 22) +
                 (descrito != nullptr ? descrito->descripcion : "") + "\n";
    }
    return texto;
}

// "Magnitud: value unit" lines, six significant figures.
std::string lineasFilas(const std::vector<FilaResumen>& filas)
{
    std::string texto;
    for (const FilaResumen& fila : filas) {
        texto += fila.magnitud + ": " + (fila.texto.empty() ? formatoGeneral(fila.valor) : fila.texto);
        texto += fila.unidad.empty() ? "\n" : " " + fila.unidad + "\n";
    }
    return texto;
}

std::string textoResumen(const ResumenCiclo& r)
{
    return lineasFilas(filasResumen(r));
}

std::string textoExergia(const AnalisisExergia& a)
{
    if (!a.valido) {
        return "\nAnálisis de exergía: el estado muerto no es un estado del agua\n";
    }
    return "\nAnálisis de exergía (estado muerto " + formatoGeneral(a.muerto.temperatura - ceroCelsius) + " °C, " +
           formatoGeneral(a.muerto.presion) + " MPa), por kg de vapor que pasa por la caldera\n" +
           lineasFilas(filasExergia(a));
}

nlohmann::ordered_json jsonExergia(const AnalisisExergia& a)
{
    nlohmann::ordered_json objeto;
    objeto["estadoMuerto"] = {{"temperatura", a.muerto.temperatura}, {"presion", a.muerto.presion}};
    if (!a.valido) {
        objeto["error"] = "el estado muerto no es un estado del agua";
        return objeto;
    }
    nlohmann::ordered_json destruida = nlohmann::ordered_json::object();
    for (const ExergiaDestruida& d : a.destruida) {
        destruida[d.componente] = numeroJson(d.valor);
    }
    objeto["destruida"] = std::move(destruida);
    objeto["perdidaCondensador"] = numeroJson(a.perdidaCondensador);
    objeto["aportada"] = numeroJson(a.aportada);
    objeto["trabajoNeto"] = numeroJson(a.trabajoNeto);
    objeto["eficienciaSegundaLey"] = numeroJson(a.eficienciaSegundaLey);
    objeto["cierre"] = numeroJson(a.cierre);
    return objeto;
}

nlohmann::ordered_json jsonPuntoCiclo(const DescripcionCiclo& descripcion, const PuntoCiclo& punto)
{
    const EstadoTermodinamico& e = punto.estado;
    const PuntoDescrito* descrito = buscarPunto(descripcion, punto.numero);
    nlohmann::ordered_json objeto;
    objeto["numero"] = punto.numero;
    objeto["descripcion"] = descrito != nullptr ? descrito->descripcion : "";
    objeto["presion"] = numeroJson(e.presion);
    objeto["temperatura"] = numeroJson(e.temperatura);
    objeto["entalpia"] = numeroJson(e.entalpia);
    objeto["entropia"] = numeroJson(e.entropia);
    objeto["volumenEspecifico"] = numeroJson(e.volumenEspecifico);
    objeto["energiaInterna"] = numeroJson(e.energiaInterna);
    objeto["calidad"] = numeroJson(e.calidad);
    objeto["estado"] = e.estado;
    objeto["caudal"] = numeroJson(punto.caudal);
    return objeto;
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

}  // namespace

std::string textoCiclo(const DescripcionCiclo& descripcion, const PlantaTermica& planta, const EstadoMuerto& muerto)
{
    const AnalisisExergia exergia = analizarExergia(descripcion, planta, muerto);
    std::string texto = finesDeLineaUnix(componerTextoResultados(planta));
    texto += "\nPuntos del ciclo\n";
    texto += tablaPuntos(descripcion, planta, exergia);
    texto += "\nResumen por kg de vapor que pasa por la caldera\n";
    texto += textoResumen(resumirCiclo(descripcion, planta));
    texto += textoExergia(exergia);
    return texto;
}

nlohmann::ordered_json jsonResumen(const ResumenCiclo& r)
{
    nlohmann::ordered_json objeto;
    objeto["trabajoTurbinas"] = numeroJson(r.trabajoTurbinas);
    objeto["trabajoBombas"] = numeroJson(r.trabajoBombas);
    objeto["trabajoNeto"] = numeroJson(r.trabajoNeto);
    objeto["calorAportado"] = numeroJson(r.calorAportado);
    objeto["calorCedido"] = numeroJson(r.calorCedido);
    objeto["eficiencia"] = numeroJson(r.eficiencia);
    objeto["eficienciaCarnot"] = numeroJson(r.eficienciaCarnot);
    objeto["relacionTrabajos"] = numeroJson(r.relacionTrabajos);
    objeto["consumoEspecifico"] = numeroJson(r.consumoEspecifico);
    objeto["tasaCalor"] = numeroJson(r.tasaCalor);
    if (r.fraccionDerivacion) {
        objeto["fraccionDerivacion"] = numeroJson(*r.fraccionDerivacion);
    }
    auto calidades = nlohmann::ordered_json::array();
    for (const CalidadSalidaTurbina& calidad : r.calidadesTurbinas) {
        calidades.push_back({{"turbina", calidad.turbina}, {"punto", calidad.punto},
                             {"calidad", numeroJson(calidad.calidad)}});
    }
    objeto["calidadesTurbinas"] = std::move(calidades);
    return objeto;
}

nlohmann::ordered_json jsonCiclo(const DescripcionCiclo& descripcion, const PlantaTermica& planta,
                                 const EstadoMuerto& muerto)
{
    const AnalisisExergia exergia = analizarExergia(descripcion, planta, muerto);
    nlohmann::ordered_json objeto = jsonPlanta(planta);
    auto puntos = nlohmann::ordered_json::array();
    for (const PuntoCiclo& punto : planta.puntos) {
        nlohmann::ordered_json json = jsonPuntoCiclo(descripcion, punto);
        if (exergia.valido) {
            json["exergia"] = numeroJson(exergia.exergiaPuntos[static_cast<std::size_t>(punto.numero - 1)]);
        }
        puntos.push_back(std::move(json));
    }
    objeto["puntos"] = std::move(puntos);
    objeto["resumen"] = jsonResumen(resumirCiclo(descripcion, planta));
    objeto["exergia"] = jsonExergia(exergia);
    return objeto;
}
