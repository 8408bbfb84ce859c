#include "FuncionesPropiedad.h"

#include "Region1.h"
#include "Region2.h"
#include "Region3.h"
#include "Region5.h"

// Every derivative below is the chain rule applied to its residual: d tau / d T = -tau / T,
// d pi / d p = 1 / 16.53 (region 1) or 1 (regions 2, 5), d delta / d rho = 1 / 322.
// Names: T temperature, x first variable, t objetivo; g* fields of `derivadas`, g0* of `derivadasIdeales`.

namespace {

constexpr double R = 0.461526;

// ---- region 1 ------------------------------------------------------------------------------

constexpr double presionReducida1 = 16.53;
constexpr double temperaturaReducida1 = 1386.0;

struct Variables1 {
    double T, p, pi, tau;
    const DerivadasAdimensionales& d;
    explicit Variables1(const ArgumentosResiduo& a)
        : T(a.derivadas.temperatura), p(a.derivadas.primeraVariable), pi(p / presionReducida1),
          tau(temperaturaReducida1 / T), d(a.derivadas) {}
};

// Pieces of cv and speed: N = gPi - tau gPiTau and its derivatives in tau and pi.
struct TerminoN1 {
    double n, nTau, nPi;
};

TerminoN1 terminoN1(const Variables1& v, double gPiTauTau, double gPiPiTau) {
    return {v.d.gPi - v.tau * v.d.gPiTau, -v.tau * gPiTauTau, v.d.gPiPi - v.tau * gPiPiTau};
}

// ---- regions 2 and 5 -----------------------------------------------------------------------

struct Region25 {
    double temperaturaReducida;
    TercerasAdimensionales (*tercerasResidual)(double, double);
    double (*gIdealTauTauTau)(double);
};

constexpr Region25 region2{540.0, tercerasResidualRegion2, gIdealTauTauTauRegion2};
constexpr Region25 region5{1000.0, tercerasResidualRegion5, gIdealTauTauTauRegion5};

struct Variables25 {
    double T, pi, tau, tStar;
    const DerivadasAdimensionales& d;  // residual part
    const DerivadasAdimensionales& d0; // ideal part
    Variables25(const ArgumentosResiduo& a, const Region25& region)
        : T(a.derivadas.temperatura), pi(a.derivadas.primeraVariable), tau(region.temperaturaReducida / T),
          tStar(region.temperaturaReducida), d(a.derivadas), d0(a.derivadasIdeales) {}
};

// The third derivatives that cv and speed need, evaluated once per call.
struct Terceras25 {
    double tauTauTau; // residual + ideal
    double piTauTau, piPiTau, piPiPi;
};

Terceras25 tercerasTemperatura25(const Variables25& v, const Region25& region) {
    const TercerasAdimensionales r = region.tercerasResidual(v.pi, v.T);
    return {r.gTauTauTau + region.gIdealTauTauTau(v.T), r.gPiTauTau, r.gPiPiTau, 0.0};
}

Terceras25 tercerasPrimera25(const Variables25& v, const Region25& region) {
    const TercerasAdimensionales r = region.tercerasResidual(v.pi, v.T);
    return {0.0, r.gPiTauTau, r.gPiPiTau, r.gPiPiPi};
}

// A = 1 + pi gPi - tau pi gPiTau, B = 1 - pi^2 gPiPi and their derivatives in tau and pi.
struct TerminosAB {
    double a, aTau, aPi, b, bTau, bPi;
};

TerminosAB terminosAB(const Variables25& v, const Terceras25& f) {
    const double pi = v.pi, tau = v.tau;
    const DerivadasAdimensionales& d = v.d;
    return {1.0 + pi * d.gPi - tau * pi * d.gPiTau,
            -tau * pi * f.piTauTau,
            d.gPi + pi * d.gPiPi - tau * d.gPiTau - tau * pi * f.piPiTau,
            1.0 - pi * pi * d.gPiPi,
            -pi * pi * f.piPiTau,
            -2.0 * pi * d.gPiPi - pi * pi * f.piPiPi};
}

double residuoEnergiaInterna25(const ArgumentosResiduo& a, const Region25& region) {
    const Variables25 v(a, region);
    return v.pi * v.T * (v.d0.gPi + v.d.gPi) / v.tStar + a.objetivo / (v.tStar * R) - (v.d0.gTau + v.d.gTau);
}

double derivadaTemperaturaEnergiaInterna25(const ArgumentosResiduo& a, const Region25& region) {
    const Variables25 v(a, region);
    return v.pi * (v.d0.gPi + v.d.gPi - v.tau * (v.d0.gPiTau + v.d.gPiTau)) / v.tStar +
           v.tau * (v.d0.gTauTau + v.d.gTauTau) / v.T;
}

double derivadaPrimeraEnergiaInterna25(const ArgumentosResiduo& a, const Region25& region) {
    const Variables25 v(a, region);
    return v.T * (v.d0.gPi + v.d.gPi + v.pi * (v.d0.gPiPi + v.d.gPiPi)) / v.tStar - (v.d0.gPiTau + v.d.gPiTau);
}

double derivadaTemperaturaVolumenEspecifico25(const ArgumentosResiduo& a, const Region25& region) {
    const Variables25 v(a, region);
    return v.d0.gPi + v.d.gPi - v.tau * (v.d0.gPiTau + v.d.gPiTau);
}

double residuoEntalpia25(const ArgumentosResiduo& a, const Region25& region) {
    const Variables25 v(a, region);
    return v.d0.gTau + v.d.gTau - a.objetivo / (v.tStar * R);
}

double derivadaTemperaturaEntalpia25(const ArgumentosResiduo& a, const Region25& region) {
    const Variables25 v(a, region);
    return -v.tau * (v.d0.gTauTau + v.d.gTauTau) / v.T;
}

double residuoEntropia25(const ArgumentosResiduo& a, const Region25& region) {
    const Variables25 v(a, region);
    return v.d0.g + v.d.g + a.objetivo / R - v.tau * (v.d0.gTau + v.d.gTau);
}

double derivadaTemperaturaEntropia25(const ArgumentosResiduo& a, const Region25& region) {
    const Variables25 v(a, region);
    return v.tau * v.tau * (v.d0.gTauTau + v.d.gTauTau) / v.T;
}

double derivadaPrimeraEntropia25(const ArgumentosResiduo& a, const Region25& region) {
    const Variables25 v(a, region);
    return v.d0.gPi + v.d.gPi - v.tau * (v.d0.gPiTau + v.d.gPiTau);
}

double residuoCp25(const ArgumentosResiduo& a, const Region25& region) {
    const Variables25 v(a, region);
    return v.tau * v.tau * (v.d0.gTauTau + v.d.gTauTau) + a.objetivo / R;
}

double derivadaTemperaturaCp25(const ArgumentosResiduo& a, const Region25& region) {
    const Variables25 v(a, region);
    const double gTauTauTau = region.tercerasResidual(v.pi, v.T).gTauTauTau + region.gIdealTauTauTau(v.T);
    const double gTauTau = v.d0.gTauTau + v.d.gTauTau;
    return -(2.0 * v.tau * v.tau * gTauTau + v.tau * v.tau * v.tau * gTauTauTau) / v.T;
}

double derivadaPrimeraCp25(const ArgumentosResiduo& a, const Region25& region) {
    const Variables25 v(a, region);
    return v.tau * v.tau * region.tercerasResidual(v.pi, v.T).gPiTauTau;
}

double residuoCv25(const ArgumentosResiduo& a, const Region25& region) {
    const Variables25 v(a, region);
    const double A = 1.0 + v.pi * v.d.gPi - v.tau * v.pi * v.d.gPiTau;
    const double B = 1.0 - v.pi * v.pi * v.d.gPiPi;
    return A * A / B + v.tau * v.tau * (v.d0.gTauTau + v.d.gTauTau) + a.objetivo / R;
}

double derivadaTemperaturaCv25(const ArgumentosResiduo& a, const Region25& region) {
    const Variables25 v(a, region);
    const Terceras25 f = tercerasTemperatura25(v, region);
    const TerminosAB t = terminosAB(v, f);
    const double gTauTau = v.d0.gTauTau + v.d.gTauTau;
    const double porTau = (2.0 * t.a * t.aTau * t.b - t.a * t.a * t.bTau) / (t.b * t.b) +
                          2.0 * v.tau * gTauTau + v.tau * v.tau * f.tauTauTau;
    return -v.tau / v.T * porTau;
}

double derivadaPrimeraCv25(const ArgumentosResiduo& a, const Region25& region) {
    const Variables25 v(a, region);
    const Terceras25 f = tercerasPrimera25(v, region);
    const TerminosAB t = terminosAB(v, f);
    return (2.0 * t.a * t.aPi * t.b - t.a * t.a * t.bPi) / (t.b * t.b) + v.tau * v.tau * f.piTauTau;
}

double residuoVelocidadSonido25(const ArgumentosResiduo& a, const Region25& region) {
    const Variables25 v(a, region);
    const double A = 1.0 + v.pi * v.d.gPi - v.tau * v.pi * v.d.gPiTau;
    const double B = 1.0 - v.pi * v.pi * v.d.gPiPi;
    const double numerador = 1.0 + 2.0 * v.pi * v.d.gPi + v.pi * v.pi * v.d.gPi * v.d.gPi;
    const double denominador = B + A * A / (v.tau * v.tau * (v.d0.gTauTau + v.d.gTauTau));
    return v.T * numerador / denominador - a.objetivo * a.objetivo / (1000.0 * R);
}

// W = numerator / denominator of the speed residual, with its derivatives in tau and pi;
// the residual is T W - t^2 / (1000 R).
struct CocienteVelocidad {
    double w, wTau, wPi;
};

CocienteVelocidad cocienteVelocidad25(const Variables25& v, const Terceras25& f) {
    const double pi = v.pi, tau = v.tau;
    const DerivadasAdimensionales& d = v.d;
    const TerminosAB t = terminosAB(v, f);
    const double gTauTau = v.d0.gTauTau + d.gTauTau;
    const double c = tau * tau * gTauTau;
    const double cTau = 2.0 * tau * gTauTau + tau * tau * f.tauTauTau;
    const double cPi = tau * tau * f.piTauTau;
    const double numerador = 1.0 + 2.0 * pi * d.gPi + pi * pi * d.gPi * d.gPi;
    const double numeradorTau = 2.0 * pi * d.gPiTau + 2.0 * pi * pi * d.gPi * d.gPiTau;
    const double numeradorPi = 2.0 * d.gPi + 2.0 * pi * d.gPiPi + 2.0 * pi * d.gPi * d.gPi +
                               2.0 * pi * pi * d.gPi * d.gPiPi;
    const double denominador = t.b + t.a * t.a / c;
    const double denominadorTau = t.bTau + (2.0 * t.a * t.aTau * c - t.a * t.a * cTau) / (c * c);
    const double denominadorPi = t.bPi + (2.0 * t.a * t.aPi * c - t.a * t.a * cPi) / (c * c);
    const double cuadrado = denominador * denominador;
    return {numerador / denominador, (numeradorTau * denominador - numerador * denominadorTau) / cuadrado,
            (numeradorPi * denominador - numerador * denominadorPi) / cuadrado};
}

double derivadaTemperaturaVelocidadSonido25(const ArgumentosResiduo& a, const Region25& region) {
    const Variables25 v(a, region);
    const CocienteVelocidad w = cocienteVelocidad25(v, tercerasTemperatura25(v, region));
    return w.w - v.tau * w.wTau;
}

double derivadaPrimeraVelocidadSonido25(const ArgumentosResiduo& a, const Region25& region) {
    const Variables25 v(a, region);
    const CocienteVelocidad w = cocienteVelocidad25(v, tercerasPrimera25(v, region));
    return v.T * w.wPi;
}

// ---- region 3 ------------------------------------------------------------------------------

constexpr double densidadReducida3 = 322.0;
constexpr double temperaturaReducida3 = 647.096;

struct Variables3 {
    double T, rho, delta, tau;
    const DerivadasAdimensionales& d;
    explicit Variables3(const ArgumentosResiduo& a)
        : T(a.derivadas.temperatura), rho(a.derivadas.primeraVariable), delta(rho / densidadReducida3),
          tau(temperaturaReducida3 / T), d(a.derivadas) {}
};

struct Terceras3 {
    double tauTauTau, deltaTauTau, deltaDeltaTau, deltaDeltaDelta;
};

Terceras3 tercerasTemperatura3(const Variables3& v) {
    const TercerasAdimensionales t = tercerasRegion3(v.rho, v.T);
    return {t.gTauTauTau, t.gPiTauTau, t.gPiPiTau, 0.0};
}

Terceras3 tercerasPrimera3(const Variables3& v) {
    const TercerasAdimensionales t = tercerasRegion3(v.rho, v.T);
    return {0.0, t.gPiTauTau, t.gPiPiTau, t.gPiPiPi};
}

// X = delta gPi - delta tau gPiTau, D = 2 delta gPi + delta^2 gPiPi and their derivatives
// in tau and delta; C = tau^2 gTauTau likewise.
struct TerminosXD {
    double x, xTau, xDelta, d, dTau, dDelta, c, cTau, cDelta;
};

TerminosXD terminosXD(const Variables3& v, const Terceras3& f) {
    const double delta = v.delta, tau = v.tau;
    const DerivadasAdimensionales& g = v.d;
    return {delta * g.gPi - delta * tau * g.gPiTau,
            -delta * tau * f.deltaTauTau,
            g.gPi + delta * g.gPiPi - tau * g.gPiTau - delta * tau * f.deltaDeltaTau,
            2.0 * delta * g.gPi + delta * delta * g.gPiPi,
            2.0 * delta * g.gPiTau + delta * delta * f.deltaDeltaTau,
            2.0 * g.gPi + 4.0 * delta * g.gPiPi + delta * delta * f.deltaDeltaDelta,
            tau * tau * g.gTauTau,
            2.0 * tau * g.gTauTau + tau * tau * f.tauTauTau,
            tau * tau * f.deltaTauTau};
}

} // namespace

