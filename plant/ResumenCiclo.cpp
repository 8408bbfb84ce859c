#include "ResumenCiclo.h"

#include "Turbina.h"

#include <algorithm>
#include <limits>

double caudalVapor(double potenciaNeta, double trabajoNeto)
{
    // MW over kJ/kg: kg/s after the factor 1000 between kW and MW.
    return potenciaNeta * 1000.0 / trabajoNeto;
}

ResumenCiclo resumirCiclo(const DescripcionCiclo& descripcion, const PlantaTermica& planta)
{
    ResumenCiclo resumen;
    for (const auto& equipo : planta.equipos) {
        switch (equipo->tipo) {
        case TipoEquipo::Turbina:
            resumen.trabajoTurbinas += equipo->trabajo;
            if (const auto* turbina = dynamic_cast<const Turbina*>(equipo.get());
                !turbina->derivaciones.empty()) {
                resumen.fraccionDerivacion = turbina->derivaciones.front().fraccion;
            }
            break;
        case TipoEquipo::Bomba:
            resumen.trabajoBombas -= equipo->trabajo;
            break;
        case TipoEquipo::Caldera:
        case TipoEquipo::Condensador:
            // As the plant's balance counts them.
            if (equipo->calor > 0) {
                resumen.calorAportado += equipo->calor;
            } else {
                resumen.calorCedido -= equipo->calor;
            }
            break;
        }
    }
    resumen.trabajoNeto = resumen.trabajoTurbinas - resumen.trabajoBombas;
    resumen.eficiencia = planta.eficiencia;
    resumen.relacionTrabajos = resumen.trabajoBombas / resumen.trabajoTurbinas;
    resumen.consumoEspecifico = 3600.0 / resumen.trabajoNeto;
    resumen.tasaCalor = 3600.0 / resumen.eficiencia;

    double minima = std::numeric_limits<double>::infinity();
    double maxima = 0.0;
    for (const PuntoCiclo& punto : planta.puntos) {
        minima = std::min(minima, punto.estado.temperatura);
        maxima = std::max(maxima, punto.estado.temperatura);
    }
    resumen.eficienciaCarnot = planta.puntos.empty() ? 0.0 : 1.0 - minima / maxima;

    for (const ProcesoDescrito& proceso : descripcion.procesos) {
        if (proceso.tipo == TipoProceso::Expansion && proceso.hasta >= 1 &&
            static_cast<std::size_t>(proceso.hasta) <= planta.puntos.size()) {
            const PuntoCiclo& salida = planta.puntos[static_cast<std::size_t>(proceso.hasta - 1)];
            resumen.calidadesTurbinas.push_back({proceso.componente, proceso.hasta, salida.estado.calidad});
        }
    }
    return resumen;
}
