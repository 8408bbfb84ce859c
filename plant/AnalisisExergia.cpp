#include "AnalisisExergia.h"

#include "CalcularEstado.h"
#include "Fase.h"

#include <algorithm>
#include <cmath>

bool estadoMuertoValido(const EstadoMuerto& muerto)
{
    return estadoResuelto(CalcularEstado({Temperatura, muerto.temperatura}, {Presion, muerto.presion}));
}

AnalisisExergia analizarExergia(const DescripcionCiclo& descripcion, const PlantaTermica& planta, EstadoMuerto muerto)
{
    AnalisisExergia analisis;
    analisis.muerto = muerto;
    const EstadoTermodinamico cero = CalcularEstado({Temperatura, muerto.temperatura}, {Presion, muerto.presion});
    if (!estadoResuelto(cero) || planta.puntos.size() != descripcion.puntos.size()) {
        return analisis;
    }
    analisis.valido = true;
    const double T0 = muerto.temperatura;
    for (const PuntoCiclo& punto : planta.puntos) {
        analisis.exergiaPuntos.push_back((punto.estado.entalpia - cero.entalpia) -
                                         T0 * (punto.estado.entropia - cero.entropia));
    }

    for (const ProcesoDescrito& proceso : descripcion.procesos) {
        const auto desde = static_cast<std::size_t>(proceso.desde - 1);
        const auto hasta = static_cast<std::size_t>(proceso.hasta - 1);
        const PuntoCiclo& entrada = planta.puntos.at(desde);
        const PuntoCiclo& salida = planta.puntos.at(hasta);
        // The stream that runs the whole process is the smaller of its ends: a
        // bleed carries y from the turbine's inlet, a stream joining a heater keeps its own flow.
        const double caudal = std::min(entrada.caudal, salida.caudal);
        switch (proceso.tipo) {
        case TipoProceso::Calentamiento:
            analisis.aportada += caudal * (analisis.exergiaPuntos[hasta] - analisis.exergiaPuntos[desde]);
            break;
        case TipoProceso::Condensacion:
            analisis.perdidaCondensador += caudal * (analisis.exergiaPuntos[desde] - analisis.exergiaPuntos[hasta]);
            break;
        case TipoProceso::Bombeo:
        case TipoProceso::Expansion:
        case TipoProceso::Derivacion:
        case TipoProceso::Calentador:
        case TipoProceso::Mezcla: {
            // Adiabatic: the entropy the stream gains is all generated inside.
            const double destruida = caudal * T0 * (salida.estado.entropia - entrada.estado.entropia);
            const auto componente =
                std::find_if(analisis.destruida.begin(), analisis.destruida.end(),
                             [&proceso](const ExergiaDestruida& d) { return d.componente == proceso.componente; });
            if (componente == analisis.destruida.end()) {
                analisis.destruida.push_back({proceso.componente, destruida});
            } else {
                componente->valor += destruida;
            }
            break;
        }
        }
    }

    double trabajo = 0.0;
    for (const auto& equipo : planta.equipos) {
        trabajo += equipo->trabajo;
    }
    analisis.trabajoNeto = trabajo;
    analisis.eficienciaSegundaLey = trabajo / analisis.aportada;
    double destruida = 0.0;
    for (const ExergiaDestruida& d : analisis.destruida) {
        destruida += d.valor;
    }
    analisis.cierre = (analisis.aportada - trabajo - destruida - analisis.perdidaCondensador) / analisis.aportada;
    return analisis;
}