double cero(ArgumentosResiduo) { return 0.0; }
double uno(ArgumentosResiduo) { return 1.0; }

// ---- region 1 ------------------------------------------------------------------------------

double residuoVolumenEspecificoRegion1(ArgumentosResiduo a) {
    const Variables1 v(a);
    return v.T * v.d.gPi - 16530.0 * a.objetivo / R;
}

double derivadaTemperaturaVolumenEspecificoRegion1(ArgumentosResiduo a) {
    const Variables1 v(a);
    return v.d.gPi - v.tau * v.d.gPiTau;
}

double derivadaPrimeraVolumenEspecificoRegion1(ArgumentosResiduo a) {
    const Variables1 v(a);
    return v.T * v.d.gPiPi / presionReducida1;
}

double residuoEnergiaInternaRegion1(ArgumentosResiduo a) {
    const Variables1 v(a);
    return v.pi * v.T * v.d.gPi / temperaturaReducida1 + a.objetivo / (temperaturaReducida1 * R) - v.d.gTau;
}

double derivadaTemperaturaEnergiaInternaRegion1(ArgumentosResiduo a) {
    const Variables1 v(a);
    return v.pi * (v.d.gPi - v.tau * v.d.gPiTau) / temperaturaReducida1 + v.tau * v.d.gTauTau / v.T;
}

