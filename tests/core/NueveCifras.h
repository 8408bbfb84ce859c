#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <iomanip>

// Passes when `calculado` rounds to `impreso` at nine significant digits, the
// precision of the published check values.
inline ::testing::AssertionResult nueveCifras(double calculado, double impreso)
{
    const double unidad = std::pow(10.0, std::floor(std::log10(std::fabs(impreso))) - 8.0);
    if (std::fabs(calculado - impreso) <= 0.5 * unidad * (1.0 + 1e-6))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << std::setprecision(17) << calculado << " does not round to " << impreso;
}
