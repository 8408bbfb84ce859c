// What "estado --lote" adds around the solver: reading and splitting lines,
// reading kinds and values, formatting and buffering the output. The solver is
// replaced by a fixed state with full-precision values, so only that overhead
// is measured.
#include "CalcularEstado.h"
#include "Lote.h"

#include <benchmark/benchmark.h>

#include <ostream>
#include <sstream>
#include <streambuf>
#include <string>

namespace {

class BuferNulo : public std::streambuf {
protected:
    std::streamsize xsputn(const char*, std::streamsize cuenta) override { return cuenta; }
    int_type overflow(int_type c) override { return traits_type::not_eof(c); }
};

EstadoTermodinamico estadoFijo;

EstadoTermodinamico resolverFijo(DatoPropiedad, DatoPropiedad)
{
    return estadoFijo;
}

constexpr int lineasPorLote = 10000;

std::string entradaDePrueba()
{
    std::string texto;
    for (int i = 0; i < lineasPorLote; ++i) {
        texto += "p " + std::to_string(1.0 + 1e-4 * i) + " h " + std::to_string(2000.0 + 0.01 * i) + "\n";
    }
    return texto;
}

void sobrecargaLote(benchmark::State& medida, FormatoLote formato)
{
    estadoFijo = CalcularEstado({Presion, 1.0}, {Entalpia, 3000.0});
    const std::string entrada = entradaDePrueba();
    BuferNulo nulo;
    std::ostream salida(&nulo);
    for (auto _ : medida) {
        std::istringstream lector(entrada);
        benchmark::DoNotOptimize(procesarLote(lector, salida, formato, &resolverFijo));
    }
    medida.SetItemsProcessed(medida.iterations() * lineasPorLote);
}

}  // namespace

BENCHMARK_CAPTURE(sobrecargaLote, csv, FormatoLote::Csv)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(sobrecargaLote, json, FormatoLote::Json)->Unit(benchmark::kMillisecond);