double derivadaPrimeraEnergiaInternaRegion1(ArgumentosResiduo a) {
    const Variables1 v(a);
    return (v.T * (v.d.gPi + v.pi * v.d.gPiPi) / temperaturaReducida1 - v.d.gPiTau) / presionReducida1;
}

double residuoEntalpiaRegion1(ArgumentosResiduo a) {
    const Variables1 v(a);
    return v.d.gTau - a.objetivo / (temperaturaReducida1 * R);
}

double derivadaTemperaturaEntalpiaRegion1(ArgumentosResiduo a) {
    const Variables1 v(a);
    return -v.tau * v.d.gTauTau / v.T;
}

double derivadaPrimeraEntalpiaRegion1(ArgumentosResiduo a) {
    const Variables1 v(a);
    return v.d.gPiTau / presionReducida1;
}

double residuoEntropiaRegion1(ArgumentosResiduo a) {
    const Variables1 v(a);
    return a.objetivo / R + v.d.g - v.tau * v.d.gTau;
}

double derivadaTemperaturaEntropiaRegion1(ArgumentosResiduo a) {
    const Variables1 v(a);
    return v.tau * v.tau * v.d.gTauTau / v.T;
}

double derivadaPrimeraEntropiaRegion1(ArgumentosResiduo a) {
    const Variables1 v(a);
    return (v.d.gPi - v.tau * v.d.gPiTau) / presionReducida1;
}

