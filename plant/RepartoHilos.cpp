#include "RepartoHilos.h"

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

void repartirEnHilos(std::size_t total, std::size_t bloque, unsigned hilos,
                     const std::function<bool(std::size_t)>& trabajo)
{
    std::atomic<std::size_t> siguiente{0};
    std::atomic<bool> parar{false};
    const auto trabajar = [&] {
        for (std::size_t inicio; (inicio = siguiente.fetch_add(bloque)) < total;) {
            for (std::size_t i = inicio; i < std::min(inicio + bloque, total); ++i) {
                if (parar.load(std::memory_order_relaxed) || !trabajo(i)) {
                    parar.store(true, std::memory_order_relaxed);
                    return;
                }
            }
        }
    };
    const unsigned maquina = std::max(1u, std::thread::hardware_concurrency());
    const auto cuantos =
        static_cast<unsigned>(std::min<std::size_t>(hilos == 0 ? maquina : hilos, (total + bloque - 1) / bloque));
    std::vector<std::jthread> trabajadores;
    for (unsigned i = 1; i < cuantos; ++i) {
        trabajadores.emplace_back(trabajar);
    }
    trabajar();
    trabajadores.clear();  // joins
}
