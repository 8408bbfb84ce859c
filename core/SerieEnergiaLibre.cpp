#include "SerieEnergiaLibre.h"

#include <cmath>

double derivadaSerie(std::span<const Termino> terminos, double x, double y, int ordenX, int ordenY)
{
    double suma = 0.0;
    for (const auto& [i, j, n] : terminos) {
        // Factors multiplied left to right, so integer exponents round as the written-out sums did.
        double factor = n;
        for (int k = 0; k < ordenX; ++k) {
            factor *= i - k;
        }
        for (int k = 0; k < ordenY; ++k) {
            factor *= j - k;
        }
        // Zero factors still take their powers, keeping inf and NaN where the powers give them.
        suma += factor * std::pow(x, i - ordenX) * std::pow(y, j - ordenY);
    }
    return suma;
}

DerivadasAdimensionales derivadasSerie(std::span<const Termino> terminos, double primeraVariable, double temperatura,
                                       double x, double y)
{
    DerivadasAdimensionales derivadas{};
    derivadas.primeraVariable = primeraVariable;
    derivadas.temperatura = temperatura;
    derivadas.g = derivadaSerie(terminos, x, y, 0, 0);
    derivadas.gTau = derivadaSerie(terminos, x, y, 0, 1);
    derivadas.gTauTau = derivadaSerie(terminos, x, y, 0, 2);
    derivadas.gPi = derivadaSerie(terminos, x, y, 1, 0);
    derivadas.gPiPi = derivadaSerie(terminos, x, y, 2, 0);
    derivadas.gPiTau = derivadaSerie(terminos, x, y, 1, 1);
    return derivadas;
}
