#pragma once

#include "DerivadasAdimensionales.h"

#include <span>

// One term n x^i y^j of a region's dimensionless free energy series.
struct Termino {
    double i;
    double j;
    double n;
};

// The ordenX-th derivative in x and ordenY-th in y of the series:
// sum of n (i)_ordenX (j)_ordenY x^(i - ordenX) y^(j - ordenY), (k)_m being the falling factorial.
double derivadaSerie(std::span<const Termino> terminos, double x, double y, int ordenX, int ordenY);

// The point and the series' value with its first and second derivatives, x taking the "Pi" fields and y the "Tau"
// fields; the regions add their own sign changes and non-power terms.
DerivadasAdimensionales derivadasSerie(std::span<const Termino> terminos, double primeraVariable, double temperatura,
                                       double x, double y);
