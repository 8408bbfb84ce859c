#pragma once

#include <cstddef>
#include <functional>

// Runs trabajo(i) for every i below `total` on up to `hilos` threads (0: as
// many as the machine has), the calling one among them, and returns when all
// are done. A thread takes `bloque` consecutive indices at a time: few keep
// the threads evenly busy, many keep them off the shared counter. Once a call
// returns false no thread starts another index.
void repartirEnHilos(std::size_t total, std::size_t bloque, unsigned hilos,
                     const std::function<bool(std::size_t)>& trabajo);
