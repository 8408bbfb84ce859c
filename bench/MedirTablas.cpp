// Steam tables of 1,000 rows of each kind, as the window and vaporel-calc compute them.
#include "SalidaTablaVapor.h"
#include "TablasVapor.h"

#include <benchmark/benchmark.h>

namespace {

PeticionTabla peticion(TipoTabla tipo)
{
    switch (tipo) {
    case TipoTabla::SaturacionTemperatura:
        return {tipo, {273.16, 620.0, 1000, std::nullopt}, {}};
    case TipoTabla::SaturacionPresion:
        return {tipo, {0.001, 16.0, 1000, std::nullopt}, {}};
    case TipoTabla::UnaPresion:
        // Crosses saturation at 453 K: 998 single-phase rows and the two saturated ones.
        return {tipo, {300.0, 1300.0, 998, std::nullopt}, {1.0}};
    case TipoTabla::UnaTemperatura:
        return {tipo, {0.01, 100.0, 998, std::nullopt}, {500.0}};
    }
    return {};
}

void medirTabla(benchmark::State& medida, TipoTabla tipo)
{
    const PeticionTabla p = peticion(tipo);
    std::size_t rechazadas = 0;
    std::size_t filas = 0;
    for (auto _ : medida) {
        const TablaVapor tabla = calcularTabla(p);
        filas = tabla.filas.size();
        rechazadas += filas - filasCalculadas(tabla);
        benchmark::DoNotOptimize(tabla.filas.data());
    }
    medida.counters["filas"] = static_cast<double>(filas);
    if (rechazadas > 0) {
        medida.SkipWithError("una fila de la tabla fue rechazada");
    }
}

// The texts the window shows and the CSV it exports, for the same table.
void medirTextos(benchmark::State& medida, TipoTabla tipo)
{
    const TablaVapor tabla = calcularTabla(peticion(tipo));
    for (auto _ : medida) {
        const Tabla textos = textosTabla(tabla);
        const std::string csv = csvTabla(tabla);
        benchmark::DoNotOptimize(textos.filas.data());
        benchmark::DoNotOptimize(csv.data());
    }
}

}  // namespace

// Real time: the rows are computed on every core.
BENCHMARK_CAPTURE(medirTabla, saturacion_temperatura_1000, TipoTabla::SaturacionTemperatura)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(medirTabla, saturacion_presion_1000, TipoTabla::SaturacionPresion)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(medirTabla, una_presion_1000, TipoTabla::UnaPresion)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(medirTabla, una_temperatura_1000, TipoTabla::UnaTemperatura)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(medirTextos, textos_saturacion_1000, TipoTabla::SaturacionTemperatura)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(medirTextos, textos_una_presion_1000, TipoTabla::UnaPresion)->Unit(benchmark::kMillisecond);