double residuoCpRegion1(ArgumentosResiduo a) {
    const Variables1 v(a);
    return v.tau * v.tau * v.d.gTauTau + a.objetivo / R;
}

double derivadaTemperaturaCpRegion1(ArgumentosResiduo a) {
    const Variables1 v(a);
    const double gTauTauTau = gTauTauTauRegion1(v.p, v.T);
    return -(2.0 * v.tau * v.tau * v.d.gTauTau + v.tau * v.tau * v.tau * gTauTauTau) / v.T;
}

double derivadaPrimeraCpRegion1(ArgumentosResiduo a) {
    const Variables1 v(a);
    return v.tau * v.tau * gPiTauTauRegion1(v.p, v.T) / presionReducida1;
}

double residuoCvRegion1(ArgumentosResiduo a) {
    const Variables1 v(a);
    const double n = v.d.gPi - v.tau * v.d.gPiTau;
    return v.tau * v.tau * v.d.gTauTau - n * n / v.d.gPiPi + a.objetivo / R;
}

double derivadaTemperaturaCvRegion1(ArgumentosResiduo a) {
    const Variables1 v(a);
    const TercerasAdimensionales t = tercerasRegion1(v.p, v.T);
    const double gTauTauTau = t.gTauTauTau;
    const double gPiPiTau = t.gPiPiTau;
    const TerminoN1 n = terminoN1(v, t.gPiTauTau, gPiPiTau);
    const double gPiPi = v.d.gPiPi;
    const double porTau = 2.0 * v.tau * v.d.gTauTau + v.tau * v.tau * gTauTauTau -
                          (2.0 * n.n * n.nTau * gPiPi - n.n * n.n * gPiPiTau) / (gPiPi * gPiPi);
    return -v.tau / v.T * porTau;
}

double derivadaPrimeraCvRegion1(ArgumentosResiduo a) {
    const Variables1 v(a);
    const TercerasAdimensionales t = tercerasRegion1(v.p, v.T);
    const double gPiTauTau = t.gPiTauTau;
    const double gPiPiPi = t.gPiPiPi;
    const TerminoN1 n = terminoN1(v, gPiTauTau, t.gPiPiTau);
    const double gPiPi = v.d.gPiPi;
    const double porPi = v.tau * v.tau * gPiTauTau - (2.0 * n.n * n.nPi * gPiPi - n.n * n.n * gPiPiPi) / (gPiPi * gPiPi);
    return porPi / presionReducida1;
}

double residuoVelocidadSonidoRegion1(ArgumentosResiduo a) {
    const Variables1 v(a);
    const double n = v.d.gPi - v.tau * v.d.gPiTau;
    const double q = n * n / (v.tau * v.tau * v.d.gTauTau) - v.d.gPiPi;
    return v.T * v.d.gPi * v.d.gPi / q - a.objetivo * a.objetivo / (1000.0 * R);
}

