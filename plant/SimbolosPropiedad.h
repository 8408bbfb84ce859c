#pragma once

#include "EstadoTermodinamico.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

// Property kinds by the symbols a reader knows, in Propiedad order.
inline constexpr std::array<std::string_view, 10> simbolosPropiedad{"T", "p", "v", "u", "h", "s", "x",
                                                                    "cp", "cv", "w"};

// The kinds a state can be given by, T to x, come first.
inline constexpr std::size_t propiedadesDato = 7;

// The kind whose symbol is `simbolo`, looked for among the first `cuantas`.
std::optional<Propiedad> propiedadDeSimbolo(std::string_view simbolo,
                                            std::size_t cuantas = simbolosPropiedad.size());
