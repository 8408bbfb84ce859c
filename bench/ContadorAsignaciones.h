#pragma once

#include <cstddef>

// Number of calls to the global operator new and new[] since the start.
// The benchmark replaces operator new to prove the solver allocates nothing.
std::size_t asignacionesHastaAhora();