namespace {

// W = gPi^2 / Q with Q = N^2 / (tau^2 gTauTau) - gPiPi, and its derivatives in tau and pi;
// the speed residual is T W - t^2 / (1000 R).
CocienteVelocidad cocienteVelocidad1(const Variables1& v, double gTauTauTau, double gPiTauTau, double gPiPiTau,
                                     double gPiPiPi) {
    const DerivadasAdimensionales& d = v.d;
    const double tau = v.tau;
    const TerminoN1 n = terminoN1(v, gPiTauTau, gPiPiTau);
    const double c = tau * tau * d.gTauTau;
    const double cTau = 2.0 * tau * d.gTauTau + tau * tau * gTauTauTau;
    const double cPi = tau * tau * gPiTauTau;
    const double q = n.n * n.n / c - d.gPiPi;
    const double qTau = (2.0 * n.n * n.nTau * c - n.n * n.n * cTau) / (c * c) - gPiPiTau;
    const double qPi = (2.0 * n.n * n.nPi * c - n.n * n.n * cPi) / (c * c) - gPiPiPi;
    const double w = d.gPi * d.gPi / q;
    return {w, 2.0 * d.gPi * d.gPiTau / q - w * qTau / q, 2.0 * d.gPi * d.gPiPi / q - w * qPi / q};
}

} // namespace

double derivadaTemperaturaVelocidadSonidoRegion1(ArgumentosResiduo a) {
    const Variables1 v(a);
    const TercerasAdimensionales t = tercerasRegion1(v.p, v.T);
    const CocienteVelocidad w = cocienteVelocidad1(v, t.gTauTauTau, t.gPiTauTau, t.gPiPiTau, 0.0);
    return w.w - v.tau * w.wTau;
}

double derivadaPrimeraVelocidadSonidoRegion1(ArgumentosResiduo a) {
    const Variables1 v(a);
    const TercerasAdimensionales t = tercerasRegion1(v.p, v.T);
    const CocienteVelocidad w = cocienteVelocidad1(v, 0.0, t.gPiTauTau, t.gPiPiTau, t.gPiPiPi);
    return v.T * w.wPi / presionReducida1;
}

// ---- regions 2 and 5 -----------------------------------------------------------------------

double residuoVolumenEspecificoRegiones2y5(ArgumentosResiduo a) {
    return a.derivadas.temperatura * (a.derivadasIdeales.gPi + a.derivadas.gPi) - 1000.0 * a.objetivo / R;
}

double derivadaPrimeraVolumenEspecificoRegiones2y5(ArgumentosResiduo a) {
    return a.derivadas.temperatura * (a.derivadasIdeales.gPiPi + a.derivadas.gPiPi);
}

double derivadaPrimeraEntalpiaRegiones2y5(ArgumentosResiduo a) {
    return a.derivadasIdeales.gPiTau + a.derivadas.gPiTau;
}

double derivadaTemperaturaVolumenEspecificoRegion2(ArgumentosResiduo a) { return derivadaTemperaturaVolumenEspecifico25(a, region2); }
double residuoEnergiaInternaRegion2(ArgumentosResiduo a) { return residuoEnergiaInterna25(a, region2); }
double derivadaTemperaturaEnergiaInternaRegion2(ArgumentosResiduo a) { return derivadaTemperaturaEnergiaInterna25(a, region2); }
double derivadaPrimeraEnergiaInternaRegion2(ArgumentosResiduo a) { return derivadaPrimeraEnergiaInterna25(a, region2); }
double residuoEntalpiaRegion2(ArgumentosResiduo a) { return residuoEntalpia25(a, region2); }
double derivadaTemperaturaEntalpiaRegion2(ArgumentosResiduo a) { return derivadaTemperaturaEntalpia25(a, region2); }
double residuoEntropiaRegion2(ArgumentosResiduo a) { return residuoEntropia25(a, region2); }
double derivadaTemperaturaEntropiaRegion2(ArgumentosResiduo a) { return derivadaTemperaturaEntropia25(a, region2); }
double derivadaPrimeraEntropiaRegion2(ArgumentosResiduo a) { return derivadaPrimeraEntropia25(a, region2); }
double residuoCpRegion2(ArgumentosResiduo a) { return residuoCp25(a, region2); }
double derivadaTemperaturaCpRegion2(ArgumentosResiduo a) { return derivadaTemperaturaCp25(a, region2); }
double derivadaPrimeraCpRegion2(ArgumentosResiduo a) { return derivadaPrimeraCp25(a, region2); }
double residuoCvRegion2(ArgumentosResiduo a) { return residuoCv25(a, region2); }
double derivadaTemperaturaCvRegion2(ArgumentosResiduo a) { return derivadaTemperaturaCv25(a, region2); }
double derivadaPrimeraCvRegion2(ArgumentosResiduo a) { return derivadaPrimeraCv25(a, region2); }
double residuoVelocidadSonidoRegion2(ArgumentosResiduo a) { return residuoVelocidadSonido25(a, region2); }
double derivadaTemperaturaVelocidadSonidoRegion2(ArgumentosResiduo a) { return derivadaTemperaturaVelocidadSonido25(a, region2); }
double derivadaPrimeraVelocidadSonidoRegion2(ArgumentosResiduo a) { return derivadaPrimeraVelocidadSonido25(a, region2); }

