#include "ContadorAsignaciones.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

std::atomic<std::size_t> asignaciones{0};

void* reservar(std::size_t tamano)
{
    asignaciones.fetch_add(1, std::memory_order_relaxed);
    if (void* memoria = std::malloc(tamano == 0 ? 1 : tamano)) {
        return memoria;
    }
    throw std::bad_alloc();
}

}  // namespace

std::size_t asignacionesHastaAhora()
{
    return asignaciones.load(std::memory_order_relaxed);
}

void* operator new(std::size_t tamano)
{
    return reservar(tamano);
}

void* operator new[](std::size_t tamano)
{
    return reservar(tamano);
}

void operator delete(void* memoria) noexcept
{
    std::free(memoria);
}

void operator delete[](void* memoria) noexcept
{
    std::free(memoria);
}

void operator delete(void* memoria, std::size_t) noexcept
{
    std::free(memoria);
}

void operator delete[](void* memoria, std::size_t) noexcept
{
    std::free(memoria);
}
