#pragma once

// State of the lock keys as the windowing system reports it.
struct EstadoBloqueos {
    bool conocido = false;  // false where the platform does not tell
    bool mayusculas = false;
    bool numerico = false;
    bool desplazamiento = false;
};

EstadoBloqueos estadoBloqueos();