double derivadaTemperaturaVolumenEspecificoRegion5(ArgumentosResiduo a) { return derivadaTemperaturaVolumenEspecifico25(a, region5); }
double residuoEnergiaInternaRegion5(ArgumentosResiduo a) { return residuoEnergiaInterna25(a, region5); }
double derivadaTemperaturaEnergiaInternaRegion5(ArgumentosResiduo a) { return derivadaTemperaturaEnergiaInterna25(a, region5); }
double derivadaPrimeraEnergiaInternaRegion5(ArgumentosResiduo a) { return derivadaPrimeraEnergiaInterna25(a, region5); }
double residuoEntalpiaRegion5(ArgumentosResiduo a) { return residuoEntalpia25(a, region5); }
double derivadaTemperaturaEntalpiaRegion5(ArgumentosResiduo a) { return derivadaTemperaturaEntalpia25(a, region5); }
double residuoEntropiaRegion5(ArgumentosResiduo a) { return residuoEntropia25(a, region5); }
double derivadaTemperaturaEntropiaRegion5(ArgumentosResiduo a) { return derivadaTemperaturaEntropia25(a, region5); }
double derivadaPrimeraEntropiaRegion5(ArgumentosResiduo a) { return derivadaPrimeraEntropia25(a, region5); }
double residuoCpRegion5(ArgumentosResiduo a) { return residuoCp25(a, region5); }
double derivadaTemperaturaCpRegion5(ArgumentosResiduo a) { return derivadaTemperaturaCp25(a, region5); }
double derivadaPrimeraCpRegion5(ArgumentosResiduo a) { return derivadaPrimeraCp25(a, region5); }
double residuoCvRegion5(ArgumentosResiduo a) { return residuoCv25(a, region5); }
double derivadaTemperaturaCvRegion5(ArgumentosResiduo a) { return derivadaTemperaturaCv25(a, region5); }
double derivadaPrimeraCvRegion5(ArgumentosResiduo a) { return derivadaPrimeraCv25(a, region5); }
double residuoVelocidadSonidoRegion5(ArgumentosResiduo a) { return residuoVelocidadSonido25(a, region5); }
double derivadaTemperaturaVelocidadSonidoRegion5(ArgumentosResiduo a) { return derivadaTemperaturaVelocidadSonido25(a, region5); }
double derivadaPrimeraVelocidadSonidoRegion5(ArgumentosResiduo a) { return derivadaPrimeraVelocidadSonido25(a, region5); }

// ---- region 3 ------------------------------------------------------------------------------

double residuoPresionRegion3(ArgumentosResiduo a) {
    const Variables3 v(a);
    return v.rho * v.rho * v.T * v.d.gPi / densidadReducida3 - 1000.0 * a.objetivo / R;
}

double derivadaTemperaturaPresionRegion3(ArgumentosResiduo a) {
    const Variables3 v(a);
    return v.rho * v.rho * (v.d.gPi - v.tau * v.d.gPiTau) / densidadReducida3;
}

double derivadaPrimeraPresionRegion3(ArgumentosResiduo a) {
    const Variables3 v(a);
    return (2.0 * v.rho * v.T * v.d.gPi + v.rho * v.rho * v.T * v.d.gPiPi / densidadReducida3) / densidadReducida3;
}

double residuoEnergiaInternaRegion3(ArgumentosResiduo a) {
    const Variables3 v(a);
    return v.d.gTau - a.objetivo / (temperaturaReducida3 * R);
}

double derivadaTemperaturaEnergiaInternaRegion3(ArgumentosResiduo a) {
    const Variables3 v(a);
    return -v.tau * v.d.gTauTau / v.T;
}

double derivadaPrimeraEnergiaInternaRegion3(ArgumentosResiduo a) {
    const Variables3 v(a);
    return v.d.gPiTau / densidadReducida3;
}

double residuoEntalpiaRegion3(ArgumentosResiduo a) {
    const Variables3 v(a);
    return v.delta * v.T * v.d.gPi + temperaturaReducida3 * v.d.gTau - a.objetivo / R;
}

double derivadaTemperaturaEntalpiaRegion3(ArgumentosResiduo a) {
    const Variables3 v(a);
    return v.delta * (v.d.gPi - v.tau * v.d.gPiTau) - temperaturaReducida3 * v.tau * v.d.gTauTau / v.T;
}

double derivadaPrimeraEntalpiaRegion3(ArgumentosResiduo a) {
    const Variables3 v(a);
    return (v.T * v.d.gPi + v.delta * v.T * v.d.gPiPi + temperaturaReducida3 * v.d.gPiTau) / densidadReducida3;
}

double residuoEntropiaRegion3(ArgumentosResiduo a) {
    const Variables3 v(a);
    return v.tau * v.d.gTau - v.d.g - a.objetivo / R;
}

double derivadaTemperaturaEntropiaRegion3(ArgumentosResiduo a) {
    const Variables3 v(a);
    return -v.tau * v.tau * v.d.gTauTau / v.T;
}

double derivadaPrimeraEntropiaRegion3(ArgumentosResiduo a) {
    const Variables3 v(a);
    return (v.tau * v.d.gPiTau - v.d.gPi) / densidadReducida3;
}

