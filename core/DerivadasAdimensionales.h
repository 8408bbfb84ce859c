#pragma once

// A point and the dimensionless free energy of a region with its first and
// second derivatives. In region 3 the first variable is the density and the
// "Pi" fields hold derivatives in delta.
struct DerivadasAdimensionales {
    double primeraVariable;
    double temperatura;
    double g;
    double gTau;
    double gTauTau;
    double gPi;
    double gPiPi;
    double gPiTau;
};

// The third derivatives of the same free energy, for the slopes of cp, cv and the speed of sound.
struct TercerasAdimensionales {
    double gTauTauTau;
    double gPiTauTau;
    double gPiPiTau;
    double gPiPiPi;
};
