#pragma once

#include "Equipos.h"

#include <cstdint>
#include <memory>
#include <vector>

// The plant of the last computed cycle; owns its equipment.
class PlantaTermica {
public:
    PlantaTermica() = default;
    virtual ~PlantaTermica();
    PlantaTermica(PlantaTermica&&) noexcept = default;
    PlantaTermica& operator=(PlantaTermica&&) noexcept = default;
    PlantaTermica(const PlantaTermica&) = delete;
    PlantaTermica& operator=(const PlantaTermica&) = delete;

    void vaciar();
    // Appends `equipo`; the plant owns it from then on.
    Equipos& agregar(std::unique_ptr<Equipos> equipo);
    void calcularEficiencia();

    std::vector<std::unique_ptr<Equipos>> equipos;
    std::int32_t tipoCiclo = 0;
    double eficiencia = 0.0;
};