double residuoCpRegion3(ArgumentosResiduo a) {
    const Variables3 v(a);
    const double x = v.delta * v.d.gPi - v.delta * v.tau * v.d.gPiTau;
    const double d = 2.0 * v.delta * v.d.gPi + v.delta * v.delta * v.d.gPiPi;
    return v.tau * v.tau * v.d.gTauTau - x * x / d + a.objetivo / R;
}

double derivadaTemperaturaCpRegion3(ArgumentosResiduo a) {
    const Variables3 v(a);
    const TerminosXD t = terminosXD(v, tercerasTemperatura3(v));
    const double porTau = t.cTau - (2.0 * t.x * t.xTau * t.d - t.x * t.x * t.dTau) / (t.d * t.d);
    return -v.tau / v.T * porTau;
}

double derivadaPrimeraCpRegion3(ArgumentosResiduo a) {
    const Variables3 v(a);
    const TerminosXD t = terminosXD(v, tercerasPrimera3(v));
    const double porDelta = t.cDelta - (2.0 * t.x * t.xDelta * t.d - t.x * t.x * t.dDelta) / (t.d * t.d);
    return porDelta / densidadReducida3;
}

double residuoCvRegion3(ArgumentosResiduo a) {
    const Variables3 v(a);
    return v.tau * v.tau * v.d.gTauTau + a.objetivo / R;
}

double derivadaTemperaturaCvRegion3(ArgumentosResiduo a) {
    const Variables3 v(a);
    const double gTauTauTau = gTauTauTauRegion3(v.rho, v.T);
    return -(2.0 * v.tau * v.tau * v.d.gTauTau + v.tau * v.tau * v.tau * gTauTauTau) / v.T;
}

double derivadaPrimeraCvRegion3(ArgumentosResiduo a) {
    const Variables3 v(a);
    return v.tau * v.tau * gPiTauTauRegion3(v.rho, v.T) / densidadReducida3;
}

double residuoVelocidadSonidoRegion3(ArgumentosResiduo a) {
    const Variables3 v(a);
    const double x = v.delta * v.d.gPi - v.delta * v.tau * v.d.gPiTau;
    const double d = 2.0 * v.delta * v.d.gPi + v.delta * v.delta * v.d.gPiPi;
    return v.T * (d - x * x / (v.tau * v.tau * v.d.gTauTau)) - a.objetivo * a.objetivo / (1000.0 * R);
}

namespace {

// W = D - X^2 / C with its derivatives in tau and delta; the speed residual is T W - t^2 / (1000 R).
CocienteVelocidad cocienteVelocidad3(const TerminosXD& t) {
    return {t.d - t.x * t.x / t.c, t.dTau - (2.0 * t.x * t.xTau * t.c - t.x * t.x * t.cTau) / (t.c * t.c),
            t.dDelta - (2.0 * t.x * t.xDelta * t.c - t.x * t.x * t.cDelta) / (t.c * t.c)};
}

} // namespace

double derivadaTemperaturaVelocidadSonidoRegion3(ArgumentosResiduo a) {
    const Variables3 v(a);
    const CocienteVelocidad w = cocienteVelocidad3(terminosXD(v, tercerasTemperatura3(v)));
    return w.w - v.tau * w.wTau;
}

double derivadaPrimeraVelocidadSonidoRegion3(ArgumentosResiduo a) {
    const Variables3 v(a);
    const CocienteVelocidad w = cocienteVelocidad3(terminosXD(v, tercerasPrimera3(v)));
    return v.T * w.wPi / densidadReducida3;
}

// ---- selection -----------------------------------------------------------------------------

