// CalcularEstado per pair of kinds and region. Inputs are scaled by a factor
// that changes from call to call, so neither the compiler nor a cache can
// reuse a previous answer; each run checks it stayed in the intended region.
#include "CalcularEstado.h"
#include "ContadorAsignaciones.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

namespace {

double factor(std::uint32_t llamada)
{
    return 1.0 + 1e-7 * static_cast<double>(llamada % 64);
}

void estadoPorPar(benchmark::State& medida, DatoPropiedad dato1, DatoPropiedad dato2,
                  std::int32_t estadoEsperado)
{
    std::uint32_t llamada = 0;
    std::int64_t fuera = 0;
    const std::size_t asignacionesAntes = asignacionesHastaAhora();
    for (auto _ : medida) {
        const double f = factor(llamada++);
        EstadoTermodinamico estado =
            CalcularEstado({dato1.tipo, dato1.valor * f}, {dato2.tipo, dato2.valor * f});
        benchmark::DoNotOptimize(estado);
        fuera += estado.estado != estadoEsperado;
    }
    const std::size_t asignaciones = asignacionesHastaAhora() - asignacionesAntes;
    medida.counters["asignaciones"] = static_cast<double>(asignaciones);
    if (fuera > 0) {
        medida.SkipWithError(("estado distinto de " + std::to_string(estadoEsperado) + " en " +
                              std::to_string(fuera) + " llamadas")
                                 .c_str());
    } else if (asignaciones > 0) {
        medida.SkipWithError("CalcularEstado reservó memoria dinámica");
    }
}

// Reading back every field of a solved state by kind.
void leerPorTipo(benchmark::State& medida)
{
    EstadoTermodinamico estado = CalcularEstado({Presion, 1.0}, {Temperatura, 500.0});
    std::uint32_t llamada = 0;
    for (auto _ : medida) {
        benchmark::DoNotOptimize(estado);
        const auto tipo = static_cast<Propiedad>(static_cast<std::int32_t>(llamada++ % 10));
        double valor = valorPropiedad(estado, tipo);
        benchmark::DoNotOptimize(valor);
    }
}

}  // namespace

BENCHMARK_CAPTURE(estadoPorPar, pT_region1, DatoPropiedad{Presion, 10.0}, DatoPropiedad{Temperatura, 300.0}, 1);
BENCHMARK_CAPTURE(estadoPorPar, pT_region2, DatoPropiedad{Presion, 0.1}, DatoPropiedad{Temperatura, 500.0}, 2);
BENCHMARK_CAPTURE(estadoPorPar, pT_region3, DatoPropiedad{Presion, 25.0}, DatoPropiedad{Temperatura, 650.0}, 3);
BENCHMARK_CAPTURE(estadoPorPar, pT_region3_vapor, DatoPropiedad{Presion, 20.0}, DatoPropiedad{Temperatura, 645.0}, 3);
BENCHMARK_CAPTURE(estadoPorPar, pT_region5, DatoPropiedad{Presion, 10.0}, DatoPropiedad{Temperatura, 1500.0}, 5);
BENCHMARK_CAPTURE(estadoPorPar, ph_liquido, DatoPropiedad{Presion, 10.0}, DatoPropiedad{Entalpia, 500.0}, 1);
BENCHMARK_CAPTURE(estadoPorPar, ph_humedo, DatoPropiedad{Presion, 1.0}, DatoPropiedad{Entalpia, 2000.0}, 4);
BENCHMARK_CAPTURE(estadoPorPar, ph_sobrecalentado, DatoPropiedad{Presion, 1.0}, DatoPropiedad{Entalpia, 3000.0}, 2);
BENCHMARK_CAPTURE(estadoPorPar, ph_region3, DatoPropiedad{Presion, 25.0}, DatoPropiedad{Entalpia, 1863.0}, 3);
BENCHMARK_CAPTURE(estadoPorPar, ph_region3_vapor, DatoPropiedad{Presion, 20.0}, DatoPropiedad{Entalpia, 2500.0}, 3);
BENCHMARK_CAPTURE(estadoPorPar, ps_liquido, DatoPropiedad{Presion, 10.0}, DatoPropiedad{Entropia, 1.5}, 1);
BENCHMARK_CAPTURE(estadoPorPar, ps_humedo, DatoPropiedad{Presion, 1.0}, DatoPropiedad{Entropia, 5.0}, 4);
BENCHMARK_CAPTURE(estadoPorPar, ps_sobrecalentado, DatoPropiedad{Presion, 1.0}, DatoPropiedad{Entropia, 7.0}, 2);
BENCHMARK_CAPTURE(estadoPorPar, ps_region3, DatoPropiedad{Presion, 25.0}, DatoPropiedad{Entropia, 4.05}, 3);
BENCHMARK_CAPTURE(estadoPorPar, ps_region3_vapor, DatoPropiedad{Presion, 20.0}, DatoPropiedad{Entropia, 5.2}, 3);
BENCHMARK_CAPTURE(estadoPorPar, Tx, DatoPropiedad{Temperatura, 400.0}, DatoPropiedad{Calidad, 0.5}, 4);
BENCHMARK_CAPTURE(estadoPorPar, px, DatoPropiedad{Presion, 1.0}, DatoPropiedad{Calidad, 0.5}, 4);
BENCHMARK_CAPTURE(estadoPorPar, Tx_region3, DatoPropiedad{Temperatura, 640.0}, DatoPropiedad{Calidad, 0.5}, 4);
BENCHMARK_CAPTURE(estadoPorPar, px_region3, DatoPropiedad{Presion, 20.0}, DatoPropiedad{Calidad, 0.5}, 4);
BENCHMARK_CAPTURE(estadoPorPar, Tv_region3, DatoPropiedad{Temperatura, 700.0}, DatoPropiedad{VolumenEspecifico, 0.002}, 3);
// The slopes of cp, cv and w need third derivatives; values of IF97 Table 5 and Table 33.
BENCHMARK_CAPTURE(estadoPorPar, pw_region1, DatoPropiedad{Presion, 3.0}, DatoPropiedad{VelocidadSonido, 1507.73921}, 1);
BENCHMARK_CAPTURE(estadoPorPar, pcp_region2, DatoPropiedad{Presion, 0.0035}, DatoPropiedad{Cp, 1.91300162}, 2);
BENCHMARK_CAPTURE(estadoPorPar, Tw_region3, DatoPropiedad{Temperatura, 650.0}, DatoPropiedad{VelocidadSonido, 502.005554},
                  3);
BENCHMARK(leerPorTipo);