FuncionesPropiedad seleccionarFuncionesPropiedad(Propiedad tipo, int region) {
    switch (region) {
    case 1:
        switch (tipo) {
        case Temperatura: return {cero, uno, cero};
        case Presion: return {cero, cero, uno};
        case VolumenEspecifico:
            return {residuoVolumenEspecificoRegion1, derivadaTemperaturaVolumenEspecificoRegion1,
                    derivadaPrimeraVolumenEspecificoRegion1};
        case EnergiaInterna:
            return {residuoEnergiaInternaRegion1, derivadaTemperaturaEnergiaInternaRegion1,
                    derivadaPrimeraEnergiaInternaRegion1};
        case Entalpia:
            return {residuoEntalpiaRegion1, derivadaTemperaturaEntalpiaRegion1, derivadaPrimeraEntalpiaRegion1};
        case Entropia:
            return {residuoEntropiaRegion1, derivadaTemperaturaEntropiaRegion1, derivadaPrimeraEntropiaRegion1};
        case Cv: return {residuoCvRegion1, derivadaTemperaturaCvRegion1, derivadaPrimeraCvRegion1};
        case VelocidadSonido:
            return {residuoVelocidadSonidoRegion1, derivadaTemperaturaVelocidadSonidoRegion1,
                    derivadaPrimeraVelocidadSonidoRegion1};
        default: return {residuoCpRegion1, derivadaTemperaturaCpRegion1, derivadaPrimeraCpRegion1};
        }
    case 2:
        switch (tipo) {
        case Temperatura: return {cero, uno, cero};
        case Presion: return {cero, cero, uno};
        case VolumenEspecifico:
            return {residuoVolumenEspecificoRegiones2y5, derivadaTemperaturaVolumenEspecificoRegion2,
                    derivadaPrimeraVolumenEspecificoRegiones2y5};
        case EnergiaInterna:
            return {residuoEnergiaInternaRegion2, derivadaTemperaturaEnergiaInternaRegion2,
                    derivadaPrimeraEnergiaInternaRegion2};
        case Entalpia:
            return {residuoEntalpiaRegion2, derivadaTemperaturaEntalpiaRegion2, derivadaPrimeraEntalpiaRegiones2y5};
        case Entropia:
            return {residuoEntropiaRegion2, derivadaTemperaturaEntropiaRegion2, derivadaPrimeraEntropiaRegion2};
        case Cv: return {residuoCvRegion2, derivadaTemperaturaCvRegion2, derivadaPrimeraCvRegion2};
        case VelocidadSonido:
            return {residuoVelocidadSonidoRegion2, derivadaTemperaturaVelocidadSonidoRegion2,
                    derivadaPrimeraVelocidadSonidoRegion2};
        default: return {residuoCpRegion2, derivadaTemperaturaCpRegion2, derivadaPrimeraCpRegion2};
        }
    case 3:
        switch (tipo) {
        case Temperatura: return {cero, uno, cero};
        case Presion: return {residuoPresionRegion3, derivadaTemperaturaPresionRegion3, derivadaPrimeraPresionRegion3};
        case VolumenEspecifico: return {cero, cero, uno};
        case EnergiaInterna:
            return {residuoEnergiaInternaRegion3, derivadaTemperaturaEnergiaInternaRegion3,
                    derivadaPrimeraEnergiaInternaRegion3};
        case Entalpia:
            return {residuoEntalpiaRegion3, derivadaTemperaturaEntalpiaRegion3, derivadaPrimeraEntalpiaRegion3};
        case Entropia:
            return {residuoEntropiaRegion3, derivadaTemperaturaEntropiaRegion3, derivadaPrimeraEntropiaRegion3};
        case Cv: return {residuoCvRegion3, derivadaTemperaturaCvRegion3, derivadaPrimeraCvRegion3};
        case VelocidadSonido:
            return {residuoVelocidadSonidoRegion3, derivadaTemperaturaVelocidadSonidoRegion3,
                    derivadaPrimeraVelocidadSonidoRegion3};
        default: return {residuoCpRegion3, derivadaTemperaturaCpRegion3, derivadaPrimeraCpRegion3};
        }
    default:
        switch (tipo) {
        case Temperatura: return {cero, uno, cero};
        case Presion: return {cero, cero, uno};
        case VolumenEspecifico:
            return {residuoVolumenEspecificoRegiones2y5, derivadaTemperaturaVolumenEspecificoRegion5,
                    derivadaPrimeraVolumenEspecificoRegiones2y5};
        case EnergiaInterna:
            return {residuoEnergiaInternaRegion5, derivadaTemperaturaEnergiaInternaRegion5,
                    derivadaPrimeraEnergiaInternaRegion5};
        case Entalpia:
            return {residuoEntalpiaRegion5, derivadaTemperaturaEntalpiaRegion5, derivadaPrimeraEntalpiaRegiones2y5};
        case Entropia:
            return {residuoEntropiaRegion5, derivadaTemperaturaEntropiaRegion5, derivadaPrimeraEntropiaRegion5};
        case Cv: return {residuoCvRegion5, derivadaTemperaturaCvRegion5, derivadaPrimeraCvRegion5};
        case VelocidadSonido:
            return {residuoVelocidadSonidoRegion5, derivadaTemperaturaVelocidadSonidoRegion5,
                    derivadaPrimeraVelocidadSonidoRegion5};
        default: return {residuoCpRegion5, derivadaTemperaturaCpRegion5, derivadaPrimeraCpRegion5};
        }
    }
}

double pendienteResiduo(Propiedad tipo, int region, double valor) {
    const double temperaturaReducida = region == 1 ? temperaturaReducida1
                                       : region == 2 ? 540.0
                                       : region == 3 ? temperaturaReducida3
                                                     : 1000.0;
    switch (tipo) {
    case Temperatura:
    case Calidad: return 0.0;
    case Presion: return region == 3 ? 1000.0 / R : 0.0;
    case VolumenEspecifico: return region == 1 ? 16530.0 / R : region == 3 ? 0.0 : 1000.0 / R;
    case EnergiaInterna: return (region == 3 ? 1.0 : -1.0) / (temperaturaReducida * R);
    case Entalpia: return region == 3 ? 1.0 / R : 1.0 / (temperaturaReducida * R);
    case Entropia: return (region == 3 ? 1.0 : -1.0) / R;
    case VelocidadSonido: return 2.0 * valor / (1000.0 * R);
    default: return -1.0 / R; // cp, cv and the kinds that select cp
    }
}
